#include "sims/measurements/curve_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "sims/diffraction/slit_fit.h"
#include "sims/polarization/polarization_fit.h"

namespace {

using measurements::Fit;
using measurements::FitOutcome;
using measurements::FitPoints;
using measurements::FitRequest;
using measurements::FitResult;
using measurements::FitShape;
using measurements::Placement;

// Measured points of a known pattern with Gaussian noise of `noise`.
struct Measured {
    std::vector<double> positions, intensities, uncertainties;
    FitPoints Points() const { return {positions, intensities, uncertainties}; }
};

Measured Simulate(const FitShape& shape, Placement placement, double screenDistance, const std::vector<double>& truth,
                  double from, double to, int count, double noise, std::mt19937& random, bool stateUncertainty)
{
    Measured m;
    std::normal_distribution<double> scatter(0.0, noise);
    for (int i = 0; i < count; ++i) {
        const double x = from + (to - from) * i / (count - 1);
        m.positions.push_back(x);
        m.intensities.push_back(measurements::ModelIntensity(shape, placement, screenDistance, truth, x) +
                                scatter(random));
        if (stateUncertainty)
            m.uncertainties.push_back(noise);
    }
    return m;
}

FitRequest Request(Placement placement, double screenDistance, std::vector<double> start, std::vector<bool> free)
{
    return {.placement = placement, .screenDistance = screenDistance, .start = std::move(start), .free = std::move(free)};
}

// The three windows' curves, a wavelength of 0.6328 for the slits, and parameters to try them at.
const diffraction::SingleSlitShape single(0.6328);
const diffraction::DoubleSlitShape twin(0.6328);
const polarization::AnalyserShape analyser;
struct Case {
    const FitShape* shape;
    std::vector<double> parameters;
};

// Every analytic derivative against a central difference, where the curve is smooth.
TEST(FitShapeTest, DerivativesMatchDifferences)
{
    const std::vector<Case> cases = {
        {&single, {6.0}}, {&single, {100.0}}, {&twin, {5.0, 17.0}}, {&analyser, {30.0}}, {&analyser, {120.0}}};
    for (const Case& c : cases) {
        for (const double angle : {-41.0, -3.3, 0.0, 0.7, 12.5, 77.0}) {
            const std::size_t n = c.shape->ParameterCount();
            std::vector<double> byParameter(n), scratch(n);
            double byAngle = 0, ignored = 0;
            c.shape->Value(angle, c.parameters, byAngle, byParameter);
            const double h = 1e-6;
            const double numericByAngle = (c.shape->Value(angle + h, c.parameters, ignored, scratch) -
                                           c.shape->Value(angle - h, c.parameters, ignored, scratch)) /
                                          (2 * h);
            EXPECT_NEAR(byAngle, numericByAngle, 1e-6 * (1 + std::abs(numericByAngle))) << angle;
            for (std::size_t k = 0; k < n; ++k) {
                std::vector<double> up = c.parameters, down = c.parameters;
                up[k] += h;
                down[k] -= h;
                const double numeric = (c.shape->Value(angle, up, ignored, scratch) -
                                        c.shape->Value(angle, down, ignored, scratch)) /
                                       (2 * h);
                EXPECT_NEAR(byParameter[k], numeric, 1e-6 * (1 + std::abs(numeric))) << angle << " parameter " << k;
            }
        }
    }
}

TEST(FitShapeTest, PeaksAtOne)
{
    std::vector<double> scratch(2);
    double ignored = 0;
    EXPECT_DOUBLE_EQ(diffraction::SingleSlitShape(4).Value(0, std::vector<double>{6}, ignored, scratch), 1.0);
    EXPECT_DOUBLE_EQ(diffraction::DoubleSlitShape(3).Value(0, std::vector<double>{5, 12}, ignored, scratch), 1.0);
    // The analyser's curve peaks at θd/2 + 90° while cos θd > 0, at θd/2 once it is below 0.
    const polarization::AnalyserShape analyser;
    EXPECT_NEAR(analyser.Value(110, std::vector<double>{40}, ignored, scratch), 1.0, 1e-12);
    EXPECT_NEAR(analyser.Value(70, std::vector<double>{140}, ignored, scratch), 1.0, 1e-12);
}

// The fit's hot path takes every point at once: the same values as one at a
// time, at 0 and where the quotients give way to the series, over a count
// that fills no vector evenly.
TEST(FitShapeTest, AllPointsAtOnceMatchOnePointAtATime)
{
    const std::vector<Case> cases = {{&single, {6.0}}, {&single, {-40.0}}, {&twin, {5.0, 17.0}}, {&analyser, {30.0}}};
    std::vector<double> angles = {0.0, 1e-7, -1e-6, 4.2e-4, -4.4e-4, 1e-3};
    for (int i = 0; angles.size() < 37; ++i)
        angles.push_back(-80 + 4.3 * i);
    for (const Case& c : cases) {
        const std::size_t n = c.shape->ParameterCount(), m = angles.size();
        std::vector<double> sine, cosine;
        for (const double a : angles) {
            sine.push_back(measurements::Direction(a).sine);
            cosine.push_back(measurements::Direction(a).cosine);
        }
        const measurements::Directions at = c.shape->ReadsDegrees()
                                                ? measurements::Directions{.degrees = angles, .sine = {}, .cosine = {}}
                                                : measurements::Directions{.degrees = {}, .sine = sine, .cosine = cosine};
        std::vector<double> value(m), byAngle(m), byParameter(n * m);
        c.shape->Values(at, c.parameters, {.value = value, .byAngle = byAngle, .byParameter = byParameter});
        for (std::size_t i = 0; i < m; ++i) {
            std::vector<double> one(n);
            double oneByAngle = 0;
            const double v = c.shape->Value(measurements::Direction(angles[i]), c.parameters, oneByAngle, one);
            const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-12 * (1 + std::abs(b)); };
            EXPECT_PRED2(near, value[i], v) << angles[i];
            EXPECT_PRED2(near, byAngle[i], oneByAngle) << angles[i];
            for (std::size_t k = 0; k < n; ++k)
                EXPECT_PRED2(near, byParameter[k * m + i], one[k]) << angles[i] << " parameter " << k;
        }
    }
}

