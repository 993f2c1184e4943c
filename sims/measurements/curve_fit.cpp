#include "sims/measurements/curve_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <Eigen/Dense>
#include <unsupported/Eigen/LevenbergMarquardt>

#include "sims/measurements/point_loops.h"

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

// Every point's direction from the slit at a centre, and the derivative of
// its angle by the centre.
struct PointDirections {
    std::vector<double> degrees, sine, cosine, byCentre;
};

VELORIN_POINT_LOOP void OnScreenSines(const double* x, std::size_t m, double centre, double screen, double* sine,
                                      double* cosine, double* byCentre)
{
    const double perScreen = 1 / screen, byCentreScale = -kDegreesPerRadian / screen;
    VELORIN_EACH_POINT
    for (std::size_t i = 0; i < m; ++i) {
        const double u = (x[i] - centre) * perScreen;
        const double r = 1 / std::sqrt(1 + u * u);
        sine[i] = u * r;
        cosine[i] = r;
        byCentre[i] = byCentreScale * r * r;
    }
}

VELORIN_POINT_LOOP void OnScreenDegrees(const double* x, std::size_t m, double centre, double screen, double* degrees,
                                        double* byCentre)
{
    VELORIN_EACH_POINT
    for (std::size_t i = 0; i < m; ++i) {
        const double u = (x[i] - centre) / screen;
        degrees[i] = std::atan(u) * kDegreesPerRadian;
        byCentre[i] = -kDegreesPerRadian / (screen * (1 + u * u));
    }
}

VELORIN_POINT_LOOP void AngleSines(const double* x, std::size_t m, double centre, double* sine, double* cosine)
{
    VELORIN_EACH_POINT
    for (std::size_t i = 0; i < m; ++i) {
        const double a = (x[i] - centre) / kDegreesPerRadian;
        sine[i] = std::sin(a);
        cosine[i] = std::cos(a);
    }
}

// What a column of the Jacobian is the derivative by.
enum class Column { Shape, Peak, Background, Centre };

// The weighted residuals (y - model) w, and one column of their Jacobian.
VELORIN_POINT_LOOP void WeightedResiduals(const double* y, const double* w, const double* value, std::size_t m,
                                          double peak, double background, double* r)
{
    VELORIN_EACH_POINT
    for (std::size_t i = 0; i < m; ++i)
        r[i] = (y[i] - (peak * value[i] + background)) * w[i];
}

VELORIN_POINT_LOOP void JacobianColumn(Column kind, const double* w, const double* value, const double* byShape,
                                       const double* byAngle, const double* byCentre, std::size_t m, double peak,
                                       double* out)
{
    switch (kind) {
    case Column::Shape:
        VELORIN_EACH_POINT
        for (std::size_t i = 0; i < m; ++i)
            out[i] = -peak * byShape[i] * w[i];
        break;
    case Column::Peak:
        VELORIN_EACH_POINT
        for (std::size_t i = 0; i < m; ++i)
            out[i] = -value[i] * w[i];
        break;
    case Column::Background:
        VELORIN_EACH_POINT
        for (std::size_t i = 0; i < m; ++i)
            out[i] = -w[i];
        break;
    case Column::Centre:
        VELORIN_EACH_POINT
        for (std::size_t i = 0; i < m; ++i)
            out[i] = -peak * byAngle[i] * byCentre[i] * w[i];
        break;
    }
}

// Four sums side by side, so that the additions need not wait for each other.
VELORIN_POINT_LOOP double Dot(const double* a, const double* b, std::size_t m)
{
    const std::size_t quarter = m / 4;
    const double *a1 = a + quarter, *a2 = a1 + quarter, *a3 = a2 + quarter;
    const double *b1 = b + quarter, *b2 = b1 + quarter, *b3 = b2 + quarter;
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    _Pragma("omp simd reduction(+ : s0, s1, s2, s3)") for (std::size_t i = 0; i < quarter; ++i)
    {
        s0 += a[i] * b[i];
        s1 += a1[i] * b1[i];
        s2 += a2[i] * b2[i];
        s3 += a3[i] * b3[i];
    }
    for (std::size_t i = 4 * quarter; i < m; ++i)
        s0 += a[i] * b[i];
    return (s0 + s1) + (s2 + s3);
}

