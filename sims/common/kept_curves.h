#pragma once
// Curves kept to compare against, shared by the plotting windows: up to three,
// the oldest dropped first, kept for the window's run only.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class ChartExport;

inline constexpr std::size_t kMostKeptCurves = 3;

// Adds `curve` as the newest kept curve; a curve of the same inputs (the same
// legend) is kept once, as the newest. The oldest goes beyond kMostKeptCurves.
template <class Curve>
void KeepNewest(std::vector<Curve>& kept, Curve curve)
{
    std::erase_if(kept, [&curve](const Curve& old) { return old.legend == curve.legend; });
    kept.push_back(std::move(curve));
    if (kept.size() > kMostKeptCurves)
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kMostKeptCurves));
}

// «Κράτηση καμπύλης» (Ctrl+K) and «Καθαρισμός» (Ctrl+Shift+K) in the chart's
// context menu, after the exports.
void AddKeptCurveCommands(ChartExport* chartExport, std::function<void()> keep, std::function<void()> clear);

// What a screen reader hears of the kept curves after the chart's own
// sentences: one sentence per curve, by its legend; nothing when none is kept.
std::string KeptCurvesSentences(const std::vector<std::string>& legends);
