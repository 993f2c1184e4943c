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

std::string DescribeCurve(const ReadoutAxis& axis, const ReadoutCurve& curve)
{
    auto at = [&](double position) { return ReadoutNumber(position * axis.scale, 1) + axis.unit; };
    std::string text = axis.name + " από " + at(axis.min) + " έως " + at(axis.max) + ".";
    const std::vector<double>& v = curve.values;
    if (v.empty() || v.size() != axis.positions.size())
        return text + " Δεν έχει σχεδιαστεί καμπύλη.";
    // The first of equal highest samples (minmax_element would give the last).
    const auto high = std::max_element(v.begin(), v.end());
    const auto low = std::min_element(v.begin(), v.end());
    const std::size_t peak = static_cast<std::size_t>(high - v.begin());
    text += " Μέγιστο " + curve.name + " = " + ReadoutNumber(*high, 3) + " στις " + at(axis.positions[peak]) + ".";
    std::vector<std::string> places;
    for (const std::size_t i : ProminentMinima(v, (*high - *low) / 1000))
        places.push_back(at(axis.positions[i]));
    if (places.empty())
        text += " Κανένα ελάχιστο.";
    else
        text += (places.size() == 1 ? " Ελάχιστο στις " : " Ελάχιστα στις ") + GreekList(places) + ".";
    return text;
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
    const int decimals = DecimalsToTellApart(shown, 1, kReadoutFewestDecimals, kReadoutMostDecimals);
    auto at = [&](double position) { return axis.name + " = " + ReadoutNumber(position, decimals) + axis.unit; };

    const std::size_t peak = static_cast<std::size_t>(std::max_element(v.begin(), v.end()) - v.begin());
    std::string text = curve.name + ": μέγιστο " + ReadoutNumber(v[peak], 2) + " στις " + at(shown[peak]) + ".";
    const double height = *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    const std::vector<double> zeros = ZeroCrossings(shown, v, height * 1e-4);
    constexpr std::size_t kListed = 12;
    if (zeros.empty()) {
        text += " Κανένας μηδενισμός.";
    } else if (zeros.size() > kListed) {
        text += " " + std::to_string(zeros.size()) + " " + words.manyInText + ", από " + at(zeros.front()) +
                " έως " + at(zeros.back()) + ".";
    } else {
        std::vector<std::string> places;
        for (const double zero : zeros)
            places.push_back(ReadoutNumber(zero, decimals));
        text += " " + (zeros.size() == 1 ? words.one : words.many) + " στις " + axis.name + " = " +
                GreekList(places) + axis.unit + ".";
    }
    return text;
}
