/*
 * Turns an input's first bytes into a screen and hands the passes canvases over guarded pixel
 * buffers. A pass reads its Screen, then Begin picks a Drawing, whose surface is resized by
 * Surface::Make before its canvas is reset. MakeDrawings has to run before any Begin, because the
 * shared pointers are null until then.
 */
#include "fuzz/pass/harness.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <sanitizer/asan_interface.h>

namespace pass_fuzz {

void Fail(const char* what)
{
    std::fprintf(stderr, "pass_fuzz: %s\n", what);
    std::abort();
}

// Takes three bytes: flags, extra width, extra height, each extra being 0 to 63. A flags byte of
// 26 gives ratio 1.25 (26 & 7 is 2), a comma separator and a request to draw, granted only if
// Drawn() agrees.
Screen ReadScreen(Input& in, QSize least)
{
    const unsigned screen = in.Byte();
    kit::SetDecimalSeparator((screen & 8) ? ',' : '.');
    const int width = least.width() + static_cast<int>(in.Byte() & 63);
    const int height = least.height() + static_cast<int>(in.Byte() & 63);
    return {QSize(width, height), kRatios[screen & 7], (screen & 16) != 0 && in.Drawn()};
}

QImage* Surface::Make(QSize client, double ratio, bool blank)
{
    const int width = static_cast<int>(std::ceil(client.width() * ratio));
    const int height = static_cast<int>(std::ceil(client.height() * ratio));
    // Even, so every row starts on a whole shadow granule.
    const int stride = (width + 3) & ~1;
    // A width of 4 gives a stride of 6 and a width of 5 gives 8, so every row keeps a band of two
    // or three pixels.
    const std::size_t used = static_cast<std::size_t>(stride) * height;
    if (width != width_ || height != height_) {
        if (used > capacity_) {
            pixels_.reset(); // freed memory is poisoned as freed, whatever was poisoned in it
            pixels_.reset(new std::uint32_t[used]);
            capacity_ = used;
        } else {
            // The old size's bands may lie inside the new rows, so all poison is lifted before the
            // new layout is marked.
            ASAN_UNPOISON_MEMORY_REGION(pixels_.get(), capacity_ * sizeof(std::uint32_t));
        }
        width_ = width;
        height_ = height;
        image_ = QImage(reinterpret_cast<uchar*>(pixels_.get()), width, height, stride * 4, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            ASAN_POISON_MEMORY_REGION(pixels_.get() + static_cast<std::ptrdiff_t>(y) * stride + width,
                                      (stride - width) * sizeof(std::uint32_t));
        ASAN_POISON_MEMORY_REGION(pixels_.get() + used, (capacity_ - used) * sizeof(std::uint32_t));
    }
    // Set on every call, since two ratios can round to the same device size and skip the block
    // above.
    image_.setDevicePixelRatio(ratio);
    // Qt's fill writes only the image's own pixels.
    if (blank)
        image_.fill(static_cast<uint>(0xFF000000u | kit::ColorToRgb(kit::kWhite)));
    return &image_;
}

const kit::Font kSansFont{"MS Sans Serif", 11, false, kit::kWindowText};

kit::Canvas* Drawing::Begin(QSize client, double ratio, const kit::Font& withFont, bool blank)
{
    image = surface.Make(client, ratio, blank);
    font = withFont;
    if (!canvas)
        canvas = std::make_unique<kit::Canvas>(image, &font);
    canvas->UseFont(nullptr);
    canvas->pen.color = kit::kBlack;
    canvas->brush.color = kit::kWhite;
    canvas->MoveTo(0, 0);
    return canvas.get();
}

Drawing* window;
Drawing* ruler;
std::array<Drawing, 2>* compared;

void MakeDrawings()
{
    window = new Drawing;
    ruler = new Drawing;
    compared = new std::array<Drawing, 2>;
}

kit::Canvas* Begin(const Screen& screen, const kit::Font& font)
{
    return screen.draw ? window->Begin(screen.client, screen.ratio, font)
                       : ruler->Begin(QSize(1, 1), screen.ratio, font);
}

} // namespace pass_fuzz
