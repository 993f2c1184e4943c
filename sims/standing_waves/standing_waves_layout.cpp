#include "sims/standing_waves/standing_waves_layout.h"

namespace standing_waves {

namespace {

RectLTRB BoxAround(const RectLTRB& p)
{
    return {.left = p.left - 80, .top = p.top - 40, .right = p.right + 60, .bottom = p.bottom + 40};
}

} // namespace

PanelLayout ComputePanelLayout(const WindowMetrics& m)
{
    PanelLayout layout;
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
    layout.standingBox.bottom = 3 * h + 265 - m.statusBarHeight;
    return layout;
}

} // namespace standing_waves
