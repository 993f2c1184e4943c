#include "sims/standing_waves/standing_waves_layout.h"

#include <gtest/gtest.h>

namespace sw = standing_waves;

namespace {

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

} // namespace