// The weighted residuals over the free parameters, for Eigen's minimiser,
// which sees them through the normal equations: with JᵀJ = RᵀR, the n rows of
// R and n + 1 values, the first n R⁻ᵀJᵀr and the last the rest of |r|, stand
// for the m points. The minimiser reads the Jacobian and residuals only
// through JᵀJ, Jᵀr and |r|, so its steps are those of the full problem, at a
// cost that does not grow with the points.
struct Residuals : Eigen::DenseFunctor<double> {
    static constexpr std::size_t kBlock = 1024;
    const FitShape& shape;
    const FitPoints& points;
    const FitRequest& request;
    ExtraParameters extra;
    std::vector<std::size_t> freeIndex; // the full vector's index of each free parameter
    mutable std::vector<double> weights; // the block's 1/σ, or 1 without uncertainties
    mutable std::vector<double> full;
    mutable PointDirections directions;
    mutable std::vector<double> value, byAngle, byParameter, residual, columns;
    // The sums at the point last evaluated: the minimiser asks for the
    // Jacobian at the point it has just accepted, nearly always the last one tried.
    mutable InputType evaluatedAt;
    mutable Eigen::MatrixXd gram, root;
    mutable Eigen::VectorXd gradient, compressed;
    mutable double squares = 0;
    // The QR's way: R of [J r] so far, (n + 1) × (n + 1), while it is taken.
    mutable bool stacked_ = false;
    mutable Eigen::MatrixXd triangle_;

    Residuals(const FitShape& s, const FitPoints& p, const FitRequest& r, std::vector<std::size_t> freeIndices)
        : DenseFunctor<double>(static_cast<int>(freeIndices.size()), static_cast<int>(freeIndices.size() + 1)),
          shape(s), points(p), request(r), extra(ExtraIndices(s)), freeIndex(std::move(freeIndices)), full(r.start)
    {
        weights.assign(kBlock, 1.0);
        for (auto* v : {&directions.degrees, &directions.sine, &directions.cosine, &directions.byCentre, &value,
                        &byAngle, &residual})
            v->resize(kBlock);
        byParameter.resize(kBlock * s.ParameterCount());
        columns.resize(kBlock * freeIndex.size());
    }

    void Place(const InputType& x) const
    {
        for (std::size_t k = 0; k < freeIndex.size(); ++k)
            full[freeIndex[k]] = x[static_cast<Eigen::Index>(k)];
    }

    double Weight(std::size_t i) const { return points.uncertainties.empty() ? 1.0 : 1.0 / points.uncertainties[i]; }

    // The residuals, the Jacobian's columns and their sums at x.
    void Evaluate(const InputType& x) const
    {
        Place(x);
        const std::size_t m = points.positions.size();
        const auto cols = static_cast<Eigen::Index>(freeIndex.size());
        gram.setZero(cols, cols);
        gradient.setZero(cols);
        squares = 0;
        stacked_ = false;
        for (std::size_t from = 0; from < m; from += kBlock)
            EvaluateBlock(from, std::min(kBlock, m - from));
        gram.triangularView<Eigen::StrictlyUpper>() = gram.transpose();
        if (!Compress()) {
            // Nearly singular: JᵀJ has lost the digits of the weakest
            // direction, a QR of J keeps them. Block by block, R of [J r]
            // stacked on the next block's rows; its last column holds Qᵀr.
            stacked_ = true;
            triangle_.setZero(cols + 1, cols + 1);
            for (std::size_t from = 0; from < m; from += kBlock)
                EvaluateBlock(from, std::min(kBlock, m - from));
            root = triangle_.topLeftCorner(cols, cols);
            compressed.head(cols) = triangle_.col(cols).head(cols);
            compressed[cols] = std::abs(triangle_(cols, cols));
            gram = root.transpose() * root; // the covariance is worked out from these digits too
            gradient = root.transpose() * compressed.head(cols);
        }
        evaluatedAt = x;
    }