struct Recovery {
    const char* name;
    const FitShape* shape;
    Placement placement;
    double screenDistance;
    std::vector<double> truth;
    std::vector<double> start; // the shape's parameters: a student's nominal values
    double from, to;
};

// Known patterns are recovered within three standard uncertainties, from the
// nominal values a student would type, with the centre and peak from the data.
TEST(FitTest, RecoversKnownPatternsFromNominalValues)
{
    // Millimetres: λ = 632.8 nm, a slit of 0.1 mm, a screen 1 m away.
    static const diffraction::SingleSlitShape single(632.8e-6);
    static const diffraction::DoubleSlitShape twin(632.8e-6);
    static const polarization::AnalyserShape analyser;
    const std::vector<Recovery> cases = {
        {"single slit on a screen", &single, Placement::Position, 1000, {0.1, 80, 3, 0.7}, {0.12}, -25, 25},
        {"double slit on a screen", &twin, Placement::Position, 1000, {0.04, 0.25, 60, 2, -0.3}, {0.045, 0.26}, -20, 20},
        {"double slit by angle", &twin, Placement::Angle, 1, {0.04, 0.25, 60, 2, 0.05}, {0.036, 0.24}, -1.5, 1.5},
        {"analyser by angle", &analyser, Placement::Angle, 1, {35, 1.2, 0.05, 4}, {30}, 0, 360},
    };
    std::mt19937 random(20270103);
    for (const Recovery& c : cases) {
        const Measured m = Simulate(*c.shape, c.placement, c.screenDistance, c.truth, c.from, c.to, 400,
                                    0.01 * c.truth[c.shape->ParameterCount()], random, false);
        const bool slits = c.shape != &analyser;
        const std::vector<double> start = measurements::StartFromPoints(*c.shape, c.start, m.Points(), slits);
        const FitResult r = Fit(*c.shape, m.Points(),
                                Request(c.placement, c.screenDistance, start, std::vector<bool>(c.truth.size(), true)));
        ASSERT_EQ(r.outcome, FitOutcome::Converged) << c.name;
        for (std::size_t k = 0; k < c.truth.size(); ++k) {
            EXPECT_GT(r.uncertainties[k], 0) << c.name << " parameter " << k;
            EXPECT_NEAR(r.values[k], c.truth[k], 3 * r.uncertainties[k]) << c.name << " parameter " << k;
        }
        EXPECT_NEAR(r.reducedChiSquare, 1e-4 * c.truth[c.shape->ParameterCount()] * c.truth[c.shape->ParameterCount()],
                    5e-5 * c.truth[c.shape->ParameterCount()] * c.truth[c.shape->ParameterCount()])
            << c.name;
        EXPECT_GT(r.rSquared, 0.99) << c.name;
        EXPECT_EQ(r.pointsUsed, 400u);
    }
}

