/*
 * Builds the spoken sentences about a chart from translated patterns filled with names, numbers
 * and places. DescribeWave works out the peak and zeros from the samples and passes them to
 * DescribeWaveAt, whose last overload writes the text; callers that already know these figures
 * enter there directly. Few places are listed through GreekList, while many are given as a count
 * with the first and last.
 */
#include "readout/descriptions.h"

#include <algorithm>

#include "platform/translation.h"
#include "readout/curve_analysis.h"

// Grows the text one item at a time: A, B, C becomes "A, B" and then "A, B και C". A single item
// is returned as it is.
std::string GreekList(const std::vector<std::string>& items)
{
    if (items.empty())
        return {};
    const std::string more = kit::Tr("Descriptions", "%1, %2");
    const std::string last = kit::Tr("Descriptions", "%1 και %2");
    std::string text = items.front();
    for (std::size_t i = 1; i < items.size(); ++i)
        text = kit::Fill(i + 1 == items.size() ? last : more, {text, items[i]});
    return text;
}

// Starts with a space because the sentence is appended to an earlier one. Twelve places are still
// listed; thirteen are counted.
std::string PlacesSentence(const std::vector<std::string>& places, const PlaceWords& words)
{
    if (places.empty())
        return " " + words.none;
    if (places.size() > kDescribedPlacesListed)
        return " " + kit::Fill(kit::Tr("Descriptions", "%1 %2, από %3 έως %4."),
                               {std::to_string(places.size()), words.manyInText, places.front(), places.back()});
    return " " + kit::Fill(kit::Tr("Descriptions", "%1 στις %2."),
                           {places.size() == 1 ? words.one : words.many, GreekList(places)});
}

std::string DescribeWave(const ReadoutAxis& axis, const ReadoutCurve& curve, const ZeroWords& words)
{
    const std::vector<double>& v = curve.values;
    const std::vector<double>& x = axis.positions;
    // The peak's index in the values is also used in the positions, so the two must have the same
    // length.
    if (v.size() < 2 || v.size() != x.size())
        return kit::Fill(kit::Tr("Descriptions", "%1: δεν έχει σχεδιαστεί καμπύλη."), {curve.name});
    std::vector<double> shown(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        shown[i] = x[i] * axis.scale;
    const std::size_t peak = static_cast<std::size_t>(std::max_element(v.begin(), v.end()) - v.begin());
    const double height = *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    // The tolerance follows the curve's height, so scaling the values does not change which
    // samples count as zero: a wave from −1 to 1 has height 2 and tolerance 0,0002.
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
        return kit::Fill(kit::Tr("Descriptions", "%1: δεν έχει σχεδιαστεί καμπύλη."), {name});
    const std::vector<double> shown = {x[0] * axis.scale, x[1] * axis.scale};
    // Only the first spacing sets the digits for the peak and all zeros: samples at 0 and 0,02
    // both read 0,0 with one decimal, so two are used.
    const int decimals = DecimalsToTellApart(shown, 1, kReadoutFewestDecimals, kReadoutMostDecimals);
    auto at = [&](double position) { return axis.name + " = " + ReadoutNumber(position, decimals) + axis.unit; };

    std::string text = kit::Fill(kit::Tr("Descriptions", "%1: μέγιστο %2 στις %3."),
                                 {name, ReadoutValue(peak), at(peakAt)});
    // The space between sentences stays out of the translated patterns.
    if (zeroCount == 0 || zeros.empty()) {
        text += " " + kit::Tr("Descriptions", "Κανένας μηδενισμός.");
    } else if (zeroCount > kDescribedPlacesListed) {
        // Only the ends of `zeros` are read here, so the list may be shorter than `zeroCount`.
        text += " " + kit::Fill(kit::Tr("Descriptions", "%1 %2, από %3 έως %4."),
                                {std::to_string(zeroCount), words.manyInText, at(zeros.front()), at(zeros.back())});
    } else {
        std::vector<std::string> places;
        for (const double zero : zeros)
            places.push_back(ReadoutNumber(zero, decimals));
        // "x = 0,00, 1,50 και 4,50": the axis is named once, before the whole list.
        text += " " + kit::Fill(kit::Tr("Descriptions", "%1 στις %2."),
                                {zeroCount == 1 ? words.one : words.many,
                                 axis.name + " = " + GreekList(places) + axis.unit});
    }
    return text;
}
