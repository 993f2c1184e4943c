#pragma once
// Fitting a window's curve to measured points: a weighted least-squares
// Levenberg-Marquardt fit (Eigen's), in double precision, with the standard
// uncertainties from the covariance. Qt-free.
//
// The measured intensity at a point is modelled as
//   y = peak * shape(angle; physical parameters) + background,
// the angle being the point's angle less the centre, or, for a position x on
// a screen at distance L, atan((x - centre) / L) in degrees.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace measurements {

// An angle seen from the slit, with its sine and cosine: the slits' curves
// want those, and a position on a screen gives them without an arctangent.
struct Direction {
    Direction(double degrees); // computes the sine and cosine
    Direction(double degrees, double sine, double cosine) : degrees(degrees), sine(sine), cosine(cosine) {}
    double degrees;
    double sine;
    double cosine;
};

// Every point's direction at once, one entry per point: the degrees for a
// shape that reads them, else the sines and cosines.
struct Directions {
    std::span<const double> degrees, sine, cosine;
    std::size_t size() const { return degrees.empty() ? sine.size() : degrees.size(); }
};

// Where a shape writes its values at many points: `byParameter` holds one
// column of the points' length per parameter, one after another.
struct ShapeValues {
    std::span<double> value, byAngle, byParameter;
};

// The window's own curve as the fit sees it: a relative intensity at an angle
// (1 at its highest), and its derivatives.
class FitShape {
public:
    virtual ~FitShape() = default;
    virtual std::size_t ParameterCount() const = 0;
    // Which of a Direction's members Value reads: the degrees, or the sine and cosine.
    virtual bool ReadsDegrees() const = 0;
    // The value at `at`; `byAngle` gets d/d(angle) per degree and
    // byParameter[k] d/d(parameter k).
    virtual double Value(const Direction& at, std::span<const double> parameters, double& byAngle,
                         std::span<double> byParameter) const = 0;
    // The same at every point at once, the fit's hot path; by default Value point by point.
    virtual void Values(const Directions& at, std::span<const double> parameters, const ShapeValues& out) const;
    // The same parameters in their usual form (a width's sign, an angle modulo 180°).
    virtual void Normalise(std::span<double> parameters) const { (void)parameters; }
    // Where two sets of all the parameters (the shape's, peak, background,
    // centre) draw the same curve, the one a reader expects; `free` says
    // which may change. Nothing by default.
    virtual void ChooseEquivalent(std::span<double> all, const std::vector<bool>& free) const
    {
        (void)all;
        (void)free;
    }
};

enum class Placement {
    Angle,    // positions are angles in degrees
    Position, // positions on a screen at `screenDistance`, in the same unit
};

struct FitPoints {
    std::span<const double> positions;
    std::span<const double> intensities;
    std::span<const double> uncertainties; // empty, or one per point
};

// Where the parameters stand in a fit's vectors: the shape's, then these.
struct ExtraParameters {
    std::size_t peak, background, centre;
};
ExtraParameters ExtraIndices(const FitShape& shape);

struct FitRequest {
    Placement placement = Placement::Angle;
    double screenDistance = 1; // Position only, > 0
    std::vector<double> start; // the shape's parameters, then peak, background, centre
    std::vector<bool> free;    // the same order; a held one keeps its start
};

// Starting values for the peak, background and centre from the points, beside
// the shape's own: the background at the lowest intensity, the peak above it,
// the centre at the intensity-weighted mean position (or at `centre` if
// `centreFromData` is false).
std::vector<double> StartFromPoints(const FitShape& shape, std::span<const double> shapeStart, const FitPoints& points,
                                    bool centreFromData, double centre = 0);

enum class FitOutcome {
    Converged,
    TooFewPoints,   // no more points than free parameters
    NotConverged,   // the minimisation gave up
    Undetermined,   // the data cannot decide `undetermined` (a singular covariance)
    BadInput,       // no free parameter, a non-finite start, L not above 0
};

struct FitResult {
    FitOutcome outcome = FitOutcome::BadInput;
    std::vector<double> values;        // every parameter, the held ones at their start
    std::vector<double> uncertainties; // standard uncertainties; 0 for held parameters
    std::vector<bool> free;            // as the request had it
    double reducedChiSquare = 0;
    double rSquared = 0;
    std::size_t pointsUsed = 0;
    int iterations = 0;
    std::size_t undetermined = 0; // the index of a parameter the data cannot decide
};

FitResult Fit(const FitShape& shape, const FitPoints& points, const FitRequest& request);

// The model's intensity at a position, for drawing and residuals.
double ModelIntensity(const FitShape& shape, Placement placement, double screenDistance,
                      std::span<const double> parameters, double position);

// The angle in degrees a position stands at, seen from the slit: for Angle
// the position itself, less the centre.
double AngleOf(Placement placement, double screenDistance, double centre, double position);

} // namespace measurements
