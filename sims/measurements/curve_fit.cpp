#include "sims/measurements/curve_fit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <Eigen/Dense>
#include <unsupported/Eigen/LevenbergMarquardt>

namespace measurements {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Where a point is seen from, and the derivative of its angle by the centre.
struct PointAngle {
    Direction at;
    double byCentre;
};

PointAngle AngleAt(Placement placement, double screenDistance, double centre, double position, bool degrees)
{
    if (placement == Placement::Angle) {
        const double a = position - centre;
        return {degrees ? Direction(a, 0, 0) : Direction(a), -1.0};
    }
    const double u = (position - centre) / screenDistance;
    const double r = 1 / std::sqrt(1 + u * u);
    return {Direction(degrees ? std::atan(u) * kDegreesPerRadian : 0, u * r, r),
            -kDegreesPerRadian / (screenDistance * (1 + u * u))};
}

// Weighted residuals (y - model) / sigma over the free parameters, for Eigen's minimiser.
struct Residuals : Eigen::DenseFunctor<double> {
    const FitShape& shape;
    const FitPoints& points;
    const FitRequest& request;
    ExtraParameters extra;
    std::vector<std::size_t> freeIndex; // the full vector's index of each free parameter
    mutable std::vector<double> full;
    mutable std::vector<double> byParameter;
    mutable std::vector<double> derivative;
    // The Jacobian worked out with the last residuals: the minimiser asks for
    // it at the point it has just accepted, nearly always the last one tried.
    mutable InputType cachedAt;
    mutable JacobianType cachedJacobian;

    Residuals(const FitShape& s, const FitPoints& p, const FitRequest& r, std::vector<std::size_t> freeIndices)
        : DenseFunctor<double>(static_cast<int>(freeIndices.size()), static_cast<int>(p.positions.size())), shape(s),
          points(p), request(r), extra(ExtraIndices(s)), freeIndex(std::move(freeIndices)), full(r.start),
          byParameter(s.ParameterCount()), derivative(r.start.size())
    {
    }

    void Place(const InputType& x) const
    {
        for (std::size_t k = 0; k < freeIndex.size(); ++k)
            full[freeIndex[k]] = x[static_cast<Eigen::Index>(k)];
    }

    double Weight(std::size_t i) const { return points.uncertainties.empty() ? 1.0 : 1.0 / points.uncertainties[i]; }

    // Fills the residuals and, when `jacobian` is given, their derivatives.
    void Evaluate(const InputType& x, ValueType* residuals, JacobianType* jacobian) const
    {
        Place(x);
        const std::size_t n = shape.ParameterCount();
        const std::span<const double> physical(full.data(), n);
        const double peak = full[extra.peak], background = full[extra.background], centre = full[extra.centre];
        const bool readsDegrees = shape.ReadsDegrees();
        for (std::size_t i = 0; i < points.positions.size(); ++i) {
            const PointAngle a =
                AngleAt(request.placement, request.screenDistance, centre, points.positions[i], readsDegrees);
            double byAngle = 0;
            const double s = shape.Value(a.at, physical, byAngle, byParameter);
            const double w = Weight(i);
            const auto row = static_cast<Eigen::Index>(i);
            if (residuals)
                (*residuals)[row] = (points.intensities[i] - (peak * s + background)) * w;
            if (!jacobian)
                continue;
            for (std::size_t k = 0; k < n; ++k)
                derivative[k] = peak * byParameter[k];
            derivative[extra.peak] = s;
            derivative[extra.background] = 1;
            derivative[extra.centre] = peak * byAngle * a.byCentre;
            for (std::size_t k = 0; k < freeIndex.size(); ++k)
                (*jacobian)(row, static_cast<Eigen::Index>(k)) = -derivative[freeIndex[k]] * w;
        }
    }

