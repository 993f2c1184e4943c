/*
 * Checks how the client size becomes three stacked wave panels, and how a frame of samples becomes
 * pixels inside one of them. The geometry test compares ComputePanelLayout with hand-worked
 * tables. The pixel tests put an AnimationState on the heap, start it, hand it with a panel
 * rectangle to PanelPoints, and read back a shared list of columns plus rows for the previous and
 * the current frame. The expected rows run from amplitude -2 at the panel's bottom to +2 at its
 * top.
 */
#include "sims/standing_waves/standing_waves_layout.h"

#include <gtest/gtest.h>

#include <memory>

namespace sw = standing_waves;

namespace {

// The state is too large for the stack.
std::unique_ptr<sw::AnimationState> Started(float wavelength)
{
    auto s = std::make_unique<sw::AnimationState>();
    s->Start(wavelength);
    return s;
}

// ---------------------------------------------------------------------------
// Panel geometry

TEST(StandingWavesLayout, PanelsBoxesAndClearing)
{
    struct Case {
        sw::WindowMetrics metrics;
        int h, left, right;
        int tops[3], bottoms[3];
        RectLTRB boxes[3];
        int clearLeft;
    };
    // The rows hang together by fixed distances. In the first, 32 + 161 + 20 gives clearLeft 213,
    // and (553 - 270) / 3 gives height 94; the panels then start at 45 and repeat every 94 + 90
    // rows. A box reaches 40 rows above and below its panel, but the last one gives up the status
    // bar's height at the bottom: 507 + 40 - 19 is 528.
    const Case cases[] = {
        // The window as designed.
        {{.clientWidth = 804, .clientHeight = 553, .exitButtonLeft = 32, .exitButtonWidth = 161, .statusBarHeight = 19},
         94, 298, 729, {45, 229, 413}, {139, 323, 507},
         {{218, 5, 789, 179}, {218, 189, 789, 363}, {218, 373, 789, 528}}, 213},
        // Enlarged; 430 / 3 drops the remainder.
        {{.clientWidth = 1000, .clientHeight = 700, .exitButtonLeft = 32, .exitButtonWidth = 161, .statusBarHeight = 19},
         143, 298, 925, {45, 278, 511}, {188, 421, 654},
         {{218, 5, 985, 228}, {218, 238, 985, 461}, {218, 471, 985, 675}}, 213},
        // A negative height truncates toward zero (-5 / 3 is -1, not -2).
        {{.clientWidth = 700, .clientHeight = 265, .exitButtonLeft = 10, .exitButtonWidth = 100, .statusBarHeight = 25},
         -1, 215, 625, {45, 134, 223}, {44, 133, 222},
         {{135, 5, 685, 84}, {135, 94, 685, 173}, {135, 183, 685, 237}}, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "client " << c.metrics.clientWidth << "x" << c.metrics.clientHeight);
        const sw::PanelLayout layout = sw::ComputePanelLayout(c.metrics);
        EXPECT_EQ(layout.panelHeight, c.h);
        EXPECT_EQ(layout.clearLeft, c.clearLeft);
        const RectLTRB panels[] = {layout.travellingPanel, layout.reflectedPanel, layout.standingPanel};
        const RectLTRB boxes[] = {layout.travellingBox, layout.reflectedBox, layout.standingBox};
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(panels[p].left, c.left) << p;
            EXPECT_EQ(panels[p].right, c.right) << p;
            EXPECT_EQ(panels[p].top, c.tops[p]) << p;
            EXPECT_EQ(panels[p].bottom, c.bottoms[p]) << p;
            EXPECT_EQ(boxes[p], c.boxes[p]) << p;
        }
    }
}


TEST(StandingWavesPixels, AmplitudeRowsFollowTheNearestPixelMap)
{
    struct Case {
        float value;
        int bottom, top, row;
    };
    const Case cases[] = {
        {-2.0f, 139, 45, 139}, {2.0f, 139, 45, 45}, {0.0f, 139, 45, 92},
        {0.0f, 140, 45, 93}, // 92.5 rounds up
        {-1.0f, 139, 45, 116}, {1.0f, 139, 45, 69},
    };
    for (const Case& c : cases) {
        auto s = Started(1.0f);
        // The value goes in the previous frame and its negative in the current one, so swapped
        // oldRows and newRows would show. Value -1 on 139..45 gives 139 - 23.5 = 115.5, hence row
        // 116; its mirror gives 68.5, hence 69, which is why the symmetry check allows one row.
        s->yStandingPrev[5] = c.value;
        s->yStanding[5] = -c.value;
        const RectLTRB bounds{298, c.top, 729, c.bottom};
        const sw::PanelPixels px = sw::PanelPoints(*s, sw::Wave::standing, bounds);
        EXPECT_EQ(px.oldRows[5], c.row) << c.value << " on " << c.bottom << ".." << c.top;
        // The mirrored value lands symmetrically about the middle of the range.
        EXPECT_NEAR(px.newRows[5], c.bottom + c.top - c.row, 1) << c.value;
    }
}

TEST(StandingWavesPixels, ColumnsSpanTheZeroLineFromAxisToRightEnd)
{
    auto s = Started(2.0f);
    const RectLTRB bounds{298, 45, 729, 139};
    const sw::PanelPixels px = sw::PanelPoints(*s, sw::Wave::travelling, bounds);
    EXPECT_EQ(px.columns.front(), 298);
    EXPECT_EQ(px.columns.back(), 729);
    for (int i = 1; i < sw::kSampleCount; ++i) {
        EXPECT_GE(px.columns[i], px.columns[i - 1]);
        EXPECT_LE(px.columns[i] - px.columns[i - 1], 3); // 431 pixels over 199 steps
    }
}

TEST(StandingWavesPixels, EachWaveMapsItsOwnFrames)
{
    auto s = Started(1.0f);
    // Start fills the current arrays but leaves the previous ones as they were; one tick moves the
    // t = 0 frame there, so both halves of the comparison hold real frames.
    s->Tick();
    const RectLTRB bounds{298, 413, 729, 507};
    struct Case {
        sw::Wave wave;
        const sw::Samples* previous;
        const sw::Samples* current;
    };
    const Case cases[] = {{sw::Wave::travelling, &s->yTravellingPrev, &s->yTravelling},
                          {sw::Wave::reflected, &s->yReflectedPrev, &s->yReflected},
                          {sw::Wave::standing, &s->yStandingPrev, &s->yStanding}};
    for (const Case& c : cases) {
        const sw::PanelPixels px = sw::PanelPoints(*s, c.wave, bounds);
        for (int i = 0; i < sw::kSampleCount; ++i) {
            EXPECT_EQ(px.oldRows[i], ValueToPixel<float>((*c.previous)[i], -2.0f, 2.0f, 507, 413)) << i;
            EXPECT_EQ(px.newRows[i], ValueToPixel<float>((*c.current)[i], -2.0f, 2.0f, 507, 413)) << i;
            EXPECT_GE(px.newRows[i], 413);
            EXPECT_LE(px.newRows[i], 507);
        }
    }
}
} // namespace