    // The points from `from` on, a block at a time so that every array of the
    // working stays in the nearest caches, added to the sums.
    void EvaluateBlock(std::size_t from, std::size_t count) const
    {
        const std::size_t n = shape.ParameterCount();
        const double peak = full[extra.peak], background = full[extra.background], centre = full[extra.centre];
        const double* positions = points.positions.data() + from;
        if (!points.uncertainties.empty())
            for (std::size_t i = 0; i < count; ++i)
                weights[i] = 1 / points.uncertainties[from + i];
        const double* w = weights.data();
        PointDirections& d = directions;
        const bool readsDegrees = shape.ReadsDegrees();
        if (request.placement == Placement::Position) {
            if (readsDegrees)
                OnScreenDegrees(positions, count, centre, request.screenDistance, d.degrees.data(),
                                d.byCentre.data());
            else
                OnScreenSines(positions, count, centre, request.screenDistance, d.sine.data(), d.cosine.data(),
                              d.byCentre.data());
        } else {
            if (readsDegrees)
                for (std::size_t i = 0; i < count; ++i)
                    d.degrees[i] = positions[i] - centre;
            else
                AngleSines(positions, count, centre, d.sine.data(), d.cosine.data());
            std::fill_n(d.byCentre.begin(), count, -1.0);
        }
        const auto first = [count](const std::vector<double>& v) { return std::span<const double>(v.data(), count); };
        const Directions at = readsDegrees ? Directions{.degrees = first(d.degrees), .sine = {}, .cosine = {}}
                                           : Directions{.degrees = {}, .sine = first(d.sine), .cosine = first(d.cosine)};
        shape.Values(at, std::span<const double>(full.data(), n),
                     ShapeValues{.value = std::span<double>(value.data(), count),
                                 .byAngle = std::span<double>(byAngle.data(), count),
                                 .byParameter = std::span<double>(byParameter.data(), n * count)});
        WeightedResiduals(points.intensities.data() + from, w, value.data(), count, peak, background,
                          residual.data());
        for (std::size_t k = 0; k < freeIndex.size(); ++k) {
            const std::size_t p = freeIndex[k];
            const Column kind = p < n                  ? Column::Shape
                                : p == extra.peak      ? Column::Peak
                                : p == extra.background ? Column::Background
                                                        : Column::Centre;
            JacobianColumn(kind, w, value.data(), byParameter.data() + (p < n ? p * count : 0), byAngle.data(),
                           d.byCentre.data(), count, peak, columns.data() + k * count);
        }
        if (stacked_) {
            const auto rows = static_cast<Eigen::Index>(count), cols = static_cast<Eigen::Index>(freeIndex.size());
            Eigen::MatrixXd stack(cols + 1 + rows, cols + 1);
            stack.topRows(cols + 1) = triangle_;
            stack.bottomLeftCorner(rows, cols) = Eigen::Map<const Eigen::MatrixXd>(columns.data(), rows, cols);
            stack.bottomRightCorner(rows, 1) = Eigen::Map<const Eigen::VectorXd>(residual.data(), rows);
            const Eigen::HouseholderQR<Eigen::MatrixXd> qr(stack);
            triangle_ = qr.matrixQR().topRows(cols + 1).triangularView<Eigen::Upper>();
            return;
        }
        // JᵀJ, Jᵀr and |r|², as the vector units add them up.
        for (std::size_t j = 0; j < freeIndex.size(); ++j) {
            const double* column = columns.data() + j * count;
            for (std::size_t k = 0; k <= j; ++k)
                gram(static_cast<Eigen::Index>(j), static_cast<Eigen::Index>(k)) +=
                    Dot(column, columns.data() + k * count, count);
            gradient[static_cast<Eigen::Index>(j)] += Dot(column, residual.data(), count);
        }
        squares += Dot(residual.data(), residual.data(), count);
    }

