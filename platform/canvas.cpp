#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>

#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

namespace {

std::uint32_t SurfacePixel(TColor color) { return 0xFF000000u | ColorToRgb(color); }

} // namespace

TCanvas::TCanvas(QImage* surface, const TFont* font) : surface_(surface), formFont_(font), font_(font) {}

void TCanvas::UseFont(const TFont* font) { font_ = font ? font : formFont_; }

void TCanvas::AttachVectorTarget(QPainter* painter, bool surfaceToo)
{
    if (vector_)
        FlushVectorLine();
    vector_ = painter;
    surfaceOn_ = surfaceToo || painter == nullptr;
}

void TCanvas::DetachVectorTarget() { AttachVectorTarget(nullptr, true); }

VectorTargetScope::VectorTargetScope(TCanvas* canvas, QPainter* painter, bool surfaceToo)
    : canvas_(canvas), pen_(canvas->Pen), brush_(canvas->Brush), penPos_(canvas->PenPos())
{
    canvas_->AttachVectorTarget(painter, surfaceToo);
}

VectorTargetScope::~VectorTargetScope()
{
    canvas_->DetachVectorTarget();
    canvas_->Pen = pen_;
    canvas_->Brush = brush_;
    canvas_->MoveTo(penPos_.x(), penPos_.y());
}

bool TCanvas::TakeDirty()
{
    const bool was = dirty_;
    dirty_ = false;
    return was;
}

// Coordinates are logical pixels; on a high-density screen each covers a
// scale x scale block of the surface, so shapes keep their design and text
// (drawn by Qt at full resolution) stays sharp.
int TCanvas::Scale() const { return std::max(1, static_cast<int>(surface_->devicePixelRatio() + 0.5)); }

TCanvas::Raster TCanvas::Target()
{
    Raster raster;
    if (!surfaceOn_)
        return raster; // nothing is on the surface: every write falls outside it
    raster.scale = Scale();
    raster.width = surface_->width() / raster.scale;
    raster.height = surface_->height() / raster.scale;
    if (raster.width > 0 && raster.height > 0) {
        raster.bits = reinterpret_cast<std::uint32_t*>(surface_->bits());
        raster.stride = surface_->bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
    }
    return raster;
}

void TCanvas::Raster::Plot(int x, int y, std::uint32_t rgb) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    if (scale == 1) {
        bits[y * stride + x] = rgb;
        return;
    }
    FillSpan(x, x + 1, y, rgb);
}

void TCanvas::Raster::FillBlock(int x1, int y1, int x2, int y2, std::uint32_t rgb) const
{
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width);
    y1 = std::max(y1, 0);
    y2 = std::min(y2, height);
    if (x1 >= x2 || y1 >= y2)
        return;
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(x2 - x1) * scale;
    const int rows = (y2 - y1) * scale;
    std::uint32_t* pixel = bits + static_cast<std::ptrdiff_t>(y1) * scale * stride + static_cast<std::ptrdiff_t>(x1) * scale;
    if (count == 1) {
        // A single column, as most of the intensity strip's are.
        for (int row = 0; row < rows; ++row, pixel += stride)
            *pixel = rgb;
        return;
    }
    for (int row = 0; row < rows; ++row, pixel += stride) {
        // Eight at a time, a fixed count the compiler turns into vector stores.
        std::ptrdiff_t i = 0;
        for (; i + 8 <= count; i += 8)
            for (int k = 0; k < 8; ++k)
                pixel[i + k] = rgb;
        for (; i < count; ++i)
            pixel[i] = rgb;
    }
}

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    // Our own line routine: Qt's drawLine always colours the end pixel.
    const long long x0 = penPos_.x(), y0 = penPos_.y();
    penPos_ = QPoint(x, y);
    const long long dx = x - x0, dy = y - y0;
    const long long adx = std::llabs(dx), ady = std::llabs(dy);
    const long long steps = std::max(adx, ady); // pixels drawn: the end point is left out
    if (steps == 0)
        return;
    if (vector_)
        VectorLine(QPoint(static_cast<int>(x0), static_cast<int>(y0)), QPoint(x, y));
    if (!surfaceOn_)
        return;
    dirty_ = true;
    const std::uint32_t rgb = SurfacePixel(Pen.Color);
    const bool xMajor = adx >= ady;
    const long long majorStart = xMajor ? x0 : y0;
    const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long minorStart = xMajor ? y0 : x0;
    const long long minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long minorDelta = xMajor ? ady : adx;
    const Raster raster = Target();
    const long long majorLimit = xMajor ? raster.width : raster.height;

    // Only the steps whose major coordinate lies on the surface are visited,
    // so a line far off-screen costs nothing.
    long long first = 0, last = steps - 1;
    if (majorSign > 0) {
        first = std::max(first, -majorStart);
        last = std::min(last, majorLimit - 1 - majorStart);
    } else {
        first = std::max(first, majorStart - (majorLimit - 1));
        last = std::min(last, majorStart);
    }
    for (long long i = first; i <= last; ++i) {
        const long long major = majorStart + majorSign * i;
        // Rounds the exact minor coordinate to the nearest pixel, halves away from the start.
        const long long minor = minorStart + minorSign * ((2 * i * minorDelta + steps) / (2 * steps));
        if (xMajor)
            raster.Plot(static_cast<int>(major), static_cast<int>(minor), rgb);
        else
            raster.Plot(static_cast<int>(minor), static_cast<int>(major), rgb);
    }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    if (vector_) {
        FlushVectorLine();
        VectorRectangle(x1, y1, x2, y2);
    }
    if (!surfaceOn_)
        return;
    dirty_ = true;
    // Half-open box: the right column x2 and bottom row y2 stay untouched.
    const std::uint32_t pen = SurfacePixel(Pen.Color);
    const std::uint32_t brush = SurfacePixel(Brush.Color);
    const Raster raster = Target();
    if (pen == brush) {
        raster.FillBlock(x1, y1, x2, y2, pen);
        return;
    }
    raster.FillBlock(x1, y1, x2, y1 + 1, pen);                 // top edge
    raster.FillBlock(x1, y2 - 1, x2, y2, pen);                 // bottom edge
    raster.FillBlock(x1, y1 + 1, x1 + 1, y2 - 1, pen);         // left edge
    raster.FillBlock(x2 - 1, y1 + 1, x2, y2 - 1, pen);         // right edge
    raster.FillBlock(x1 + 1, y1 + 1, x2 - 1, y2 - 1, brush);   // inside
}