    int operator()(const InputType& x, ValueType& residuals) const
    {
        cachedJacobian.resize(values(), inputs());
        Evaluate(x, &residuals, &cachedJacobian);
        cachedAt = x;
        return 0;
    }
    int df(const InputType& x, JacobianType& jacobian) const
    {
        if (cachedAt.size() == x.size() && cachedAt == x)
            jacobian = cachedJacobian;
        else
            Evaluate(x, nullptr, &jacobian);
        return 0;
    }
};

bool Finite(std::span<const double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

ExtraParameters ExtraIndices(const FitShape& shape)
{
    const std::size_t n = shape.ParameterCount();
    return {.peak = n, .background = n + 1, .centre = n + 2};
}

Direction::Direction(double degrees)
    : degrees(degrees), sine(std::sin(degrees / kDegreesPerRadian)), cosine(std::cos(degrees / kDegreesPerRadian))
{
}

double AngleOf(Placement placement, double screenDistance, double centre, double position)
{
    return AngleAt(placement, screenDistance, centre, position, true).at.degrees;
}

double ModelIntensity(const FitShape& shape, Placement placement, double screenDistance,
                      std::span<const double> parameters, double position)
{
    const ExtraParameters extra = ExtraIndices(shape);
    std::vector<double> byParameter(shape.ParameterCount());
    double byAngle = 0;
    const PointAngle a = AngleAt(placement, screenDistance, parameters[extra.centre], position, shape.ReadsDegrees());
    const double s = shape.Value(a.at, parameters.first(shape.ParameterCount()), byAngle, byParameter);
    return parameters[extra.peak] * s + parameters[extra.background];
}

std::vector<double> StartFromPoints(const FitShape& shape, std::span<const double> shapeStart, const FitPoints& points,
                                    bool centreFromData, double centre)
{
    std::vector<double> start(shapeStart.begin(), shapeStart.end());
    start.resize(shape.ParameterCount() + 3);
    const ExtraParameters extra = ExtraIndices(shape);
    double low = 0, high = 0;
    if (!points.intensities.empty()) {
        const auto [lo, hi] = std::minmax_element(points.intensities.begin(), points.intensities.end());
        low = *lo;
        high = *hi;
    }
    start[extra.background] = low;
    start[extra.peak] = high > low ? high - low : 1;
    if (centreFromData) {
        // Weighted by the height above the floor, squared, so the central peak
        // leads; as a share of the span, so that no square overflows.
        double sum = 0, weighted = 0;
        const double span = high > low ? high - low : 1;
        for (std::size_t i = 0; i < points.positions.size() && i < points.intensities.size(); ++i) {
            const double h = (points.intensities[i] - low) / span;
            sum += h * h;
            weighted += h * h * points.positions[i];
        }
        centre = sum > 0 ? weighted / sum : 0;
    }
    start[extra.centre] = centre;
    return start;
}

FitResult Fit(const FitShape& shape, const FitPoints& points, const FitRequest& request)
{
    FitResult result;
    const std::size_t total = shape.ParameterCount() + 3;
    result.values = request.start;
    result.uncertainties.assign(total, 0.0);
    result.free = request.free;
    if (request.start.size() != total || request.free.size() != total || !Finite(request.start) ||
        points.positions.size() != points.intensities.size() ||
        (!points.uncertainties.empty() && points.uncertainties.size() != points.positions.size()) ||
        (request.placement == Placement::Position && !(request.screenDistance > 0)) ||
        !std::isfinite(request.screenDistance))
        return result;
    std::vector<std::size_t> freeIndex;
    for (std::size_t k = 0; k < total; ++k)
        if (request.free[k])
            freeIndex.push_back(k);
    if (freeIndex.empty())
        return result;
    result.pointsUsed = points.positions.size();
    if (result.pointsUsed <= freeIndex.size()) {
        result.outcome = FitOutcome::TooFewPoints;
        return result;
    }

    Residuals residuals(shape, points, request, freeIndex);
    Eigen::VectorXd x(static_cast<Eigen::Index>(freeIndex.size()));
    for (std::size_t k = 0; k < freeIndex.size(); ++k)
        x[static_cast<Eigen::Index>(k)] = request.start[freeIndex[k]];
    Eigen::LevenbergMarquardt<Residuals> minimiser(residuals);
    minimiser.setMaxfev(static_cast<Eigen::Index>(200 * (freeIndex.size() + 1)));
    minimiser.setXtol(1e-12);
    minimiser.setFtol(1e-12);
    const Eigen::LevenbergMarquardtSpace::Status status = minimiser.minimize(x);
    using Eigen::LevenbergMarquardtSpace::Status;
    const bool converged = status == Status::RelativeReductionTooSmall || status == Status::RelativeErrorTooSmall ||
                           status == Status::RelativeErrorAndReductionTooSmall || status == Status::CosinusTooSmall ||
                           status == Status::FtolTooSmall || status == Status::XtolTooSmall ||
                           status == Status::GtolTooSmall;
    if (!converged || !x.allFinite()) {
        result.outcome = FitOutcome::NotConverged;
        return result;
    }
    result.iterations = static_cast<int>(minimiser.iterations());
    // The uncertainties belong to the parameters as reported: choose them first.
    residuals.Place(x);
    shape.ChooseEquivalent(residuals.full, request.free);
    for (std::size_t k = 0; k < freeIndex.size(); ++k)
        x[static_cast<Eigen::Index>(k)] = residuals.full[freeIndex[k]];

    // The covariance from the Jacobian at the minimum, its columns scaled to
    // unit length so that the test for a singular matrix does not depend on units.
    const auto m = static_cast<Eigen::Index>(result.pointsUsed);
    const auto n = static_cast<Eigen::Index>(freeIndex.size());
    Eigen::VectorXd r(m);
    Eigen::MatrixXd jacobian(m, n);
    residuals.Evaluate(x, &r, &jacobian);
    const Eigen::VectorXd norms = jacobian.colwise().norm().transpose();
    if (!(norms.array() > 0).all() || !norms.allFinite()) {
        Eigen::Index k = 0;
        norms.minCoeff(&k);
        result.outcome = FitOutcome::Undetermined;
        result.undetermined = freeIndex[static_cast<std::size_t>(k)];
        return result;
    }
    // A curve of no height decides none of its shape (every other column then
    // vanishes with it, which the scaling below would hide).
    const ExtraParameters extra = ExtraIndices(shape);
    double largest = 0;
    for (const double y : points.intensities)
        largest = std::max(largest, std::abs(y));
    residuals.Place(x);
    if (request.free[extra.peak] && !(std::abs(residuals.full[extra.peak]) > 1e-9 * largest)) {
        result.outcome = FitOutcome::Undetermined;
        result.undetermined = extra.peak;
        return result;
    }
    const Eigen::MatrixXd scaled = jacobian * norms.cwiseInverse().asDiagonal();
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(scaled.transpose() * scaled);
    const Eigen::VectorXd lambda = eigen.eigenvalues(); // ascending
    if (eigen.info() != Eigen::Success || !(lambda[0] > 1e-12 * lambda[n - 1])) {
        Eigen::Index k = 0;
        eigen.eigenvectors().col(0).cwiseAbs().maxCoeff(&k);
        result.outcome = FitOutcome::Undetermined;
        result.undetermined = freeIndex[static_cast<std::size_t>(k)];
        return result;
    }
    const Eigen::MatrixXd inverse = eigen.eigenvectors() * lambda.cwiseInverse().asDiagonal() *
                                    eigen.eigenvectors().transpose();
    const Eigen::MatrixXd covariance = norms.cwiseInverse().asDiagonal() * inverse * norms.cwiseInverse().asDiagonal();

    const double chiSquare = r.squaredNorm();
    const double dof = static_cast<double>(m - n);
    result.reducedChiSquare = chiSquare / dof;
    // Without stated uncertainties the scatter about the curve stands for them.
    const double scale = points.uncertainties.empty() ? result.reducedChiSquare : 1.0;

    residuals.Place(x);
    result.values = residuals.full;
    for (Eigen::Index k = 0; k < n; ++k)
        result.uncertainties[freeIndex[static_cast<std::size_t>(k)]] = std::sqrt(covariance(k, k) * scale);
    shape.Normalise(std::span<double>(result.values).first(shape.ParameterCount()));

    // R² against the weighted mean.
    double sumW = 0, sumWY = 0;
    for (std::size_t i = 0; i < result.pointsUsed; ++i) {
        const double w = residuals.Weight(i) * residuals.Weight(i);
        sumW += w;
        sumWY += w * points.intensities[i];
    }
    const double mean = sumWY / sumW;
    double total2 = 0;
    for (std::size_t i = 0; i < result.pointsUsed; ++i) {
        const double d = (points.intensities[i] - mean) * residuals.Weight(i);
        total2 += d * d;
    }
    result.rSquared = total2 > 0 ? 1 - chiSquare / total2 : 0;
    result.outcome = FitOutcome::Converged;
    return result;
}

} // namespace measurements
