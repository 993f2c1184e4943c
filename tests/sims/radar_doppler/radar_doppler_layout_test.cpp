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
        rd::RectCorners boxes[3];
        int clearLeft;
    };
    const Case cases[] = {
        // The window as designed (after widening to the minimum).
        {{.clientWidth = 792, .clientHeight = 597, .exitButtonLeft = 26, .exitButtonWidth = 135, .statusBarHeight = 19},
         102, 266, 717, {45, 237, 429}, {147, 339, 531},
         {{186, 187, 777, 5}, {186, 379, 777, 197}, {186, 571, 777, 389}}, 181},
        // 410 / 3 drops the remainder.
        {{.clientWidth = 1100, .clientHeight = 700, .exitButtonLeft = 26, .exitButtonWidth = 135, .statusBarHeight = 20},
         136, 266, 1025, {45, 271, 497}, {181, 407, 633},
         {{186, 221, 1085, 5}, {186, 447, 1085, 231}, {186, 673, 1085, 457}}, 181},
        // A negative height truncates toward zero (-4 / 3 is -1, not -2).
        {{.clientWidth = 600, .clientHeight = 285, .exitButtonLeft = 10, .exitButtonWidth = 50, .statusBarHeight = 19},
         -1, 165, 525, {45, 134, 223}, {44, 133, 222},
         {{85, 84, 585, 5}, {85, 173, 585, 94}, {85, 262, 585, 183}}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "client " << c.metrics.clientWidth << "x" << c.metrics.clientHeight);
        const rd::PanelLayout layout = rd::ComputePanelLayout(c.metrics);
        EXPECT_EQ(layout.panelHeight, c.h);
        EXPECT_EQ(layout.clearLeft, c.clearLeft);
        const PanelBounds panels[] = {layout.emittedPanel, layout.echoPanel, layout.resultantPanel};
        const rd::RectCorners boxes[] = {layout.emittedBox, layout.echoBox, layout.resultantBox};
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(panels[p].left, c.left) << p;
            EXPECT_EQ(panels[p].right, c.right) << p;
            EXPECT_EQ(panels[p].top, c.tops[p]) << p;
            EXPECT_EQ(panels[p].bottom, c.bottoms[p]) << p;
            EXPECT_EQ(boxes[p].x1, c.boxes[p].x1) << p;
            EXPECT_EQ(boxes[p].y1, c.boxes[p].y1) << p;
            EXPECT_EQ(boxes[p].x2, c.boxes[p].x2) << p;
            EXPECT_EQ(boxes[p].y2, c.boxes[p].y2) << p;
        }
    }
}

} // namespace
