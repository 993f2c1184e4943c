#pragma once
// Curves kept to compare against, shared by the plotting windows: up to three,
// the oldest dropped first, kept for the window's run only.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class ChartExport;

inline constexpr std::size_t kMostKeptCurves = 3;

// Adds `curve` as the newest kept curve; a curve of the same inputs (the same
// stem) is kept once, as the newest. The oldest goes beyond kMostKeptCurves.
// The new curve takes the first pen (0 to 2) the others leave free, so a
// curve keeps its colour as long as it is kept.
template <class Curve>
void KeepNewest(std::vector<Curve>& kept, Curve curve)
{
    std::erase_if(kept, [&curve](const Curve& old) { return old.inputsStem == curve.inputsStem; });
    if (kept.size() >= kMostKeptCurves)
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kMostKeptCurves - 1));
    curve.pen = 0;
    while (std::any_of(kept.begin(), kept.end(), [&curve](const Curve& old) { return old.pen == curve.pen; }))
        ++curve.pen;
    kept.push_back(std::move(curve));
}

// The legend text of a curve's inputs, "λ = 4, d = 6": each value as the
// shortest text that reads back to it, with the locale's decimal mark; the
// inputs apart with "; " where that mark is a comma ("λ = 4,5; d = 6").
std::string InputsLegend(const std::vector<std::pair<std::string, float>>& inputs);
// One value as InputsLegend writes it.
std::string LegendNumber(float value);

// «Κράτηση καμπύλης» (Ctrl+K) and «Καθαρισμός» (Ctrl+Shift+K) in the chart's
// context menu, after the exports.
void AddKeptCurveCommands(ChartExport* chartExport, std::function<void()> keep, std::function<void()> clear);

// What a screen reader hears of the kept curves after the chart's own
// sentences: one sentence naming them by their legends; nothing when none is kept.
std::string KeptCurvesSentences(const std::vector<std::string>& legends);
