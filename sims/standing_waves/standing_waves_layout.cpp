/*
 * Turns the window's size into panel rectangles, and wave samples into pixel positions inside
 * them. It keeps no state, so a resize needs nothing but a new call.
 */
#include "sims/standing_waves/standing_waves_layout.h"

namespace standing_waves {

namespace {

// The margins leave more room on the left, 80 pixels, than on the right, 60.
RectLTRB BoxAround(const RectLTRB& p)
{
    return {.left = p.left - 80, .top = p.top - 40, .right = p.right + 60, .bottom = p.bottom + 40};
}

} // namespace

PanelLayout ComputePanelLayout(const WindowMetrics& m)
{
    PanelLayout layout;
    // A client height of 540 gives (540 - 270) / 3 = 90 pixels a panel; below 268 the result turns
    // negative, so callers enforce a minimum size first.
    const int h = (m.clientHeight - 270) / 3; // C++ division truncates toward zero, as required
    const int left = m.exitButtonLeft + m.exitButtonWidth + 105;
    const int right = m.clientWidth - 75;
    layout.panelHeight = h;
    layout.clearLeft = m.exitButtonLeft + m.exitButtonWidth + 20;
    const std::array<RectLTRB, 3> panels = StackedPanels(left, right, h);
    layout.travellingPanel = panels[0];
    layout.reflectedPanel = panels[1];
    layout.standingPanel = panels[2];
    layout.travellingBox = BoxAround(layout.travellingPanel);
    layout.reflectedBox = BoxAround(layout.reflectedPanel);
    // The last box stops short of the status bar.
    layout.standingBox = BoxAround(layout.standingPanel);
    // With h = 90 and a status bar of 20 this is 270 + 265 - 20 = 515.
    layout.standingBox.bottom = 3 * h + 265 - m.statusBarHeight;
    return layout;
}

// Needs a started state, since both ranges are 0 to 0 before that.
PanelPixels PanelPoints(const AnimationState& s, Wave wave, const RectLTRB& bounds)
{
    const Samples* previous = &s.yTravellingPrev;
    const Samples* current = &s.yTravelling;
    if (wave == Wave::reflected) {
        previous = &s.yReflectedPrev;
        current = &s.yReflected;
    } else if (wave == Wave::standing) {
        previous = &s.yStandingPrev;
        current = &s.yStanding;
    }
    PanelPixels pixels;
    for (int i = 0; i < kSampleCount; ++i) {
        pixels.columns[i] = ValueToPixel<float>(s.xSamples[i], s.xMin, s.xMax, bounds.left, bounds.right);
        // Pixel rows grow downward, so the lowest amplitude goes to bottom and the highest to top.
        pixels.oldRows[i] = ValueToPixel<float>((*previous)[i], s.ampMin, s.ampMax, bounds.bottom, bounds.top);
        pixels.newRows[i] = ValueToPixel<float>((*current)[i], s.ampMin, s.ampMax, bounds.bottom, bounds.top);
    }
    return pixels;
}

} // namespace standing_waves