    // R and the n + 1 values from JᵀJ, Jᵀr and |r|²: R = Λ^½ Vᵀ S, where
    // S V Λ Vᵀ S is JᵀJ with its columns scaled to unit length, so that no
    // unit decides which directions count as none. False where JᵀJ is too
    // near singular to hold the weakest direction's digits.
    bool Compress() const
    {
        const Eigen::Index n = gram.rows();
        root.setZero(n, n);
        compressed.setZero(n + 1);
        compressed[n] = std::sqrt(squares);
        // Sums past the doubles' range: a point the minimiser must step back from.
        if (!gram.allFinite() || !gradient.allFinite() || !std::isfinite(squares)) {
            compressed[n] = std::numeric_limits<double>::infinity();
            return true;
        }
        Eigen::VectorXd scale = gram.diagonal().cwiseSqrt();
        for (Eigen::Index k = 0; k < n; ++k)
            if (!(scale[k] > 0))
                scale[k] = 1;
        const Eigen::MatrixXd scaled = scale.cwiseInverse().asDiagonal() * gram * scale.cwiseInverse().asDiagonal();
        const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(scaled);
        const Eigen::VectorXd lambda = eigen.eigenvalues();
        // A condition of J beyond 1e5 (its square beyond 1e10): the QR's way.
        if (eigen.info() != Eigen::Success || !(lambda[0] > 1e-10 * lambda[n - 1]))
            return false;
        const Eigen::VectorXd projected = eigen.eigenvectors().transpose() * scale.cwiseInverse().asDiagonal() * gradient;
        double explained = 0;
        for (Eigen::Index k = 0; k < n; ++k) {
            const double root2 = std::sqrt(lambda[k]);
            root.row(k) = root2 * eigen.eigenvectors().col(k).transpose() * scale.asDiagonal();
            compressed[k] = projected[k] / root2;
            explained += compressed[k] * compressed[k];
        }
        compressed[n] = std::sqrt(std::max(0.0, squares - explained));
        return true;
    }

    bool EvaluatedAt(const InputType& x) const { return evaluatedAt.size() == x.size() && evaluatedAt == x; }

    int operator()(const InputType& x, ValueType& values) const
    {
        Evaluate(x);
        values = compressed;
        return 0;
    }
    int df(const InputType& x, JacobianType& jacobian) const
    {
        if (!EvaluatedAt(x))
            Evaluate(x);
        jacobian.setZero(root.rows() + 1, root.cols());
        jacobian.topRows(root.rows()) = root;
        return 0;
    }
};

bool Finite(std::span<const double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

VELORIN_POINT_LOOP void SinesAndCosines(const double* x, std::size_t m, double factor, double* sine, double* cosine)
{
    VELORIN_EACH_POINT
    for (std::size_t i = 0; i < m; ++i) {
        sine[i] = std::sin(factor * x[i]);
        cosine[i] = std::cos(factor * x[i]);
    }
}

void FitShape::Values(const Directions& at, std::span<const double> parameters, const ShapeValues& out) const
{
    const bool degrees = ReadsDegrees();
    const std::size_t m = at.size(), n = ParameterCount();
    std::vector<double> byParameter(n);
    for (std::size_t i = 0; i < m; ++i) {
        const Direction d = degrees ? Direction(at.degrees[i], 0, 0) : Direction(0, at.sine[i], at.cosine[i]);
        out.value[i] = Value(d, parameters, out.byAngle[i], byParameter);
        for (std::size_t k = 0; k < n; ++k)
            out.byParameter[k * m + i] = byParameter[k];
    }
}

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
    if (!residuals.EvaluatedAt(x))
        residuals.Evaluate(x);
    const Eigen::VectorXd norms = residuals.gram.diagonal().cwiseSqrt();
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
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(norms.cwiseInverse().asDiagonal() * residuals.gram *
                                                               norms.cwiseInverse().asDiagonal());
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

    const double chiSquare = residuals.squares;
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