// Over many noisy draws about 68 % of the ±1σ intervals hold the true value,
// with stated uncertainties and with the scatter standing in for them.
TEST(FitTest, UncertaintiesAreHonest)
{
    const diffraction::SingleSlitShape single(632.8e-6);
    const std::vector<double> truth = {0.1, 50, 1, 0.3};
    for (const bool stated : {true, false}) {
        std::mt19937 random(stated ? 7 : 11);
        const int draws = 400;
        std::vector<int> held(truth.size(), 0);
        for (int draw = 0; draw < draws; ++draw) {
            const Measured m = Simulate(single, Placement::Position, 1000, truth, -20, 20, 60, 1.5, random, stated);
            const FitResult r = Fit(single, m.Points(),
                                    Request(Placement::Position, 1000, {0.11, 45, 0, 0}, {true, true, true, true}));
            ASSERT_EQ(r.outcome, FitOutcome::Converged);
            for (std::size_t k = 0; k < truth.size(); ++k)
                held[k] += std::abs(r.values[k] - truth[k]) <= r.uncertainties[k];
        }
        // 68.3 % of 400 has a binomial spread of ±2.3 %: 4σ either side.
        for (std::size_t k = 0; k < truth.size(); ++k) {
            const double share = static_cast<double>(held[k]) / draws;
            EXPECT_GT(share, 0.59) << "stated " << stated << " parameter " << k;
            EXPECT_LT(share, 0.78) << "stated " << stated << " parameter " << k;
        }
    }
}

// The points are taken in blocks; their order, and where a block ends, change nothing.
TEST(FitTest, PointsInAnyOrderFitAlike)
{
    const diffraction::DoubleSlitShape twin(632.8e-6);
    const std::vector<double> truth = {0.04, 0.25, 60, 2, -0.3};
    std::mt19937 random(11);
    Measured m = Simulate(twin, Placement::Position, 1000, truth, -20, 20, 2601, 0.6, random, false);
    std::uniform_real_distribution<double> sigma(0.3, 1.2);
    for (std::size_t i = 0; i < m.positions.size(); ++i)
        m.uncertainties.push_back(sigma(random));
    Measured shuffled = m;
    std::vector<std::size_t> order(m.positions.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), random);
    for (std::size_t i = 0; i < order.size(); ++i) {
        shuffled.positions[i] = m.positions[order[i]];
        shuffled.intensities[i] = m.intensities[order[i]];
        shuffled.uncertainties[i] = m.uncertainties[order[i]];
    }
    const std::vector<double> start = measurements::StartFromPoints(twin, std::vector<double>{0.045, 0.26}, m.Points(), true);
    const FitRequest request = Request(Placement::Position, 1000, start, std::vector<bool>(5, true));
    const FitResult a = Fit(twin, m.Points(), request), b = Fit(twin, shuffled.Points(), request);
    ASSERT_EQ(a.outcome, FitOutcome::Converged);
    ASSERT_EQ(b.outcome, FitOutcome::Converged);
    for (std::size_t k = 0; k < truth.size(); ++k) {
        EXPECT_NEAR(a.values[k], b.values[k], 1e-8 * std::abs(a.values[k])) << k;
        EXPECT_NEAR(a.uncertainties[k], b.uncertainties[k], 1e-6 * a.uncertainties[k]) << k;
        EXPECT_NEAR(a.values[k], truth[k], 3 * a.uncertainties[k]) << k;
    }
    EXPECT_NEAR(a.reducedChiSquare, b.reducedChiSquare, 1e-9);
}

TEST(FitTest, HeldParametersKeepTheirValueAndHaveNoUncertainty)
{
    const diffraction::DoubleSlitShape twin(632.8e-6);
    std::mt19937 random(3);
    const std::vector<double> truth = {0.04, 0.25, 60, 2, 0};
    const Measured m = Simulate(twin, Placement::Position, 1000, truth, -20, 20, 300, 0.5, random, true);
    const FitResult r = Fit(twin, m.Points(),
                            Request(Placement::Position, 1000, {0.04, 0.26, 55, 0, 0}, {false, true, true, true, true}));
    ASSERT_EQ(r.outcome, FitOutcome::Converged);
    EXPECT_EQ(r.values[0], 0.04);
    EXPECT_EQ(r.uncertainties[0], 0.0);
    EXPECT_NEAR(r.values[1], 0.25, 3 * r.uncertainties[1]);
}

