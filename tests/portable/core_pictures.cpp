// Prints every picture the Qt-free core computes as a fingerprint of its pixel
// coordinates, one line per picture: "name count hash". Two builds of the core
// (for example with extended precision standing in as double) are compared by
// comparing what they print. Inputs go through kit::ParseFloat as typed text.
//   core_pictures [TICKS [NAME]]   NAME: print that picture's coordinates instead
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/convert.h"
#include "sims/diffraction/diffraction_layout.h"
#include "sims/double_slit/double_slit_model.h"
#include "sims/polarization/polarization_layout.h"
#include "sims/radar_doppler/radar_doppler_layout.h"
#include "sims/radar_doppler/radar_doppler_model.h"
#include "sims/single_slit/single_slit_model.h"
#include "sims/standing_waves/standing_waves_layout.h"

namespace {

// The picture whose coordinates are printed in full, to see how two builds differ.
std::string g_detailed;

// FNV-1a over the coordinates.
class Fingerprint {
public:
    // The vector keeps the coordinates for the detailed listing, while the hash and count are
    // updated as they arrive. The hash depends on order, so callers must add coordinates in a
    // fixed sequence: swapping x and y gives another fingerprint.
    void Add(int value)
    {
        values_.push_back(value);
        // Unsigned bits make the shifts well defined for negative coordinates, and taking the low
        // byte first gives the same hash on machines of either byte order. -1 goes in as four
        // bytes of 0xFF.
        auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            // The product wraps modulo 2^64, which unsigned arithmetic guarantees.
            hash_ = (hash_ ^ (bits & 0xFF)) * 0x100000001B3ull;
            bits >>= 8;
        }
        ++count_;
    }
    // With no picture chosen, prints the summary line. Otherwise only the picture whose name
    // matches exactly prints, one coordinate to a line, and the rest stay silent; a name that
    // matches nothing therefore gives no coordinates at all.
    void Print(const std::string& name) const
    {
        if (g_detailed.empty()) {
            std::printf("%s %zu %016llx\n", name.c_str(), count_, static_cast<unsigned long long>(hash_));
        } else if (name == g_detailed) {
            for (const int v : values_)
                std::printf("%d\n", v);
        }
    }

private:
    std::vector<int> values_;
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
    std::size_t count_ = 0;
};

// Narrows the parsed number to float, so "0.3" enters the computation as about 0.30000001.
float Single(const char* text) { return static_cast<float>(kit::ParseFloat(text)); }

// The designed client areas, with the exit button and status bar of each window.
const diffraction::Geometry kSlitGeometry = diffraction::ComputeGeometry({.clientWidth = 690, .clientHeight = 486,
                                                                          .exitButtonLeft = 24, .exitButtonWidth = 177,
                                                                          .statusBarHeight = 19});
const WindowMetrics kAnimatedMetrics{792, 526, 16, 177, 19};

// Both slit families are mapped through the same geometry, so their lines differ only through the
// pattern passed in.
void PrintPattern(const std::string& name, const diffraction::Pattern& pattern)
{
    Fingerprint f;
    for (const PixelPoint& p : diffraction::MapCurveToPixels(pattern, kSlitGeometry)) {
        f.Add(p.x);
        f.Add(p.y);
    }
    f.Print(name);
}

void Diffraction()
{
    struct Slit {
        const char *name, *d, *lambda, *min, *max;
    };
    // The name becomes part of the printed line and is also what NAME is matched against, so
    // renaming a case breaks comparison with output saved earlier. The ranges include one not
    // centred on zero, -2.5 to 3.7.
    for (const Slit s : {Slit{"start", "6", "4", "-60", "60"}, Slit{"d=lambda", "4", "4", "-90", "90"},
                         Slit{"narrow", "6.1", "0.3", "-2.5", "3.7"}, Slit{"wide", "25", "0.7", "-90", "90"}}) {
        const diffraction::AngleRange range{Single(s.min), Single(s.max)};
        PrintPattern(std::string("single-slit/") + s.name,
                     single_slit::ComputePattern(range, Single(s.d), Single(s.lambda)));
    }
    struct Double {
        const char *name, *d, *D, *lambda, *min, *max;
    };
    for (const Double s : {Double{"start", "5", "20", "4", "-80", "80"}, Double{"D=0", "5", "0", "4", "-80", "80"},
                           Double{"missing-orders", "2", "4", "0.5", "-90", "90"},
                           Double{"fine", "1.3", "17.9", "0.55", "-10.5", "12.25"}}) {
        const diffraction::AngleRange range{Single(s.min), Single(s.max)};
        PrintPattern(std::string("double-slit/") + s.name,
                     double_slit::ComputePattern(range, {Single(s.d), Single(s.D), Single(s.lambda)}));
    }
}

