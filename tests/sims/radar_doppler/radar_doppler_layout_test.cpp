#include "sims/radar_doppler/radar_doppler_layout.h"

#include <gtest/gtest.h>

namespace rd = radar_doppler;

namespace {

// ---------------------------------------------------------------------------
// Panel layout

TEST(RadarDopplerLayout, PanelsBoxesAndBackground)
{
    struct Case {
        rd::WindowMetrics metrics;
        int h, left, right;
        int tops[3], bottoms[3];
        RectLTRB boxes[3];
        int clearLeft;
    };
    const Case cases[] = {
        // The window as designed (after widening to the minimum).
        {{.clientWidth = 792, .clientHeight = 597, .exitButtonLeft = 26, .exitButtonWidth = 135, .statusBarHeight = 19},
         102, 266, 717, {45, 237, 429}, {147, 339, 531},
         {{186, 5, 777, 187}, {186, 197, 777, 379}, {186, 389, 777, 571}}, 181},
        // 410 / 3 drops the remainder.
        {{.clientWidth = 1100, .clientHeight = 700, .exitButtonLeft = 26, .exitButtonWidth = 135, .statusBarHeight = 20},
         136, 266, 1025, {45, 271, 497}, {181, 407, 633},
         {{186, 5, 1085, 221}, {186, 231, 1085, 447}, {186, 457, 1085, 673}}, 181},
        // A negative height truncates toward zero (-4 / 3 is -1, not -2).
        {{.clientWidth = 600, .clientHeight = 285, .exitButtonLeft = 10, .exitButtonWidth = 50, .statusBarHeight = 19},
         -1, 165, 525, {45, 134, 223}, {44, 133, 222},
         {{85, 5, 585, 84}, {85, 94, 585, 173}, {85, 183, 585, 262}}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "client " << c.metrics.clientWidth << "x" << c.metrics.clientHeight);
        const rd::PanelLayout layout = rd::ComputePanelLayout(c.metrics);
        EXPECT_EQ(layout.panelHeight, c.h);
        EXPECT_EQ(layout.clearLeft, c.clearLeft);
        const RectLTRB panels[] = {layout.emittedPanel, layout.echoPanel, layout.resultantPanel};
        const RectLTRB boxes[] = {layout.emittedBox, layout.echoBox, layout.resultantBox};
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