TEST(FitTest, SaysWhatItCannotDo)
{
    const diffraction::SingleSlitShape single(632.8e-6);
    const std::vector<bool> all(4, true);
    // Four free parameters, four points.
    const std::vector<double> four = {-2, -1, 1, 2}, fourI = {1, 2, 2, 1};
    EXPECT_EQ(Fit(single, {four, fourI, {}}, Request(Placement::Position, 1000, {0.1, 1, 0, 0}, all)).outcome,
              FitOutcome::TooFewPoints);
    // Every point at one place: the peak and the background cannot be told apart.
    const std::vector<double> same(10, 3.0), sameI = {1, 1.1, 0.9, 1, 1.2, 0.8, 1, 1, 1.05, 0.95};
    const FitResult undetermined =
        Fit(single, {same, sameI, {}}, Request(Placement::Position, 1000, {0.1, 1, 0, 0}, all));
    EXPECT_EQ(undetermined.outcome, FitOutcome::Undetermined);
    EXPECT_EQ(undetermined.values, (std::vector<double>{0.1, 1, 0, 0})) << "nothing changes";
    // No screen distance, no free parameter, a start that is no number.
    const std::vector<double> x = {-2, -1, 0, 1, 2, 3}, y = {1, 2, 3, 2, 1, 0};
    EXPECT_EQ(Fit(single, {x, y, {}}, Request(Placement::Position, 0, {0.1, 1, 0, 0}, all)).outcome,
              FitOutcome::BadInput);
    EXPECT_EQ(Fit(single, {x, y, {}}, Request(Placement::Position, 1000, {0.1, 1, 0, 0}, std::vector<bool>(4, false)))
                  .outcome,
              FitOutcome::BadInput);
    EXPECT_EQ(Fit(single, {x, y, {}}, Request(Placement::Position, 1000, {NAN, 1, 0, 0}, all)).outcome,
              FitOutcome::BadInput);
}

// The analyser's zero and the detector's can change places; from the other
// basin the fit still reports the detector at 35°, the analyser's zero near 0.
TEST(FitTest, AnalyserZerosComeBackToTheirPlaces)
{
    const polarization::AnalyserShape analyser;
    std::mt19937 random(9);
    const std::vector<double> truth = {35, 80, 1, 2};
    const Measured m = Simulate(analyser, Placement::Angle, 1, truth, 0, 350, 71, 0.5, random, false);
    for (const double start : {30.0, 150.0}) {
        const FitResult r =
            Fit(analyser, m.Points(), Request(Placement::Angle, 1, {start, 75, 0, 0}, std::vector<bool>(4, true)));
        ASSERT_EQ(r.outcome, FitOutcome::Converged) << start;
        EXPECT_NEAR(r.values[0], 35, 3 * r.uncertainties[0]) << start;
        EXPECT_NEAR(r.values[3], 2, 3 * r.uncertainties[3]) << start;
    }
    // Held, the detector angle stays as given.
    const FitResult held =
        Fit(analyser, m.Points(), Request(Placement::Angle, 1, {35, 75, 0, 0}, {false, true, true, true}));
    ASSERT_EQ(held.outcome, FitOutcome::Converged);
    EXPECT_EQ(held.values[0], 35);
}

// No curve at all: its shape is not decided, however well a flat line fits.
TEST(FitTest, AFlatTableDecidesNoShape)
{
    const polarization::AnalyserShape analyser;
    const std::vector<double> x = {0, 20, 40, 60, 80, 100, 120, 140}, y(8, 3.0);
    const FitResult r = Fit(analyser, {x, y, {}}, Request(Placement::Angle, 1, {30, 1, 0, 0}, std::vector<bool>(4, true)));
    EXPECT_EQ(r.outcome, FitOutcome::Undetermined);
}

// A slit whose first minima lie far outside the points: its width, the peak
// and the floor trade against each other, and the fit says so, as a QR of
// the whole Jacobian does (JᵀJ alone has lost the digits that tell: worked
// from it, these fits converged elsewhere or crept until they gave up).
// Sizes as a screen 1 m away measures them, in mm.
TEST(FitTest, ASlitTheScreenHardlySeesIsUndecidedAtOnce)
{
    const diffraction::SingleSlitShape slit(632.8e-6);
    const struct {
        int count;
        unsigned seed;
    } cases[] = {{300, 2}, {3000, 5}, {30000, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::mt19937 random(c.seed);
        const Measured m = Simulate(slit, Placement::Position, 1000, {0.004, 50, 1, 0}, -1, 1, c.count, 0.5, random, false);
        const FitResult r =
            Fit(slit, m.Points(), Request(Placement::Position, 1000, {0.0048, 45, 0, 0}, std::vector<bool>(4, true)));
        EXPECT_EQ(r.outcome, FitOutcome::Undetermined);
    }
}

TEST(FitTest, NormalisesWidthsAndTheDetectorAngle)
{
    const polarization::AnalyserShape analyser;
    std::vector<double> p = {-30};
    analyser.Normalise(p);
    EXPECT_DOUBLE_EQ(p[0], 150);
    p = {400};
    analyser.Normalise(p);
    EXPECT_DOUBLE_EQ(p[0], 40);
    std::vector<double> widths = {-0.1, -0.3};
    diffraction::DoubleSlitShape(1).Normalise(widths);
    EXPECT_EQ(widths, (std::vector<double>{0.1, 0.3}));
}

} // namespace
