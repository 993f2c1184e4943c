#pragma once
// One segment step of an animated wave panel: erase the previous frame's
// segment in white, redraw the amplitude axis, its scale and the zero line,
// draw the new segment. Two variants: titled with a purple axis (single
// precision values) and untitled with a maroon axis (extended precision).
#include <initializer_list>
#include <span>
#include <string>

#include "charts/pixel_map.h"

#include "platform/graphics.h"
#include "platform/extended.h"
#include "platform/pixel_rect.h"

namespace kit {
class Canvas;
}

// The navy area behind the panels: from column `left` and row 0 to the window's outer size.
struct Clearing {
    int left = 0;
    int outerWidth = 0;
    int outerHeight = 0;
};

// The animated windows' background: the clearing filled in navy, then the
// panels' white boxes outlined in `outline`. Leaves the brush white (the ticks
// write their labels on it) and the pen `outline`.
void DrawPanelsBackground(kit::Canvas* canvas, const Clearing& clearing, kit::Color outline,
                          std::initializer_list<RectLTRB> boxes);

// The amplitudes at a panel's bottom edge (vmin) and top edge (vmax).
template <typename Real>
struct AmplitudeRange {
    Real vmin = 0;
    Real vmax = 0;
};

// Five ticks along the panel's left edge from vmin at its bottom to vmax at
// its top, labelled in the fixed style; the right edge is not used.
void DrawAmplitudeAxis(kit::Canvas* canvas, const RectLTRB& panel, AmplitudeRange<float> range);
void DrawAmplitudeAxis(kit::Canvas* canvas, const RectLTRB& panel, AmplitudeRange<Extended> range);

// A panel's bounds in device pixels on `canvas`.
RectLTRB DevicePanelBounds(const kit::Canvas* canvas, const RectLTRB& bounds);

// A pair of pixel coordinates: the previous point's and the current point's.
struct SegmentEnds {
    int previous = 0;
    int current = 0;
};

// One step of a panel's curve: from the previous column to the current one,
// the new frame's rows drawn and the old frame's erased.
struct PanelSegment {
    SegmentEnds columns;
    SegmentEnds newRows;
    SegmentEnds oldRows;
};

// Titled variant: axis, ticks, zero line and new segment in purple. All in
// logical pixels; the segments are drawn at device resolution. The panel's
// top is the row of +2, its bottom of -2.
void DrawWavePanel(kit::Canvas* canvas, const PanelSegment& segment, const RectLTRB& panel, const std::string& title);

// Untitled variant: axis, ticks, zero line and new segment in maroon.
void DrawWavePanel(kit::Canvas* canvas, const PanelSegment& segment, const RectLTRB& panel);

// A whole frame of one panel: the pixels of DrawWavePanel called for every
// pair of neighbouring points in increasing order. Literal makes exactly those
// calls; Fast draws the segments in the same order and the axis, scale, zero
// line and title once, which gives the same pixels while every point lies
// inside the panel (it falls back to the literal calls otherwise).
// Redraw is for a copy of the frame on a blank panel (a vector picture): the
// new segments in one run, no erasure, then the axis, scale and zero line.
enum class PanelDrawing { Literal, Fast, Redraw };

// The points are device pixels (a window maps its samples onto
// DevicePanelBounds), so a curve is as fine as the screen; the panel is in
// logical pixels, as the layout gives it.
struct PanelFrame {
    std::span<const int> columns;
    std::span<const int> oldRows;
    std::span<const int> newRows;
    RectLTRB panel;
};

// Titled, purple variant.
void DrawWavePanelFrame(kit::Canvas* canvas, const PanelFrame& frame, const std::string& title, PanelDrawing drawing);
// Untitled, maroon variant.
void DrawWavePanelFrame(kit::Canvas* canvas, const PanelFrame& frame, PanelDrawing drawing);
