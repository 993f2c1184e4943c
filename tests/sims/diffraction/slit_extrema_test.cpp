// Where the slit formulas put their zeros, orders and highest peak: worked out
// from the slits, never from the sample grid, and never at a range's end
// unless the formula has its zero or peak there.
#include "sims/diffraction/slit_extrema.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "sims/double_slit/double_slit_model.h"

namespace diffraction {
namespace {

double Deg(double sine) { return std::asin(sine) * 180 / std::numbers::pi; }

// Angles of ±sine for each sine, in order.
std::vector<double> Mirrored(std::vector<double> sines)
{
    std::vector<double> angles;
    for (auto it = sines.rbegin(); it != sines.rend(); ++it)
        angles.push_back(-Deg(*it));
    for (const double sine : sines)
        angles.push_back(Deg(sine));
    return angles;
}

struct ExtremaCase {
    const char* name;
    SlitSetup setup;
    AngleRange range;
    std::vector<double> zeros;
    std::vector<long long> orders;
    std::vector<long long> missing;
    std::optional<double> lobeEdge;
    long long ordersInLobe;
};

void ExpectAngles(const std::vector<double>& got, const std::vector<double>& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-4) << what << " " << i;
}

void ExpectOrders(const std::vector<Order>& got, const std::vector<long long>& want, double lambdaOverD,
                  const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].m, want[i]) << what;
        EXPECT_NEAR(got[i].angle, Deg(static_cast<double>(want[i]) * lambdaOverD), 1e-4) << what << " " << i;
    }
}

class SlitExtremaTest : public ::testing::TestWithParam<ExtremaCase> {};

TEST_P(SlitExtremaTest, ZerosOrdersAndTheCentralLobeAreTheFormulas)
{
    const ExtremaCase& c = GetParam();
    const SlitExtrema extrema = FindSlitExtrema(c.setup, c.range);
    EXPECT_FALSE(extrema.tooMany);
    ExpectAngles(extrema.zeros, c.zeros, "zeros");
    const double step = c.setup.separation == 0 ? 0 : c.setup.wavelength / c.setup.separation;
    ExpectOrders(extrema.orders, c.orders, step, "orders");
    ExpectOrders(extrema.missing, c.missing, step, "missing");
    ASSERT_EQ(extrema.lobeEdge.has_value(), c.lobeEdge.has_value());
    if (c.lobeEdge) {
        EXPECT_NEAR(*extrema.lobeEdge, *c.lobeEdge, 1e-4);
    }
    EXPECT_EQ(extrema.ordersInLobe, c.ordersInLobe);
    // Each zero is one of the formula's.
    for (const double zero : extrema.zeros)
        EXPECT_LT(SlitIntensity(c.setup, zero), 1e-9) << zero;
}

