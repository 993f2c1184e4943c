#pragma once
// One segment step of an animated wave panel: erase the previous frame's
// segment in white, redraw the amplitude axis, its scale and the zero line,
// draw the new segment. Two variants: titled with a purple axis (single
// precision values) and untitled with a maroon axis (extended precision).
#include <string>

#include "platform/graphics.h"

class TCanvas;

// Five ticks from vMin at `bottom` to vMax at `top`, labelled in the fixed style.
void DrawAmplitudeAxis(TCanvas* canvas, int axisX, int bottom, int top, float vMin, float vMax);
void DrawAmplitudeAxis(TCanvas* canvas, int axisX, int bottom, int top, long double vMin, long double vMax);

// Titled variant: axis, ticks, zero line and new segment in purple.
void DrawWavePanel(TCanvas* canvas, int xPrev, int xCur, int yNewPrev, int yNewCur, int yOldPrev, int yOldCur,
                   int left, int right, int bottom, int top, const std::string& title);

// Untitled variant: axis, ticks, zero line and new segment in maroon.
void DrawWavePanel(TCanvas* canvas, int xPrev, int xCur, int yNewPrev, int yNewCur, int yOldPrev, int yOldCur,
                   int left, int right, int bottom, int top);
