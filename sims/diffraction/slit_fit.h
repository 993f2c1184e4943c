#pragma once
// The slit windows' curves as a fit sees them, in double precision with their
// derivatives. Qt-free.
#include "sims/measurements/curve_fit.h"

namespace diffraction {

// (sin b / b)^2, b = pi d sin(angle) / wavelength; its one parameter the slit width d.
class SingleSlitShape final : public measurements::FitShape {
public:
    explicit SingleSlitShape(double wavelength) : wavelength_(wavelength) {}
    std::size_t ParameterCount() const override { return 1; }
    bool ReadsDegrees() const override { return false; }
    double Value(const measurements::Direction& at, std::span<const double> parameters, double& byAngle,
                 std::span<double> byParameter) const override;
    void Values(const measurements::Directions& at, std::span<const double> parameters,
                const measurements::ShapeValues& out) const override;
    void Normalise(std::span<double> parameters) const override;

private:
    double wavelength_;
};

// (sin b / b)^2 cos^2 g, g = pi D sin(angle) / wavelength; its parameters the
// slit width d and the separation D.
class DoubleSlitShape final : public measurements::FitShape {
public:
    explicit DoubleSlitShape(double wavelength) : wavelength_(wavelength) {}
    std::size_t ParameterCount() const override { return 2; }
    bool ReadsDegrees() const override { return false; }
    double Value(const measurements::Direction& at, std::span<const double> parameters, double& byAngle,
                 std::span<double> byParameter) const override;
    void Values(const measurements::Directions& at, std::span<const double> parameters,
                const measurements::ShapeValues& out) const override;
    void Normalise(std::span<double> parameters) const override;

private:
    double wavelength_;
};

} // namespace diffraction