INSTANTIATE_TEST_SUITE_P(
    Slits, SlitExtremaTest,
    ::testing::Values(
        // D = 2d: every second order falls on a zero of one slit; the ends at ±80° are no zeros.
        ExtremaCase{"double slit defaults", {5, 10, 3}, {-80, 80},
                    Mirrored({0.15, 0.45, 0.6, 0.75}), {-3, -1, 0, 1, 3}, {-2, 2}, Deg(0.6), 3},
        ExtremaCase{"D/d = 2.4: nothing missing in view", {5, 12, 3}, {-80, 80},
                    Mirrored({0.125, 0.375, 0.6, 0.625, 0.875}), {-3, -2, -1, 0, 1, 2, 3}, {}, Deg(0.6), 5},
        // An interference zero and a zero of one slit coincide at 30°; the ends at ±90° are real zeros.
        ExtremaCase{"D/d = 1.5 over the half plane", {2, 3, 1}, {-90, 90},
                    Mirrored({1.0 / 6, 0.5, 5.0 / 6, 1.0}), {-2, -1, 0, 1, 2}, {-3, 3}, 30.0, 3},
        ExtremaCase{"the range ends inside lobes", {5, 10, 3}, {-30, 30}, Mirrored({0.15, 0.45}), {-1, 0, 1}, {},
                    Deg(0.6), 3},
        ExtremaCase{"a range beside zero", {5, 10, 3}, {20, 50}, {Deg(0.45), Deg(0.6), Deg(0.75)}, {}, {2},
                    Deg(0.6), 3},
        // Typed in single precision, 0.3 is not three times 0.1, yet the third order is missing.
        ExtremaCase{"single-precision slits", {0.1f, 0.3f, 0.05f}, {-80, 80},
                    Mirrored({1.0 / 12, 0.25, 5.0 / 12, 0.5, 7.0 / 12, 0.75, 11.0 / 12}),
                    {-5, -4, -2, -1, 0, 1, 2, 4, 5}, {-3, 3}, 30.0, 5},
        ExtremaCase{"one slit", {6, 0, 4}, {-60, 60}, Mirrored({2.0 / 3}), {}, {}, Deg(2.0 / 3), 0},
        ExtremaCase{"one slit as wide as the wavelength", {4, 0, 4}, {-90, 90}, {-90, 90}, {}, {}, std::nullopt, 0},
        ExtremaCase{"narrower than the wavelength: one lobe over all", {2, 5, 3}, {-80, 80},
                    Mirrored({0.3, 0.9}), {-1, 0, 1}, {}, std::nullopt, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SlitExtremaTest, TooManyToListIsSaidSoInsteadOfListed)
{
    const SlitExtrema extrema = FindSlitExtrema({1, 1e6, 1}, {-80, 80});
    EXPECT_TRUE(extrema.tooMany);
    EXPECT_TRUE(extrema.zeros.empty());
    EXPECT_TRUE(extrema.orders.empty());
}

struct PeakCase {
    const char* name;
    SlitSetup setup;
    AngleRange range;
    bool peaks; // the range shows a peak away from its ends
};

class SlitPeakTest : public ::testing::TestWithParam<PeakCase> {};

TEST_P(SlitPeakTest, IsTheFormulasHighestInsideTheRangeNeverAnEnd)
{
    const PeakCase& c = GetParam();
    const double_slit::Slits slits{static_cast<float>(c.setup.width), static_cast<float>(c.setup.separation),
                                   static_cast<float>(c.setup.wavelength)};
    const Pattern pattern = double_slit::ComputePattern(c.range, slits);
    const std::optional<Peak> peak = HighestPeak(c.setup, pattern);
    ASSERT_EQ(peak.has_value(), c.peaks);
    if (!peak)
        return;
    // A scan far finer than the samples finds the same highest point, away from the ends.
    double best = c.range.min;
    for (int i = 0; i <= 2000000; ++i) {
        const double angle = c.range.min + (c.range.max - c.range.min) * i / 2000000.0;
        if (SlitIntensity(c.setup, angle) > SlitIntensity(c.setup, best))
            best = angle;
    }
    EXPECT_NEAR(peak->angle, best, 1e-3);
    EXPECT_NEAR(peak->intensity, SlitIntensity(c.setup, best), 1e-9);
    EXPECT_GT(peak->angle, c.range.min + 1e-3);
    EXPECT_LT(peak->angle, c.range.max - 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SlitPeakTest,
    ::testing::Values(PeakCase{"the central peak", {5, 10, 3}, {-80, 80}, true},
                      // The first side lobe of one slit peaks where tan b = b, at 72.5°.
                      PeakCase{"a side lobe of one slit", {6, 0, 4}, {45, 80}, true},
                      PeakCase{"an order of two slits, pulled by the envelope", {5, 10, 3}, {5, 80}, true},
                      // Falling from 10° to the zero at 41.8° and rising to 60°: both ends are cut.
                      PeakCase{"every lobe cut by the range", {6, 0, 4}, {10, 60}, false},
                      PeakCase{"a range between an order and a zero", {5, 10, 3}, {18, 26}, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SlitPeakTest, ASideLobePeaksWhereTanBIsBEvenWhereACutEndStandsHigher)
{
    // From 30° the central lobe falls to its zero at 41.8°; that end is higher than the side lobe.
    const SlitSetup setup{6, 0, 4};
    const Pattern pattern = double_slit::ComputePattern({30, 80}, {6, 0, 4});
    const std::optional<Peak> peak = HighestPeak(setup, pattern);
    ASSERT_TRUE(peak);
    const double b = 4.493409457909064; // the first positive root of tan b = b
    EXPECT_NEAR(peak->angle, Deg(b * 4 / (std::numbers::pi * 6)), 1e-6);
    EXPECT_NEAR(peak->intensity, std::pow(std::sin(b) / b, 2), 1e-12);
    EXPECT_GT(SlitIntensity(setup, 30), peak->intensity);
}

TEST(SlitPeakTest, AtZeroDegreesTheCentralPeakIsOne)
{
    const Pattern pattern = double_slit::ComputePattern({0, 80}, {5, 10, 3});
    const std::optional<Peak> peak = HighestPeak({5, 10, 3}, pattern);
    ASSERT_TRUE(peak);
    EXPECT_EQ(peak->angle, 0.0);
    EXPECT_EQ(peak->intensity, 1.0);
}

} // namespace
} // namespace diffraction
