#pragma once
// Where the formula of a slit pattern puts its maxima and zeros, worked out
// from the slits and the wavelength rather than read off the samples, so a
// description names the angles of the physics, not of the sampling grid.
// Qt-free.
#include <optional>
#include <vector>

#include "sims/diffraction/diffraction_model.h"

namespace diffraction {

// The slits as entered: one slit when the separation is 0.
struct SlitSetup {
    double width = 0.0;      // d
    double separation = 0.0; // D, 0 for one slit
    double wavelength = 0.0; // λ
};

// (sin b / b)² cos² a with b = π d sinθ / λ, a = π D sinθ / λ, in double
// precision; 1 at θ = 0. The models' formula, for finding what it has no
// closed form for.
double SlitIntensity(const SlitSetup& setup, double angle);

// An interference order m, D sinθ = mλ, and its angle in degrees.
struct Order {
    long long m = 0;
    double angle = 0.0;
};

struct Peak {
    double angle = 0.0;
    double intensity = 0.0;
};

// Beyond this many zeros and orders in the range nothing is listed.
inline constexpr double kMostSlitFeatures = 100000;

struct SlitExtrema {
    // More zeros and orders than kMostSlitFeatures: the lists below are empty.
    bool tooMany = false;
    // Every angle in the range (its ends included) where the intensity is 0:
    // d sinθ = kλ for k ≠ 0 and, for two slits, D sinθ = (m + ½)λ; in order,
    // coinciding ones once.
    std::vector<double> zeros;
    // Two slits: the orders in the range that show, and those that fall on a
    // zero of one slit's pattern (m d = k D) and so are missing; in order.
    std::vector<Order> orders;
    std::vector<Order> missing;
    // Where one slit's central lobe ends (the first zero, sinθ = λ/d), when
    // it ends before 90°, and how many orders of two slits show inside it.
    std::optional<double> lobeEdge;
    long long ordersInLobe = 0;
};

SlitExtrema FindSlitExtrema(const SlitSetup& setup, AngleRange range);

// The highest maximum of the pattern inside the range: the central one (I = 1
// at 0°) where the range holds 0°, else the highest of the peaks the samples
// show away from the range's ends, refined on the formula. None when the
// range cuts every lobe it shows, so that an end is never taken for a peak.
std::optional<Peak> HighestPeak(const SlitSetup& setup, const Pattern& pattern);

} // namespace diffraction