const QFontMetrics& TCanvas::Metrics()
{
    if (!metrics_ || !(cachedFont_ == *font_)) {
        cachedFont_ = *font_;
        qfont_ = ToQFont(cachedFont_);
        metrics_ = std::make_unique<QFontMetrics>(qfont_);
    }
    return *metrics_;
}

int TCanvas::TextWidth(const std::string& text)
{
    return Metrics().horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string& text)
{
    (void)text;
    return Metrics().height();
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    const QFontMetrics& metrics = Metrics();
    const QString qtext = QString::fromStdString(text);
    const int width = metrics.horizontalAdvance(qtext);
    const int height = metrics.height();
    penPos_ = QPoint(x + width, y);
    if (vector_) {
        FlushVectorLine();
        vector_->fillRect(QRectF(x, y, width, height), ToQColor(Brush.Color));
        vector_->setFont(qfont_);
        vector_->setPen(ToQColor(font_->Color));
        vector_->drawText(QPointF(x, y + metrics.ascent()), qtext);
    }
    if (!surfaceOn_)
        return;
    dirty_ = true;
    QPainter painter(surface_);
    // The text stays inside its cell, so writing it again changes nothing.
    painter.setClipRect(x, y, width, height);
    painter.fillRect(x, y, width, height, ToQColor(Brush.Color));
    painter.setFont(qfont_);
    painter.setPen(ToQColor(font_->Color));
    // drawText takes the baseline; the design gives the cell's top-left corner.
    painter.drawText(x, y + metrics.ascent(), qtext);
}

void TCanvas::VectorLine(QPoint from, QPoint to)
{
    // Pixel centres; the end pixel is where the next segment starts.
    const QPointF start(from.x() + 0.5, from.y() + 0.5);
    const QPointF end(to.x() + 0.5, to.y() + 0.5);
    if (pendingLine_.isEmpty() || pendingColor_ != Pen.Color || pendingLine_.back() != start) {
        FlushVectorLine();
        pendingLine_ << start;
        pendingColor_ = Pen.Color;
    }
    pendingLine_ << end;
}

void TCanvas::FlushVectorLine()
{
    if (pendingLine_.size() >= 2) {
        vector_->setPen(QPen(ToQColor(pendingColor_), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        vector_->drawPolyline(pendingLine_);
    }
    pendingLine_.clear();
}

void TCanvas::VectorRectangle(int x1, int y1, int x2, int y2)
{
    const QColor pen = ToQColor(Pen.Color);
    const QColor brush = ToQColor(Brush.Color);
    const QRectF box(x1, y1, x2 - x1, y2 - y1);
    if (pen == brush || x2 - x1 <= 2 || y2 - y1 <= 2) {
        vector_->fillRect(box, pen == brush ? brush : pen);
        return;
    }
    // One box: a one-pixel outline through the centres of the edge pixels.
    vector_->setPen(QPen(pen, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    vector_->setBrush(brush);
    vector_->drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}
