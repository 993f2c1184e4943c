#include "readout/descriptions.h"

#include <algorithm>

#include "readout/curve_analysis.h"

std::string GreekList(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " και " : ", ";
        text += items[i];
    }
    return text;
}

std::string PlacesSentence(const std::vector<std::string>& places, const PlaceWords& words)
{
    if (places.empty())
        return " " + words.none;
    if (places.size() > kDescribedPlacesListed)
        return " " + std::to_string(places.size()) + " " + words.manyInText + ", από " + places.front() + " έως " +
               places.back() + ".";
    return " " + (places.size() == 1 ? words.one : words.many) + " στις " + GreekList(places) + ".";
}

std::string DescribeWave(const ReadoutAxis& axis, const ReadoutCurve& curve, const ZeroWords& words)
{
    const std::vector<double>& v = curve.values;
    const std::vector<double>& x = axis.positions;
    if (v.size() < 2 || v.size() != x.size())
        return curve.name + ": δεν έχει σχεδιαστεί καμπύλη.";
    std::vector<double> shown(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        shown[i] = x[i] * axis.scale;
    const std::size_t peak = static_cast<std::size_t>(std::max_element(v.begin(), v.end()) - v.begin());
    const double height = *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    return DescribeWaveAt(axis, curve.name, v[peak], shown[peak], ZeroCrossings(shown, v, height * 1e-4), words);
}

std::string DescribeWaveAt(const ReadoutAxis& axis, const std::string& name, double peak, double peakAt,
                           const std::vector<double>& zeros, const ZeroWords& words)
{
    return DescribeWaveAt(axis, name, peak, peakAt, zeros.size(), zeros, words);
}

std::string DescribeWaveAt(const ReadoutAxis& axis, const std::string& name, double peak, double peakAt,
                           std::uint64_t zeroCount, const std::vector<double>& zeros, const ZeroWords& words)
{
    const std::vector<double>& x = axis.positions;
    if (x.size() < 2)
        return name + ": δεν έχει σχεδιαστεί καμπύλη.";
    const std::vector<double> shown = {x[0] * axis.scale, x[1] * axis.scale};
    const int decimals = DecimalsToTellApart(shown, 1, kReadoutFewestDecimals, kReadoutMostDecimals);
    auto at = [&](double position) { return axis.name + " = " + ReadoutNumber(position, decimals) + axis.unit; };

    std::string text = name + ": μέγιστο " + ReadoutNumber(peak, 2) + " στις " + at(peakAt) + ".";
    if (zeroCount == 0 || zeros.empty()) {
        text += " Κανένας μηδενισμός.";
    } else if (zeroCount > kDescribedPlacesListed) {
        text += " " + std::to_string(zeroCount) + " " + words.manyInText + ", από " + at(zeros.front()) +
                " έως " + at(zeros.back()) + ".";
    } else {
        std::vector<std::string> places;
        for (const double zero : zeros)
            places.push_back(ReadoutNumber(zero, decimals));
        text += " " + (zeroCount == 1 ? words.one : words.many) + " στις " + axis.name + " = " +
                GreekList(places) + axis.unit + ".";
    }
    return text;
}
