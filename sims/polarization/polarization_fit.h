#pragma once
// The polarization window's curve as a fit sees it, in double precision with
// its derivatives. Qt-free.
#include "sims/measurements/curve_fit.h"

namespace polarization {

// sin²Θ sin²(Θ − θd) over its highest value (1 + |cos θd|)² / 4; its one
// parameter the detector angle θd in degrees.
class AnalyserShape final : public measurements::FitShape {
public:
    std::size_t ParameterCount() const override { return 1; }
    bool ReadsDegrees() const override { return true; }
    double Value(const measurements::Direction& at, std::span<const double> parameters, double& byAngle,
                 std::span<double> byParameter) const override;
    // θd modulo 180°, in [0, 180).
    void Normalise(std::span<double> parameters) const override;
    // The analyser's zero at θ0 and the detector's at θ0 + θd can change
    // places: (θd, θ0) draws what (180° − θd, θ0 + θd) does. The one whose θ0
    // lies nearer the scale's 0 is the analyser's.
    void ChooseEquivalent(std::span<double> all, const std::vector<bool>& free) const override;
};

} // namespace polarization
