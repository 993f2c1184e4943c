/*
 * Draws lines, boxes and text straight into a QImage and, while a QPainter is attached, sends the
 * same shapes there as vector drawing; the surface can be switched off meanwhile. Callers work in
 * logical pixels, or in device pixels through the Device calls, and ToDevice maps the first to the
 * second. Both kinds of call share the pen, the brush, the pen position and the length walked
 * along a dash pattern. Vector line segments are held back and joined into one polyline, so each
 * other vector shape and each change of target must flush them first to keep the drawing order.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

namespace kit {

namespace {

// Forces the top byte to 0xFF, so a pixel written straight into the image is opaque.
std::uint32_t SurfacePixel(Color color) { return 0xFF000000u | ColorToRgb(color); }

} // namespace

Canvas::Canvas(QImage* surface, const Font* font) : surface_(surface), formFont_(font), font_(font) {}

// Null goes back to the font given at construction. Only the pointer is kept, so the font must
// outlive its use here.
void Canvas::UseFont(const Font* font) { font_ = font ? font : formFont_; }

void Canvas::AttachVectorTarget(QPainter* painter, bool surfaceToo)
{
    // The waiting polyline belongs to the old painter and must reach it before the pointer
    // changes.
    if (vector_)
        FlushVectorLine();
    vector_ = painter;
    // Without a painter the surface is switched on whatever surfaceToo says, so drawing has
    // somewhere to go.
    surfaceOn_ = surfaceToo || painter == nullptr;
}

void Canvas::DetachVectorTarget() { AttachVectorTarget(nullptr, true); }

// Keeps the pen, brush and position, so that a vector pass leaves the canvas as it found it. The
// destructor detaches the painter and does not put an earlier one back, so scopes must not be
// nested.
VectorTargetScope::VectorTargetScope(Canvas* canvas, QPainter* painter, bool surfaceToo)
    : canvas_(canvas), pen_(canvas->pen), brush_(canvas->brush), penPos_(canvas->PenPos())
{
    canvas_->AttachVectorTarget(painter, surfaceToo);
}

VectorTargetScope::~VectorTargetScope()
{
    canvas_->DetachVectorTarget();
    canvas_->pen = pen_;
    canvas_->brush = brush_;
    // MoveTo also starts the dash pattern afresh.
    canvas_->MoveTo(penPos_.x(), penPos_.y());
}

// Reading clears the flag, so each answer covers the time since the last call. Drawing that goes
// only to a vector target does not set it.
bool Canvas::TakeDirty()
{
    const bool was = dirty_;
    dirty_ = false;
    return was;
}

double Canvas::DeviceRatio() const
{
    const double ratio = surface_->devicePixelRatio();
    return ratio > 0 ? ratio : 1.0;
}

int Canvas::ToDevice(int logical) const
{
    const double ratio = DeviceRatio();
    if (ratio == 1.0)
        return logical;
    // Halves round up, below zero too, so neighbouring logical pixels meet without gap or overlap.
    // At a ratio of 1.5 the edges 0, 1, 2, 3 map to 0, 2, 3, 5: the pixels are 2, 1 and 2 device
    // pixels wide.
    return static_cast<int>(std::floor(logical * ratio + 0.5));
}

std::span<const int> DashLengths(Dash dash)
{
    // The lengths alternate between drawn and left out, starting with drawn. The arrays are static
    // because the returned span only points at them.
    static constexpr int kDashed[] = {8, 4};
    static constexpr int kDotted[] = {2, 3};
    static constexpr int kDashDot[] = {8, 3, 2, 3};
    switch (dash) {
    case Dash::Dashed:
        return kDashed;
    case Dash::Dotted:
        return kDotted;
    case Dash::DashDot:
        return kDashDot;
    case Dash::Solid:
        break;
    }
    return {};
}

// Takes each part's length off the position within the period until it goes negative; even parts
// are drawn. For 8, 3, 2, 3 and position 27 the period is 16 and the rest 11: 11 - 8 = 3, 3 - 3 =
// 0, 0 - 2 = -2, so part 2 is hit and the pixel is drawn.
bool Canvas::DashOn(std::span<const int> lengths, double unit, double position) const
{
    if (lengths.empty())
        return true;
    double period = 0;
    for (const int length : lengths)
        period += length * unit;
    // Written this way round so that a NaN period also counts as solid and never reaches fmod.
    if (!(period > 0))
        return true;
    double at = std::fmod(position, period);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        at -= lengths[i] * unit;
        if (at < 0)
            return i % 2 == 0;
    }
    return false;
}

// Whole device pixels, so that every line of a kind is equally thick however
// the logical pixels fall on the device grid.
int LineWeightAt(double ratio) { return std::max(1, static_cast<int>(std::lround(ratio))); }

int Canvas::LineWeight() const { return LineWeightAt(DeviceRatio()); }

int Canvas::PenWeight() const
{
    // A wider pen is as wide as the density makes it, like its vector drawing.
    if (pen.width <= 1)
        return LineWeight();
    // A pen of width 3 at a ratio of 1.5 gives 4.5, which rounds to 5 device pixels.
    return std::max(1, static_cast<int>(std::lround(DeviceRatio() * pen.width)));
}

// Fetched anew for each drawing and not kept: bits() detaches an image that shares its data, which
// can move the pixels.
Canvas::Raster Canvas::Target()
{
    Raster raster;
    if (!surfaceOn_)
        return raster; // nothing is on the surface: every write falls outside it
    raster.width = surface_->width();
    raster.height = surface_->height();
    if (raster.width > 0 && raster.height > 0) {
        raster.bits = reinterpret_cast<std::uint32_t*>(surface_->bits());
        // Counted in pixels, not bytes, and taken from bytesPerLine because image rows can be
        // padded.
        raster.stride = surface_->bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
    }
    return raster;
}

void Canvas::Raster::Plot(int x, int y, std::uint32_t rgb) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    bits[y * stride + x] = rgb;
}

void Canvas::Raster::CopyRow(std::span<const std::uint32_t> row, int x1, int y1, int y2) const
{
    // Only the rows are clipped. The caller must pass an x1 and a row that already lie within the
    // width, as DeviceBoxRow does.
    y1 = std::max(y1, 0);
    y2 = std::min(y2, height);
    std::uint32_t* pixel = bits + static_cast<std::ptrdiff_t>(y1) * stride + x1;
    for (int y = y1; y < y2; ++y, pixel += stride)
        std::copy(row.begin(), row.end(), pixel);
}

void Canvas::Raster::FillBlock(int x1, int y1, int x2, int y2, std::uint32_t rgb) const
{
    // The block is half-open: column x2 and row y2 are left out. Clipping comes before any pointer
    // is formed, so an empty raster without bits is never touched.
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width);
    y1 = std::max(y1, 0);
    y2 = std::min(y2, height);
    if (x1 >= x2 || y1 >= y2)
        return;
    const std::ptrdiff_t count = x2 - x1;
    std::uint32_t* pixel = bits + static_cast<std::ptrdiff_t>(y1) * stride + x1;
    if (count == 1) {
        // A single column, as each step of a steep line at a high density is.
        for (int row = y1; row < y2; ++row, pixel += stride)
            *pixel = rgb;
        return;
    }
    for (int row = y1; row < y2; ++row, pixel += stride) {
        // Eight at a time, a fixed count the compiler turns into vector stores.
        std::ptrdiff_t i = 0;
        for (; i + 8 <= count; i += 8)
            for (int k = 0; k < 8; ++k)
                pixel[i + k] = rgb;
        for (; i < count; ++i)
            pixel[i] = rgb;
    }
}

namespace {

// The points of a line from (x0, y0) towards (x1, y1), end point left out, each
// passed to plot(x, y, xMajor, i), i the step's index from the start. Only the steps whose major coordinate lies in
// [0, majorLimit) are visited, so a line far off the surface costs nothing.
template <typename Plot>
void WalkLine(long long x0, long long y0, long long x1, long long y1, long long widthLimit, long long heightLimit,
              const Plot& plot)
{
    const long long dx = x1 - x0, dy = y1 - y0;
    const long long adx = std::llabs(dx), ady = std::llabs(dy);
    const long long steps = std::max(adx, ady);
    // A line without length has no points, and steps is a divisor below.
    if (steps == 0)
        return;
    const bool xMajor = adx >= ady;
    const long long majorStart = xMajor ? x0 : y0;
    const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long minorStart = xMajor ? y0 : x0;
    const long long minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long minorDelta = xMajor ? ady : adx;
    const long long majorLimit = xMajor ? widthLimit : heightLimit;
    // Clips by step index instead of moving the start, so rounding and dashes match those of the
    // whole line. From x = -5 to 20 with a limit of 10, steps 5 to 14 remain and give x = 0 to 9.
    // The minor coordinate is not clipped here; plot must do that.
    long long first = 0, last = steps - 1;
    if (majorSign > 0) {
        first = std::max(first, -majorStart);
        last = std::min(last, majorLimit - 1 - majorStart);
    } else {
        first = std::max(first, majorStart - (majorLimit - 1));
        last = std::min(last, majorStart);
    }
    // From (0, 0) to (4, 2) there are 4 steps, and the minor coordinates come out as 0, 1, 1, 2.
    for (long long i = first; i <= last; ++i) {
        const long long major = majorStart + majorSign * i;
        // Rounds the exact minor coordinate to the nearest pixel, halves away from the start.
        const long long minor = minorStart + minorSign * ((2 * i * minorDelta + steps) / (2 * steps));
        if (xMajor)
            plot(static_cast<int>(major), static_cast<int>(minor), true, i);
        else
            plot(static_cast<int>(minor), static_cast<int>(major), false, i);
    }
}

} // namespace

QPoint Canvas::PenPos() const
{
    // Device moves only note that the logical position is out of date; it is worked out here on
    // first use and then kept. Device 5 at a ratio of 1.5 gives logical 3.
    if (penFromDevice_) {
        const double ratio = DeviceRatio();
        penPos_ = QPoint(static_cast<int>(std::floor(devicePos_.x() / ratio + 0.5)),
                         static_cast<int>(std::floor(devicePos_.y() / ratio + 0.5)));
        penFromDevice_ = false;
    }
    return penPos_;
}

void Canvas::MoveTo(int x, int y)
{
    // A move starts a new line, so the dash pattern begins again. Both forms of the position are
    // set, so logical and device calls can follow each other.
    dashLength_ = 0;
    penFromDevice_ = false;
    penPos_ = QPoint(x, y);
    devicePos_ = QPoint(ToDevice(x), ToDevice(y));
}

void Canvas::LineTo(int x, int y)
{
    // Our own line routine: Qt's drawLine always colours the end pixel.
    const QPoint from = PenPos();
    // MoveTo resets the walked length. Putting it back lets the dash pattern run on round the
    // corners of a line drawn in several segments.
    const double walked = dashLength_;
    MoveTo(x, y);
    dashLength_ = walked;
    if (from == penPos_)
        return;
    if (vector_)
        VectorLine(from, penPos_);
    if (!surfaceOn_)
        return;
    dirty_ = true;
    const double ratio = DeviceRatio();
    if (ratio == 1.0) {
        RasterLine(from.x(), from.y(), x, y);
        return;
    }
    const std::uint32_t rgb = SurfacePixel(pen.color);
    const Raster raster = Target();
    // Each logical pixel of the line covers its device pixels along the line
    // and LineWeight() device pixels across it.
    const int weight = PenWeight();
    // The limits are in logical pixels here, rounded up with one to spare so that a partly visible
    // last pixel is still visited. A surface 100 wide at 1.5 gives 67 + 1 = 68.
    const long long widthLimit = static_cast<long long>(std::ceil(raster.width / ratio)) + 1;
    const long long heightLimit = static_cast<long long>(std::ceil(raster.height / ratio)) + 1;
    const std::span<const int> dash = DashLengths(pen.dash);
    // Must be read before AdvanceDash, which moves the walked length on to the end of this line.
    const double before = dashLength_;
    const double perStep = AdvanceDash(x - from.x(), y - from.y());
    WalkLine(from.x(), from.y(), x, y, widthLimit, heightLimit, [&](int px, int py, bool xMajor, long long i) {
        // The steps are logical pixels here, so the dash unit is 1; RasterLine steps in device
        // pixels and scales the pattern by the ratio instead.
        if (!DashOn(dash, 1.0, before + i * perStep))
            return;
        // Each block ends where the next logical pixel starts, so the line has no holes at
        // fractional ratios.
        const int dx = ToDevice(px), dy = ToDevice(py);
        if (xMajor)
            raster.FillBlock(dx, dy, ToDevice(px + 1), dy + weight, rgb);
        else
            raster.FillBlock(dx, dy, dx + weight, ToDevice(py + 1), rgb);
    });
}

void Canvas::DeviceMoveTo(int x, int y)
{
    dashLength_ = 0;
    devicePos_ = QPoint(x, y);
    // Leaves penPos_ out of date until PenPos() is asked for it.
    penFromDevice_ = true;
}

void Canvas::DeviceLineTo(int x, int y)
{
    const QPoint from = devicePos_;
    const double walked = dashLength_;
    DeviceMoveTo(x, y);
    dashLength_ = walked;
    if (from == devicePos_)
        return;
    if (vector_) {
        const double ratio = DeviceRatio();
        // The painter works in logical units, so the centre of the device pixel is divided by the
        // ratio: pixel 4 at 1.5 becomes 4.5 / 1.5 = 3.
        VectorLineF(QPointF((from.x() + 0.5) / ratio, (from.y() + 0.5) / ratio),
                    QPointF((x + 0.5) / ratio, (y + 0.5) / ratio));
    }
    if (!surfaceOn_)
        return;
    dirty_ = true;
    RasterLine(from.x(), from.y(), x, y);
}

double Canvas::AdvanceDash(long long dx, long long dy)
{
    if (pen.dash == Dash::Solid)
        return 0.0;
    // A pattern is measured along the line, as the vector drawing measures it.
    const double length = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    dashLength_ += length;
    return steps > 0 ? length / static_cast<double>(steps) : 0.0;
}

void Canvas::RasterLine(long long x0, long long y0, long long x1, long long y1)
{
    const std::uint32_t rgb = SurfacePixel(pen.color);
    const Raster raster = Target();
    const int weight = PenWeight();
    const std::span<const int> dash = DashLengths(pen.dash);
    const double before = dashLength_;
    const double perStep = AdvanceDash(x1 - x0, y1 - y0);
    // The plain thin line needs neither blocks nor a dash test, so it plots single pixels.
    if (weight == 1 && dash.empty()) {
        WalkLine(x0, y0, x1, y1, raster.width, raster.height,
                 [&](int px, int py, bool, long long) { raster.Plot(px, py, rgb); });
        return;
    }
    WalkLine(x0, y0, x1, y1, raster.width, raster.height, [&](int px, int py, bool xMajor, long long i) {
        if (!DashOn(dash, DeviceRatio(), before + i * perStep))
            return;
        if (xMajor)
            raster.FillBlock(px, py, px + 1, py + weight, rgb);
        else
            raster.FillBlock(px, py, px + weight, py + 1, rgb);
    });
}

namespace {

// Orders a box's corners; false for a box with nothing inside.
bool OrderCorners(int& x1, int& y1, int& x2, int& y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    return x1 != x2 && y1 != y2;
}

} // namespace

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!OrderCorners(x1, y1, x2, y2))
        return;
    if (vector_) {
        // Lines drawn earlier must reach the painter first, or they would end up on top of the
        // box.
        FlushVectorLine();
        VectorRectangle(x1, y1, x2, y2);
    }
    if (!surfaceOn_)
        return;
    dirty_ = true;
    // Corners are mapped, not sizes, so boxes that share a logical edge share a device edge too.
    RasterRectangle(ToDevice(x1), ToDevice(y1), ToDevice(x2), ToDevice(y2));
}

void Canvas::DeviceRectangle(int x1, int y1, int x2, int y2)
{
    if (!OrderCorners(x1, y1, x2, y2))
        return;
    if (vector_) {
        FlushVectorLine();
        const double ratio = DeviceRatio();
        // Box edges lie between pixels, so they get no half-pixel shift as line points do.
        VectorRectangle(x1 / ratio, y1 / ratio, x2 / ratio, y2 / ratio);
    }
    if (!surfaceOn_)
        return;
    dirty_ = true;
    RasterRectangle(x1, y1, x2, y2);
}

// Box i runs from edges[i] to edges[i + 1] in colours[i], without an outline. Some paths overwrite
// the pen and brush colours, so a caller must set them again before drawing anything else.
void Canvas::DeviceBoxRow(std::span<const int> edges, std::span<const Color> colours, int y1, int y2)
{
    if (y1 > y2)
        std::swap(y1, y2);
    // Surplus edges or colours are ignored: 3 edges with 5 colours make 2 boxes.
    const std::size_t boxes = std::min(colours.size(), edges.empty() ? 0 : edges.size() - 1);
    if (boxes == 0 || y1 == y2)
        return;
    // Edges that run backwards can make boxes overlap, which one shared row cannot show. They are
    // drawn singly, later ones over earlier ones.
    if (!std::is_sorted(edges.begin(), edges.begin() + boxes + 1)) {
        for (std::size_t i = 0; i < boxes; ++i) {
            pen.color = colours[i];
            brush.color = colours[i];
            DeviceRectangle(edges[i], y1, edges[i + 1], y2);
        }
        return;
    }
    if (vector_) {
        FlushVectorLine();
        const double ratio = DeviceRatio();
        for (std::size_t i = 0; i < boxes; ++i) {
            if (edges[i] == edges[i + 1])
                continue;
            pen.color = colours[i];
            brush.color = colours[i];
            VectorRectangle(edges[i] / ratio, y1 / ratio, edges[i + 1] / ratio, y2 / ratio);
        }
    }
    if (!surfaceOn_)
        return;
    dirty_ = true;
    // One row of the boxes, clipped to the surface, then copied down.
    const Raster raster = Target();
    // The row holds only the visible columns. Edges -4, 3, 10 on a surface 8 wide give columns 0
    // to 7: the first box fills 0 to 2, the second 3 to 7. As the edges are sorted, the boxes
    // leave no column unfilled.
    const int first = std::max(edges.front(), 0);
    const int last = std::min(edges[boxes], raster.width);
    if (first >= last)
        return;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(last - first));
    for (std::size_t i = 0; i < boxes; ++i) {
        const int x1 = std::max(edges[i], first), x2 = std::min(edges[i + 1], last);
        if (x1 < x2)
            std::fill(row.begin() + (x1 - first), row.begin() + (x2 - first), SurfacePixel(colours[i]));
    }
    raster.CopyRow(row, first, y1, y2);
}

void Canvas::RasterRectangle(int x1, int y1, int x2, int y2)
{
    // Half-open box: the right column x2 and bottom row y2 stay untouched; the
    // outline lies inside it, LineWeight() device pixels thick.
    const std::uint32_t penRgb = SurfacePixel(pen.color);
    const std::uint32_t brushRgb = SurfacePixel(brush.color);
    const Raster raster = Target();
    if (penRgb == brushRgb) {
        raster.FillBlock(x1, y1, x2, y2, penRgb);
        return;
    }
    const int w = LineWeight();
    // The clamps keep the parts from overlapping or leaving a small box. With a height of 3 and a
    // weight of 2, the top edge takes two rows, the bottom edge one, and nothing is left inside.
    const int innerTop = std::min(y1 + w, y2), innerBottom = std::max(y2 - w, innerTop);
    const int innerLeft = std::min(x1 + w, x2), innerRight = std::max(x2 - w, innerLeft);
    raster.FillBlock(x1, y1, x2, innerTop, penRgb);                           // top edge
    raster.FillBlock(x1, innerBottom, x2, y2, penRgb);                        // bottom edge
    raster.FillBlock(x1, innerTop, innerLeft, innerBottom, penRgb);           // left edge
    raster.FillBlock(innerRight, innerTop, x2, innerBottom, penRgb);          // right edge
    raster.FillBlock(innerLeft, innerTop, innerRight, innerBottom, brushRgb); // inside
}

const QFontMetrics& Canvas::Metrics()
{
    // Compares the font's value, not its address, so a change made to the same font object also
    // renews the cache. qfont_ is renewed here too, so text drawing must call this first.
    if (!metrics_ || !(cachedFont_ == *font_)) {
        cachedFont_ = *font_;
        qfont_ = ToQFont(cachedFont_);
        metrics_ = std::make_unique<QFontMetrics>(qfont_);
    }
    return *metrics_;
}

int Canvas::TextWidth(const std::string& text)
{
    return Metrics().horizontalAdvance(QString::fromStdString(text));
}

int Canvas::TextHeight(const std::string& text)
{
    (void)text;
    // The height belongs to the font and is the same for every text, even an empty one.
    return Metrics().height();
}

void Canvas::WriteText(int x, int y, const std::string& text)
{
    const QFontMetrics& metrics = Metrics();
    const QString qtext = QString::fromStdString(text);
    const int width = metrics.horizontalAdvance(qtext);
    const int height = metrics.height();
    penFromDevice_ = false;
    // A LineTo that follows starts at the top right corner of the text.
    penPos_ = QPoint(x + width, y);
    if (vector_) {
        FlushVectorLine();
        // The background is painted in the brush colour first, so new text replaces what stood in
        // its cell.
        vector_->fillRect(QRectF(x, y, width, height), ToQColor(brush.color));
        vector_->setFont(qfont_);
        vector_->setPen(ToQColor(font_->color));
        vector_->drawText(QPointF(x, y + metrics.ascent()), qtext);
    }
    if (!surfaceOn_)
        return;
    dirty_ = true;
    // The cell covers the device pixels its logical box maps to; Qt draws the
    // glyphs at the surface's full resolution.
    const int cellLeft = ToDevice(x), cellTop = ToDevice(y);
    const int cellRight = ToDevice(x + width), cellBottom = ToDevice(y + height);
    Target().FillBlock(cellLeft, cellTop, cellRight, cellBottom, SurfacePixel(brush.color));
    QPainter painter(surface_);
    // The text stays inside its cell, so writing it again changes nothing.
    const double ratio = DeviceRatio();
    // A painter on the image works in logical units, so the device cell is divided by the ratio.
    painter.setClipRect(QRectF(cellLeft / ratio, cellTop / ratio, (cellRight - cellLeft) / ratio,
                               (cellBottom - cellTop) / ratio));
    painter.setFont(qfont_);
    painter.setPen(ToQColor(font_->color));
    // drawText takes the baseline; the design gives the cell's top-left corner.
    painter.drawText(x, y + metrics.ascent(), qtext);
}

void Canvas::VectorLine(QPoint from, QPoint to)
{
    // Pixel centres; the end pixel is where the next segment starts.
    VectorLineF(QPointF(from.x() + 0.5, from.y() + 0.5), QPointF(to.x() + 0.5, to.y() + 0.5));
}

void Canvas::VectorLineF(QPointF start, QPointF end)
{
    // A segment joins the waiting polyline only if it starts exactly where that ends and the pen
    // is unchanged. A to B and B to C then become one line A, B, C, with a mitred corner and an
    // unbroken dash pattern.
    const bool samePen =
        pendingPen_.color == pen.color && pendingPen_.width == pen.width && pendingPen_.dash == pen.dash;
    if (pendingLine_.isEmpty() || !samePen || pendingLine_.back() != start) {
        FlushVectorLine();
        pendingLine_ << start;
        // The pen is copied because the caller may change it before the line is flushed.
        pendingPen_ = pen;
    }
    pendingLine_ << end;
}

void Canvas::FlushVectorLine()
{
    // Points are collected only while a painter is attached, so vector_ is set whenever there is
    // something to draw.
    if (pendingLine_.size() >= 2) {
        const int width = std::max(1, pendingPen_.width);
        QPen qpen(ToQColor(pendingPen_.color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (const std::span<const int> dash = DashLengths(pendingPen_.dash); !dash.empty()) {
            // Qt counts a pattern in pen widths.
            QList<qreal> pattern;
            // The lengths 8 and 4 with a pen of width 2 become 4 and 2, which Qt scales back to 8
            // and 4.
            for (const int length : dash)
                pattern << static_cast<qreal>(length) / width;
            qpen.setDashPattern(pattern);
        }
        vector_->setPen(qpen);
        vector_->drawPolyline(pendingLine_);
    }
    pendingLine_.clear();
}

void Canvas::VectorRectangle(double x1, double y1, double x2, double y2)
{
    const QColor penColor = ToQColor(pen.color);
    const QColor brushColor = ToQColor(brush.color);
    const QRectF box(x1, y1, x2 - x1, y2 - y1);
    // A box at most 2 wide or high has no room inside its outline, so it is filled with the pen
    // colour alone.
    if (penColor == brushColor || x2 - x1 <= 2 || y2 - y1 <= 2) {
        vector_->fillRect(box, penColor == brushColor ? brushColor : penColor);
        return;
    }
    // One box: a one-pixel outline through the centres of the edge pixels.
    vector_->setPen(QPen(penColor, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    vector_->setBrush(brushColor);
    // The half-pixel inset keeps the outline within the box: for edges 10 and 20 its centre lines
    // lie at 10.5 and 19.5, and the stroke reaches exactly to 10 and 20.
    vector_->drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace kit
