#pragma once
// What a screen reader hears of a chart: short sentences, in the chosen
// language, on its curves, their ranges, peaks, minima and zeros. No widgets.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "readout/readings.h"

// "A", "A και B", "A, B και C"; in English "A, B and C".
std::string GreekList(const std::vector<std::string>& items);

// A dozen places are listed, more are counted.
inline constexpr std::size_t kDescribedPlacesListed = 12;

// How a sentence names its places: "Ελάχιστο", "Ελάχιστα", "ελάχιστα", and
// what it says when there are none; already translated by the caller.
struct PlaceWords {
    std::string one;
    std::string many;
    std::string manyInText;
    std::string none;
};

// " Ελάχιστα στις A, B και C." for up to a dozen places, " 26 ελάχιστα, από A
// έως B." beyond; places in order, as they are to be read.
std::string PlacesSentence(const std::vector<std::string>& places, const PlaceWords& words);

// Names of the places where a wave is zero: "Δεσμός", "Δεσμοί", "δεσμοί";
// already translated by the caller.
struct ZeroWords {
    std::string one;
    std::string many;
    std::string manyInText;
};

// One wave of a frame: its highest sample and where, and where the samples
// cross zero ("Δεσμοί στις x = 0,00, 0,50 και 1,00."); beyond a dozen, how
// many and from where to where. Positions with the digits that tell the
// samples apart.
std::string DescribeWave(const ReadoutAxis& axis, const ReadoutCurve& curve, const ZeroWords& words);

// The same sentences of a peak and zeros that the caller worked out from the
// wave's formula (positions as the axis shows them); the axis's samples only
// set the digits.
std::string DescribeWaveAt(const ReadoutAxis& axis, const std::string& name, double peak, double peakAt,
                           const std::vector<double>& zeros, const ZeroWords& words);

// The same with the zeros counted by the caller, for waves with more zeros
// than a list could hold: `zeros` holds all `zeroCount` of them up to
// kDescribedPlacesListed, beyond that at least the first and the last.
std::string DescribeWaveAt(const ReadoutAxis& axis, const std::string& name, double peak, double peakAt,
                           std::uint64_t zeroCount, const std::vector<double>& zeros, const ZeroWords& words);
