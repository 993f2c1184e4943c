#pragma once
// What every pass shares: the input reader, the checks, the screen the input
// picks and the surfaces drawn into, whose memory past every row is poisoned.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <typeinfo>

#include <QImage>
#include <QSize>

#include "platform/extended.h"
#include "platform/kit.h"

namespace pass_fuzz {

// Reports `what` and aborts, so libFuzzer keeps the input.
[[noreturn]] void Fail(const char* what);

// Inline: the passes check every sample of their arrays.
inline void Check(bool condition, const char* what)
{
    if (!condition)
        Fail(what);
}

// Runs `work`; a kit::Error is an allowed outcome, anything else thrown is a finding.
// Returns the type of the error, or nullptr when `work` finished.
template <typename Work>
const std::type_info* ErrorOf(Work&& work)
{
    try {
        work();
    } catch (const kit::Error& e) {
        return &typeid(e);
    } catch (...) {
        Fail("a failure that is not a kit::Error");
    }
    return nullptr;
}

// An input that asks for a picture gets it only when its bytes sum to a multiple of this.
constexpr unsigned kDrawEvery = 64;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size)
    {
        unsigned sum = 0;
        for (std::size_t i = 0; i < size; ++i)
            sum += data[i];
        drawn_ = sum % kDrawEvery == 0;
    }

    // Whether a picture the input asks for is drawn.
    bool Drawn() const { return drawn_; }

    unsigned Byte() { return at_ < size_ ? data_[at_++] : 0; }
    unsigned Word()
    {
        const unsigned low = Byte();
        return low | Byte() << 8;
    }
    bool More() const { return at_ < size_; }

    float Float()
    {
        float value = 0;
        Bytes(&value, sizeof value);
        return value;
    }

    Extended Wide()
    {
        Extended value = 0;
        Bytes(&value, std::min<std::size_t>(sizeof value, 10));
        // Arithmetic turns the encodings no operation yields (pseudo-denormals, unnormals) into ordinary values.
        static volatile Extended one = 1;
        return value * one;
    }

    // Ticks to skip, from a byte: its low four bits shifted left by its bits 4-6,
    // so 0 to 1,920, and the few that decide whether a panel is kept (0, 1, 2)
    // come often.
    unsigned Ticks()
    {
        const unsigned b = Byte();
        return (b & 15) << ((b >> 4) & 7);
    }

    // Screen coordinates far beyond any screen, yet clear of int overflow in the layouts.
    int Coordinate()
    {
        const unsigned low = Word();
        return static_cast<int>(low | Byte() << 16) - (1 << 23);
    }

private:
    void Bytes(void* to, std::size_t count)
    {
        auto* out = static_cast<std::uint8_t*>(to);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<std::uint8_t>(Byte());
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool drawn_ = false;
};

// The ratios a screen (QT_SCALE_FACTOR) or velorin export --scale gives the surface.
constexpr double kRatios[] = {1.0, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

struct Screen {
    QSize client;
    double ratio = 1.0;
    bool draw = false; // the window's picture, not only its pixels
};

// A form's outer size is its client's plus this frame; the minimum sizes are outer ones.
constexpr QSize kFrame(8, 34);
constexpr QSize kPlottingClient(650 - 8, 400 - 34);
constexpr QSize kAnimatedClient(800 - 8, 560 - 34);
constexpr int kStatusBarHeight = kit::StatusBar::kHeight;

// The screen's byte and the client's size above `least`; sets the decimal separator.
Screen ReadScreen(Input& in, QSize least);

// A form's surface: the client's device pixels in RGB32 at the screen's ratio.
// Each row is followed by a poisoned band the image does not own, and the
// memory after the last row is poisoned too, so the canvas writing past its
// clipping is an AddressSanitizer report. One buffer serves every size: made
// afresh per input, a surface of millions of pixels cost more than its pass.
// What is drawn stays (nothing reads it back); `blank` paints it white first.
class Surface {
public:
    QImage* Make(QSize client, double ratio, bool blank);

private:
    std::unique_ptr<std::uint32_t[]> pixels_;
    std::size_t capacity_ = 0;
    int width_ = -1, height_ = -1;
    QImage image_;
};

// The font the windows draw their charts in.
extern const kit::Font kSansFont;

// One surface and canvas per role, made once: a window, too, draws every pass
// on the same canvas. Each pass sets the pen, brush and font it needs. A pass
// that only computes its pixels takes the device pixels from `ruler`, a
// surface of one pixel at the screen's ratio.
struct Drawing {
    Surface surface;
    kit::Font font = kSansFont;
    QImage* image = nullptr;
    std::unique_ptr<kit::Canvas> canvas;

    // `blank`: the picture starts from white, for pictures that are compared.
    kit::Canvas* Begin(QSize client, double ratio, const kit::Font& withFont, bool blank = false);
};

extern Drawing* window;                   // the models' passes
extern Drawing* ruler;                    // their device pixels when nothing is drawn
extern std::array<Drawing, 2>* compared; // two pictures of the same frame, drawn two ways

// Makes the drawings above, once the application exists.
void MakeDrawings();

// The window's surface when the screen asks for a picture, else the ruler.
kit::Canvas* Begin(const Screen& screen, const kit::Font& font);

// Between a and b, in whichever order they come.
inline bool Within(int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); }

template <typename Array>
bool SameArray(const Array& a, const Array& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(a)) == 0;
}

} // namespace pass_fuzz
