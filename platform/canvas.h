#pragma once
// The form's canvas: draws into the form's persistent surface image with the
// pixel rules the windows rely on (no antialiasing, half-open boxes, LineTo
// without its end point, text cells filled with the brush).
// Coordinates are logical pixels. On a high-density surface (any ratio, also
// fractional) logical x lands on device pixel floor(x * ratio + 0.5), every
// line is LineWeight() device pixels thick, and the Device* calls let charts
// draw curves and fills at the surface's full resolution.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>

#include "platform/graphics.h"

class QPainter;

namespace kit {

// A line's pattern, counted along the line in pixels and carried on from one
// LineTo to the next until the pen moves, so a curve of many short segments
// keeps an even pattern.
enum class Dash { Solid, Dashed, Dotted, DashDot };

struct Pen {
    Color color = kBlack;
    int width = 1; // in pixels; a multiple of LineWeight() device pixels
    Dash dash = Dash::Solid;
};

// On and off lengths, in pixels, of a pattern: empty for Solid.
std::span<const int> DashLengths(Dash dash);

struct Brush {
    Color color = kWhite;
};

// How many device pixels thick every line is at `ratio` device pixels per pixel.
int LineWeightAt(double ratio);

class Canvas {
public:
    // `surface` and `font` belong to the form and outlive the canvas.
    Canvas(QImage* surface, const Font* font);

    Pen pen;
    Brush brush;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void WriteText(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    // Text is drawn and measured in `font` (which must outlive its use) until
    // called again; nullptr goes back to the form's font.
    void UseFont(const Font* font);
    QPoint PenPos() const;

    // Device pixels per logical pixel, the device pixel a logical coordinate
    // starts on, and the thickness of every line in device pixels.
    double DeviceRatio() const;
    int ToDevice(int logical) const;
    int LineWeight() const;
    // The same rules in device pixels: lines LineWeight() thick, boxes half-open.
    // The vector target gets them in logical coordinates (device / ratio).
    void DeviceMoveTo(int x, int y);
    void DeviceLineTo(int x, int y);
    void DeviceRectangle(int x1, int y1, int x2, int y2);
    // Boxes side by side, each filled in its colour with pen and brush alike:
    // box i covers device columns [edges[i], edges[i + 1]) and rows [y1, y2).
    // The pixels of DeviceRectangle box by box, written a row at a time.
    // `edges` never decreases and holds one more entry than `colours`.
    void DeviceBoxRow(std::span<const int> edges, std::span<const Color> colours, int y1, int y2);

    // Set whenever a primitive touched the surface; the form presents and clears it.
    bool TakeDirty();

    // A second target: while attached, every primitive is also drawn, as a
    // line, box or text, on `painter` in the same logical coordinates and
    // colours. With `surfaceToo` false the surface is left untouched.
    void AttachVectorTarget(QPainter* painter, bool surfaceToo);
    void DetachVectorTarget();

private:
    // The surface as one primitive writes it, looked up once per primitive
    // rather than once per pixel. Coordinates are device pixels.
    struct Raster {
        std::uint32_t* bits = nullptr;
        std::ptrdiff_t stride = 0; // surface pixels per row
        int width = 0;             // device size
        int height = 0;
        void Plot(int x, int y, std::uint32_t rgb) const;
        void FillBlock(int x1, int y1, int x2, int y2, std::uint32_t rgb) const; // [x1, x2) x [y1, y2)
        // Copies `row`, the pixels of columns [x1, x1 + size), into rows [y1, y2).
        void CopyRow(std::span<const std::uint32_t> row, int x1, int y1, int y2) const;
    };
    Raster Target();
    // Device line from (x0, y0) to (x1, y1), end point left out, in the pen's width and pattern.
    void RasterLine(long long x0, long long y0, long long x1, long long y1);
    // Whether the point `position` along the line from the pen's last move is
    // drawn under a pattern of `lengths` pixels, each `unit` long.
    bool DashOn(std::span<const int> lengths, double unit, double position) const;
    // Adds a segment's length to the pattern's position; returns the length of
    // one of its steps. A solid pen has no pattern to carry on: nothing to add.
    double AdvanceDash(long long dx, long long dy);
    // The device pixels across a line of the pen.
    int PenWeight() const;
    void RasterRectangle(int x1, int y1, int x2, int y2);
    void VectorLineF(QPointF from, QPointF to);
    const QFontMetrics& Metrics();
    void VectorRectangle(double x1, double y1, double x2, double y2);
    // Joined segments of one colour go to the vector target as one polyline.
    void VectorLine(QPoint from, QPoint to);
    void FlushVectorLine();

    QImage* surface_;
    const Font* formFont_;
    const Font* font_;
    Font cachedFont_;
    QFont qfont_;
    std::unique_ptr<QFontMetrics> metrics_;
    // A device move leaves the logical position to be worked out when it is
    // asked for: a wave frame moves hundreds of times and never asks.
    mutable QPoint penPos_;
    mutable bool penFromDevice_ = false;
    QPoint devicePos_;
    bool dirty_ = false;
    QPainter* vector_ = nullptr;
    bool surfaceOn_ = true;
    QPolygonF pendingLine_;
    Pen pendingPen_;
    // How far the lines have gone since the pen last moved: where the pattern goes on.
    double dashLength_ = 0;
};

// Attaches a vector target for one scope and restores the pen, brush and pen
// position it found, so the drawing it wraps leaves the canvas as it was.
class VectorTargetScope {
public:
    VectorTargetScope(Canvas* canvas, QPainter* painter, bool surfaceToo);
    ~VectorTargetScope();
    VectorTargetScope(const VectorTargetScope&) = delete;
    VectorTargetScope& operator=(const VectorTargetScope&) = delete;

private:
    Canvas* canvas_;
    Pen pen_;
    Brush brush_;
    QPoint penPos_;
};

} // namespace kit