void Polarization()
{
    const polarization::Geometry geometry = polarization::ComputeGeometry({.clientWidth = 690, .clientHeight = 486,
                                                                           .exitButtonLeft = 24,
                                                                           .exitButtonWidth = 177});
    // The typed text serves as both input and name, so 45.5 prints as polarization/45.5.
    for (const char* detector : {"0", "30", "45.5", "-73.25", "90", "180"}) {
        Fingerprint f;
        for (const PixelPoint& p :
             polarization::MapCurveToPixels(polarization::ComputeCurve(Single(detector)), geometry)) {
            f.Add(p.x);
            f.Add(p.y);
        }
        f.Print(std::string("polarization/") + detector);
    }
}

// Works for any type with indexable columns and newRows. The loop is bounded by columns alone, so
// newRows must be at least as long.
template <class PanelPixels>
void AddPanel(Fingerprint& f, const PanelPixels& pixels)
{
    for (std::size_t i = 0; i < pixels.columns.size(); ++i) {
        f.Add(pixels.columns[i]);
        f.Add(pixels.newRows[i]);
    }
}

void StandingWaves(int ticks)
{
    namespace sw = standing_waves;
    const sw::PanelLayout layout = sw::ComputePanelLayout(kAnimatedMetrics);
    for (const char* lambda : {"1", "0.5", "2.75", "5"}) {
        // Each wavelength starts from a fresh state, which is then carried from tick to tick; that
        // is how a small error gets the chance to grow.
        sw::AnimationState state;
        state.Start(sw::WavelengthAsSingle(kit::ParseFloat(lambda)));
        for (int tick = 0; tick < ticks; ++tick) {
            // The state moves before it is drawn, so tick1 is the picture after the first step and
            // the starting state is not printed.
            state.Tick();
            // A new fingerprint for every tick lets a comparison show the first tick at which two
            // builds part.
            Fingerprint f;
            AddPanel(f, sw::PanelPoints(state, sw::Wave::travelling, layout.travellingPanel));
            AddPanel(f, sw::PanelPoints(state, sw::Wave::reflected, layout.reflectedPanel));
            AddPanel(f, sw::PanelPoints(state, sw::Wave::standing, layout.standingPanel));
            f.Print(std::string("standing-waves/lambda=") + lambda + "/tick" + std::to_string(tick + 1));
        }
    }
}

void Radar(int ticks)
{
    namespace rd = radar_doppler;
    const rd::PanelLayout layout = rd::ComputePanelLayout(kAnimatedMetrics);
    struct Case {
        const char* speed;
        rd::ResultantLength length;
        const char* lengthName;
    };
    // Speeds and lengths are paired, not crossed: four runs, each with its own line for every
    // tick.
    for (const Case c : {Case{"500", rd::ResultantLength::halfMetre, "0.5m"},
                         Case{"1200", rd::ResultantLength::km100, "100km"},
                         Case{"35", rd::ResultantLength::km500, "500km"},
                         Case{"9999", rd::ResultantLength::km1000, "1000km"}}) {
        // The parsed speed is passed on as it is, without the narrowing that Single does for the
        // slits.
        const rd::Doppler doppler = rd::ComputeDoppler(kit::ParseFloat(c.speed));
        // This line holds text, not coordinates, so it is left out of a detailed listing, which
        // then contains nothing but integers.
        if (g_detailed.empty())
            std::printf("radar/speed=%s/frequencies %s %s\n", c.speed, rd::GigahertzText(doppler.emittedFrequency).c_str(),
                    rd::GigahertzText(doppler.echoFrequency).c_str());
        auto state = std::make_unique<rd::RadarState>();
        state->resultantSpan = rd::ResultantSpan(c.length);
        state->SetWaveParameters(doppler);
        // Span and wave parameters are set before this call, and stepping starts after it. Keep
        // that order, or the pictures may no longer match earlier output.
        state->ResetAndSample();
        for (int tick = 0; tick < ticks; ++tick) {
            state->Step();
            Fingerprint f;
            AddPanel(f, rd::PanelPoints(*state, rd::Panel::emitted, layout.emittedPanel));
            AddPanel(f, rd::PanelPoints(*state, rd::Panel::echo, layout.echoPanel));
            AddPanel(f, rd::PanelPoints(*state, rd::Panel::resultant, layout.resultantPanel));
            f.Print(std::string("radar/speed=") + c.speed + "/" + c.lengthName + "/tick" + std::to_string(tick + 1));
        }
    }
}

} // namespace

// The default run prints 16018 lines: 8 slit patterns, 6 polarization curves, 4 * 2000
// standing-wave ticks, 4 radar frequency lines and 4 * 2000 radar ticks. A TICKS that is not a
// number reads as 0, which leaves out the animated pictures but still prints the others.
int main(int argc, char** argv)
{
    // A long run by default: enough ticks for errors in the time to build up.
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 2000;
    // This must be set before the first picture, because Print consults it each time. To list a
    // picture such as standing-waves/lambda=1/tick5, TICKS has to be at least 5.
    if (argc > 2)
        g_detailed = argv[2];
    Diffraction();
    Polarization();
    StandingWaves(ticks);
    Radar(ticks);
    return 0;
}
