#include "sims/diffraction/slit_extrema.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace diffraction {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// A range's end is a zero where its sine is this close: ends are typed in
// single precision.
constexpr double kAtEnd = 1e-7;
// Two sines this close, or a ratio this close to a whole number, are the same:
// the slits are typed in single precision too.
constexpr double kSame = 1e-6;

double DegreesOfSine(double sine) { return std::asin(std::clamp(sine, -1.0, 1.0)) / kDegree; }

bool NearWhole(double value) { return std::fabs(value - std::round(value)) <= kSame * std::max(1.0, std::fabs(value)); }

// The whole numbers n with first + n·step in [lo, hi], allowing kAtEnd at both ends.
struct Span {
    long long from = 0;
    long long to = -1;
};
Span Steps(double lo, double hi, double first, double step)
{
    return {static_cast<long long>(std::ceil((lo - kAtEnd - first) / step)),
            static_cast<long long>(std::floor((hi + kAtEnd - first) / step))};
}

} // namespace

double SlitIntensity(const SlitSetup& setup, double angle)
{
    const double sine = std::sin(angle * kDegree);
    const double b = std::numbers::pi * setup.width * sine / setup.wavelength;
    const double envelope = b == 0 ? 1.0 : std::sin(b) / b;
    const double interference = std::cos(std::numbers::pi * setup.separation * sine / setup.wavelength);
    return envelope * envelope * interference * interference;
}

SlitExtrema FindSlitExtrema(const SlitSetup& setup, AngleRange range)
{
    SlitExtrema extrema;
    const double lo = std::sin(range.min * kDegree);
    const double hi = std::sin(range.max * kDegree);
    // The sines between neighbouring zeros of one slit, and between orders of two.
    const double envelopeStep = std::fabs(setup.wavelength / setup.width);
    const bool twoSlits = setup.separation != 0;
    const double orderStep = twoSlits ? std::fabs(setup.wavelength / setup.separation) : 0.0;
    if (!(lo < hi) || !std::isfinite(envelopeStep) || envelopeStep == 0 || !std::isfinite(orderStep) ||
        (twoSlits && orderStep == 0))
        return extrema;

    if (envelopeStep < 1 - kSame) {
        extrema.lobeEdge = DegreesOfSine(envelopeStep);
        // The orders with |m| λ/D < λ/d; the first missing one would stand on the edge.
        const double beyondEdge = std::ceil(std::fabs(setup.separation / setup.width) - kSame);
        if (twoSlits && beyondEdge < 1e15)
            extrema.ordersInLobe = 2 * static_cast<long long>(beyondEdge) - 1;
    }

    const double span = hi - lo + 2 * kAtEnd;
    const double features = span / envelopeStep + (twoSlits ? 2 * span / orderStep : 0.0);
    if (features > kMostSlitFeatures) {
        extrema.tooMany = true;
        return extrema;
    }

    std::vector<double> zeros;
    const Span envelopeZeros = Steps(lo, hi, 0.0, envelopeStep);
    for (long long k = envelopeZeros.from; k <= envelopeZeros.to; ++k)
        if (k != 0)
            zeros.push_back(static_cast<double>(k) * envelopeStep);
    if (twoSlits) {
        const Span interferenceZeros = Steps(lo, hi, orderStep / 2, orderStep);
        for (long long m = interferenceZeros.from; m <= interferenceZeros.to; ++m)
            zeros.push_back((static_cast<double>(m) + 0.5) * orderStep);

        const double ratio = std::fabs(setup.width / setup.separation);
        const Span orders = Steps(lo, hi, 0.0, orderStep);
        for (long long m = orders.from; m <= orders.to; ++m) {
            const Order order{m, DegreesOfSine(static_cast<double>(m) * orderStep)};
            // m d = k D: the order falls on a zero of each slit's own pattern.
            const bool missing = m != 0 && NearWhole(static_cast<double>(m) * ratio);
            (missing ? extrema.missing : extrema.orders).push_back(order);
        }
    }
    std::sort(zeros.begin(), zeros.end());
    for (std::size_t i = 0; i < zeros.size(); ++i)
        if (i == 0 || zeros[i] - zeros[i - 1] > kSame)
            extrema.zeros.push_back(DegreesOfSine(zeros[i]));
    return extrema;
}

std::optional<Peak> HighestPeak(const SlitSetup& setup, const Pattern& pattern)
{
    if (pattern.angles.size() < 3 || pattern.angles.size() != pattern.intensities.size())
        return std::nullopt;
    if (pattern.range.min <= 0 && pattern.range.max >= 0)
        return Peak{0.0, 1.0};
    const std::vector<float>& a = pattern.angles;
    const std::vector<float>& v = pattern.intensities;
    std::size_t best = 0;
    for (std::size_t i = 1; i + 1 < v.size(); ++i)
        if (v[i] > v[i - 1] && v[i] >= v[i + 1] && (best == 0 || v[i] > v[best]))
            best = i;
    if (best == 0)
        return std::nullopt;
    // Near a flat top single precision cannot tell the samples apart, so the
    // highest may lie a few samples off the peak: the search spans every
    // sample within a thousandth of it and one more on each side.
    std::size_t from = best;
    std::size_t to = best;
    while (from > 0 && v[from - 1] >= v[best] * 0.999f)
        --from;
    while (to + 1 < v.size() && v[to + 1] >= v[best] * 0.999f)
        ++to;
    double left = a[from > 0 ? from - 1 : from];
    double right = a[to + 1 < v.size() ? to + 1 : to];
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int step = 0; step < 100 && right - left > 1e-12; ++step) {
        const double x1 = right - ratio * (right - left);
        const double x2 = left + ratio * (right - left);
        if (SlitIntensity(setup, x1) < SlitIntensity(setup, x2))
            left = x1;
        else
            right = x2;
    }
    const double angle = (left + right) / 2;
    // A search that ran into an end found the curve climbing there, not a peak.
    if (angle - a.front() < 1e-9 || a.back() - angle < 1e-9)
        return std::nullopt;
    return Peak{angle, SlitIntensity(setup, angle)};
}

} // namespace diffraction
