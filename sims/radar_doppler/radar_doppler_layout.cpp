#include "sims/radar_doppler/radar_doppler_layout.h"

#include <array>

namespace radar_doppler {

namespace {

// 40 rows above and below the panel; on a panel of negative height the top
// lies below the bottom, which the canvas and RectangleArea put in order.
RectLTRB BoxAround(const RectLTRB& p)
{
    return {.left = p.left - 80, .top = p.top - 40, .right = p.right + 60, .bottom = p.bottom + 40};
}

} // namespace

PanelLayout ComputePanelLayout(const WindowMetrics& m)
{
    PanelLayout layout;
    // Truncating division, as the integer layout requires.
    const int h = (m.clientHeight - m.statusBarHeight - 270) / 3;
    const int left = m.exitButtonLeft + m.exitButtonWidth + 105;
    const int right = m.clientWidth - 75;
    layout.panelHeight = h;
    layout.clearLeft = m.exitButtonLeft + m.exitButtonWidth + 20;
    const std::array<RectLTRB, 3> panels = StackedPanels(left, right, h);
    layout.emittedPanel = panels[0];
    layout.echoPanel = panels[1];
    layout.resultantPanel = panels[2];
    layout.emittedBox = BoxAround(layout.emittedPanel);
    layout.echoBox = BoxAround(layout.echoPanel);
    layout.resultantBox = BoxAround(layout.resultantPanel);
    return layout;
}

} // namespace radar_doppler
