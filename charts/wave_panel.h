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

namespace kit {
class Canvas;
}

// The animated windows' background: the area from clearLeft to the outer size
// filled in navy, then the panels' white boxes outlined in `outline`. Leaves
// the brush white (the ticks write their labels on it) and the pen `outline`.
void DrawPanelsBackground(kit::Canvas* canvas, int clearLeft, int outerWidth, int outerHeight, kit::Color outline,
                          std::initializer_list<RectLTRB> boxes);

// Five ticks from vMin at `bottom` to vMax at `top`, labelled in the fixed style.
void DrawAmplitudeAxis(kit::Canvas* canvas, int axisX, int bottom, int top, float vMin, float vMax);
void DrawAmplitudeAxis(kit::Canvas* canvas, int axisX, int bottom, int top, Extended vMin, Extended vMax);

// A panel's bounds in device pixels on `canvas`.
RectLTRB DevicePanelBounds(const kit::Canvas* canvas, const RectLTRB& bounds);

// Titled variant: axis, ticks, zero line and new segment in purple. All in
// logical pixels; the segments are drawn at device resolution.
void DrawWavePanel(kit::Canvas* canvas, int xPrev, int xCur, int yNewPrev, int yNewCur, int yOldPrev, int yOldCur,
                   int left, int right, int bottom, int top, const std::string& title);

// Untitled variant: axis, ticks, zero line and new segment in maroon.
void DrawWavePanel(kit::Canvas* canvas, int xPrev, int xCur, int yNewPrev, int yNewCur, int yOldPrev, int yOldCur,
                   int left, int right, int bottom, int top);

// A whole frame of one panel: the pixels of DrawWavePanel called for every
// pair of neighbouring points in increasing order. Literal makes exactly those
// calls; Fast draws the segments in the same order and the axis, scale, zero
// line and title once, which gives the same pixels while every point lies
// inside the panel (it falls back to the literal calls otherwise).
// Redraw is for a copy of the frame on a blank panel (a vector picture): the
// new segments in one run, no erasure, then the axis, scale and zero line.
enum class PanelDrawing { Literal, Fast, Redraw };

// The points are device pixels (a window maps its samples onto
// DevicePanelBounds), so a curve is as fine as the screen; the bounds are
// logical pixels, as the panel's layout gives them.
struct PanelFrame {
    std::span<const int> columns;
    std::span<const int> oldRows;
    std::span<const int> newRows;
    int left = 0, right = 0, bottom = 0, top = 0;
};

// Titled, purple variant.
void DrawWavePanelFrame(kit::Canvas* canvas, const PanelFrame& frame, const std::string& title, PanelDrawing drawing);
// Untitled, maroon variant.
void DrawWavePanelFrame(kit::Canvas* canvas, const PanelFrame& frame, PanelDrawing drawing);
