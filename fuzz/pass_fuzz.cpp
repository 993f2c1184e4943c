// The passes below the windows, straight from the fuzz bytes: the five models,
// the chart geometry and the charts, drawn through a kit::Canvas into a plain
// image the way each window draws into its form's surface, but with no window:
// the application object is made once and nothing per input but the image.
//
// Never a crash, never undefined behaviour (a non-finite value converted to a
// pixel is one), every failure a kit::Error, every pixel where the model says
// it falls, and what the headers promise: the fast and literal computations
// agree, Skip gives the frame of as many ticks, a tracked panel equals one
// mapped afresh, the fast panel frame equals the literal calls, a vector
// target alone leaves the surface untouched. The canvas must clip: the band
// right of every row of the image and the memory below it are poisoned, so a
// write outside the image is an AddressSanitizer report.
//
// Input (missing bytes read as 0; floats and extended values are their raw
// little-endian bytes, 4 and 10, so NaN, infinities and denormals come too):
//   byte 0   the pass: its value mod 6 picks single slit, double slit,
//            polarization, standing waves, radar or the charts alone
//   byte 1   the screen: bits 0-2 the device pixel ratio (kRatios), bit 3 ','
//            as the decimal separator, bit 4 the window's picture drawn (see below)
//   byte 2,3 the client width and height above the window's least client size (low 6 bits)
//   then the pass's own fields, in the order its function reads them (each
//   pass's file under fuzz/pass/ lists its own; the charts' pass reads its
//   flags in place of byte 1).
// In this build a picture costs as much as fifty passes' arithmetic (Qt's text
// and glyphs, fills of a whole client area), so an input that asks for one
// (the screen's bit 4, the charts' flags) gets it only when its bytes also sum
// to a multiple of kDrawEvery: a run still draws hundreds of pictures and tries
// tens of thousands of inputs, and the choice, a function of the bytes,
// reproduces with every finding. The slits' whole pattern of 10,001 samples
// costs nearly as much, and is computed the same way.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include <QtGlobal>

#include "fuzz/pass/harness.h"
#include "fuzz/pass/passes.h"
#include "platform/kit.h"

namespace {

// Byte 0 picks a pass by its index here: the kept corpus depends on the order and the count.
constexpr void (*kPasses[])(pass_fuzz::Input&) = {
    pass_fuzz::SingleSlitPass,    pass_fuzz::DoubleSlitPass,   pass_fuzz::PolarizationPass,
    pass_fuzz::StandingWavesPass, pass_fuzz::RadarDopplerPass, pass_fuzz::ChartsPass,
};
static_assert(std::size(kPasses) == 6, "byte 0 picks among six passes");

} // namespace

// Most of a pass's memory is freed within the input; with AddressSanitizer's
// usual quarantine of 256 MB every allocation took fresh pages from the system,
// a page fault each, nearly half the time of an input that draws. Use after
// free is still caught for anything freed in the last 16 MB.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Fonts and painting need the application; it lives until the process ends,
    // so Qt is not torn down by exit handlers.
    new kit::Application();
    kit::App()->Initialize();
    pass_fuzz::MakeDrawings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pass_fuzz::Input in(data, size);
    kPasses[in.Byte() % std::size(kPasses)](in);
    return 0;
}
