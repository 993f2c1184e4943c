#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>

#include <QPainter>

namespace {

std::uint32_t SurfacePixel(TColor color) { return 0xFF000000u | ColorToRgb(color); }

} // namespace

TCanvas::TCanvas(QImage* surface, const TFont* font) : surface_(surface), font_(font) {}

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

int TCanvas::LogicalWidth() const { return surface_->width() / Scale(); }

int TCanvas::LogicalHeight() const { return surface_->height() / Scale(); }

void TCanvas::Plot(int x, int y, std::uint32_t rgb)
{
    if (x < 0 || y < 0 || x >= LogicalWidth() || y >= LogicalHeight())
        return;
    const int scale = Scale();
    if (scale == 1) {
        reinterpret_cast<std::uint32_t*>(surface_->scanLine(y))[x] = rgb;
        return;
    }
    FillSpan(x, x + 1, y, rgb);
}

void TCanvas::FillSpan(int x1, int x2, int y, std::uint32_t rgb)
{
    if (y < 0 || y >= LogicalHeight())
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, LogicalWidth());
    if (x1 >= x2)
        return;
    const int scale = Scale();
    for (int row = y * scale; row < (y + 1) * scale; ++row) {
        auto* line = reinterpret_cast<std::uint32_t*>(surface_->scanLine(row));
        std::fill(line + x1 * scale, line + x2 * scale, rgb);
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
    dirty_ = true;
    const std::uint32_t rgb = SurfacePixel(Pen.Color);
    const bool xMajor = adx >= ady;
    const long long majorStart = xMajor ? x0 : y0;
    const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long minorStart = xMajor ? y0 : x0;
    const long long minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long minorDelta = xMajor ? ady : adx;
    const long long majorLimit = xMajor ? LogicalWidth() : LogicalHeight();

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
            Plot(static_cast<int>(major), static_cast<int>(minor), rgb);
        else
            Plot(static_cast<int>(minor), static_cast<int>(major), rgb);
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
    dirty_ = true;
    // Half-open box: the right column x2 and bottom row y2 stay untouched.
    const std::uint32_t pen = SurfacePixel(Pen.Color);
    const std::uint32_t brush = SurfacePixel(Brush.Color);
    const int top = std::max(y1, 0);
    const int bottom = std::min(y2, LogicalHeight());
    for (int y = top; y < bottom; ++y) {
        if (y == y1 || y == y2 - 1) {
            FillSpan(x1, x2, y, pen);
        } else {
            FillSpan(x1, x1 + 1, y, pen);
            FillSpan(x1 + 1, x2 - 1, y, brush);
            FillSpan(x2 - 1, x2, y, pen);
        }
    }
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
    dirty_ = true;
    QPainter painter(surface_);
    // The text stays inside its cell, so writing it again changes nothing.
    painter.setClipRect(x, y, width, height);
    painter.fillRect(x, y, width, height, ToQColor(Brush.Color));
    painter.setFont(qfont_);
    painter.setPen(ToQColor(font_->Color));
    // drawText takes the baseline; the design gives the cell's top-left corner.
    painter.drawText(x, y + metrics.ascent(), qtext);
    penPos_ = QPoint(x + width, y);
}
