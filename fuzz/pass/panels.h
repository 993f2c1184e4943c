#pragma once
// The checks the animated windows' passes and the charts' share: three panels
// stacked, points inside their panel, a drawing into a vector target alone.
#include <cstddef>

#include <QPainter>
#include <QPicture>

#include "charts/pixel_map.h"
#include "fuzz/pass/harness.h"
#include "platform/kit.h"
#include "platform/pixel_rect.h"

namespace pass_fuzz {

void CheckStack(const RectLTRB& first, const RectLTRB& second, const RectLTRB& third, int height, int left, int right);

// The points of a frame drawn the fast way never fall back to the literal calls: inside the device panel.
template <typename Pixels>
void CheckInsidePanel(const Pixels& pixels, const RectLTRB& device, const char* what)
{
    for (std::size_t i = 0; i < pixels.columns.size(); ++i) {
        Check(Within(pixels.columns[i], device.left, device.right), what);
        Check(Within(pixels.oldRows[i], device.bottom, device.top) && Within(pixels.newRows[i], device.bottom, device.top),
              what);
    }
    Check(pixels.columns.front() == device.left && pixels.columns.back() == device.right, what);
}

// The export's drawing into a vector target alone (a picture stands in for the
// SVG): nothing marks the surface as drawn on. The charts pass compares the
// pixels themselves, on surfaces small enough to copy.
template <typename Draw>
void DrawToVectorOnly(kit::Canvas* canvas, Draw&& draw)
{
    canvas->TakeDirty();
    QPicture picture;
    QPainter painter(&picture);
    {
        const kit::VectorTargetScope scope(canvas, &painter, false);
        draw();
    }
    painter.end();
    Check(!canvas->TakeDirty(), "vector target alone: the surface untouched");
}

} // namespace pass_fuzz
