/*
 * Checks how the radar window divides its client area into three stacked panels and how wave
 * samples become pixel columns and rows inside them. The layout tests compare computed rectangles
 * with ones worked out by hand. The pixel tests start from a state sampled at t = 0, map it with
 * PanelPoints and look at the range ends and the extreme amplitudes. The last test treats
 * PanelPoints as the reference for TrackPanelPoints, which keeps rows between calls and has to
 * notice when they are out of date.
 */
#include "sims/radar_doppler/radar_doppler_layout.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/sims/radar_doppler/prepared_state.h"

namespace rd = radar_doppler;

namespace {

// ---------------------------------------------------------------------------
// Panel layout

TEST(RadarDopplerLayout, PanelsBoxesAndBackground)
{
    struct Case {
        rd::WindowMetrics metrics;
        // In these cases the panel height is (client height − status bar − 270) / 3, so 597 − 19 −
        // 270 = 308 gives 102. The left edge lies 105 right of the exit button's right edge, 26 +
        // 135 + 105 = 266, and the right edge at client width − 75.
        int h, left, right;
        // Each panel starts 90 below the bottom of the one before: 45 + 102 + 90 = 237. With
        // height −1 a bottom lies one row above its top.
        int tops[3], bottoms[3];
        // A box surrounds its panel by 80 on the left, 60 on the right and 40 above and below, so
        // neighbouring boxes stay 10 apart.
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
        // Index p ties these arrays to the tables, so the order emitted, echo, resultant must be
        // the same in each.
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


// The resultant spans half a metre up to 1000 km, yet its first and last samples must land on the
// panel's edges for each length.
TEST(RadarDopplerPixels, FirstAndLastSamplesOnTheRangeEnds)
{
    const RectLTRB bounds{266, 429, 717, 531};
    for (rd::ResultantLength length : {rd::ResultantLength::halfMetre, rd::ResultantLength::km100,
                                       rd::ResultantLength::km500, rd::ResultantLength::km1000}) {
        auto s = Prepared(500, length);
        for (rd::Panel panel : {rd::Panel::emitted, rd::Panel::echo, rd::Panel::resultant}) {
            const rd::PanelPixels px = rd::PanelPoints(*s, panel, bounds);
            EXPECT_EQ(px.columns.front(), 266);
            EXPECT_EQ(px.columns.back(), 717);
            // Neighbouring samples may share a column but must not skip one, or the curve would
            // have gaps.
            for (int i = 1; i < rd::kSampleCount; ++i)
                EXPECT_LE(px.columns[i] - px.columns[i - 1], 1) << i; // 451 columns for 1199 steps
        }
    }
}

// The rows cover −2 to 2, the reach of a sum of two waves of amplitude one, in each of the panels.
TEST(RadarDopplerPixels, AmplitudesOnMidLineBottomAndTop)
{
    auto s = Prepared(0, rd::ResultantLength::halfMetre);
    struct Case {
        long double value;
        int (*row)(const RectLTRB&);
    };
    // The zero line is counted from the bottom with a division that truncates toward zero. For
    // rows 45 to 140 it is 140 − 47 = 93, whereas (45 + 140) / 2 would give 92.
    const Case cases[] = {
        {0.0L, [](const RectLTRB& b) { return b.bottom + (b.top - b.bottom) / 2; }}, // the zero line
        {-2.0L, [](const RectLTRB& b) { return b.bottom; }},
        {2.0L, [](const RectLTRB& b) { return b.top; }},
    };
    const RectLTRB panels[] = {{266, 45, 717, 147}, {266, 237, 717, 339}, {266, 45, 717, 140}};
    for (const RectLTRB& bounds : panels) {
        for (const Case& c : cases) {
            // The previous samples feed oldRows and the current ones newRows. Overwriting single
            // samples is enough, because PanelPoints maps whatever the state holds.
            s->yEmittedPrev[3] = c.value;
            s->yEcho[600] = c.value;
            s->yResultant[1199] = c.value;
            // The opposite sign makes a mix-up of old and new rows visible for the values 2 and
            // −2.
            s->yResultantPrev[1199] = -c.value;
            const rd::PanelPixels emitted = rd::PanelPoints(*s, rd::Panel::emitted, bounds);
            const rd::PanelPixels echo = rd::PanelPoints(*s, rd::Panel::echo, bounds);
            const rd::PanelPixels resultant = rd::PanelPoints(*s, rd::Panel::resultant, bounds);
            const int expected = c.row(bounds);
            EXPECT_EQ(emitted.oldRows[3], expected) << static_cast<double>(c.value) << " bottom " << bounds.bottom;
            EXPECT_EQ(echo.newRows[600], expected) << static_cast<double>(c.value) << " bottom " << bounds.bottom;
            EXPECT_EQ(resultant.newRows[1199], expected) << static_cast<double>(c.value) << " bottom " << bounds.bottom;
        }
    }
}

// A track must always give what PanelPoints gives, whether it may reuse the
// rows of the step before or must map everything again.
TEST(RadarDopplerPixels, TrackedPointsEqualFreshlyMappedOnes)
{
    const RectLTRB bounds{266, 429, 717, 531};
    const RectLTRB otherBounds{266, 400, 900, 600};
    struct Case {
        const char* name;
        rd::Panel panel;     // mapped into the track before
        rd::Panel nextPanel; // mapped after `between`
        RectLTRB nextBounds;
        std::function<void(rd::RadarState&)> between;
    };
    // After exactly one step the track's new rows are the old rows of the next frame, because Step
    // moves the current samples to the previous ones. The other cases break this in different
    // ways.
    const Case cases[] = {
        {"one step", rd::Panel::resultant, rd::Panel::resultant, bounds, [](rd::RadarState& s) { s.Step(); }},
        {"two steps", rd::Panel::echo, rd::Panel::echo, bounds,
         [](rd::RadarState& s) {
             // With two steps the previous samples are those of a frame the track has never seen,
             // so its rows cannot serve as old rows.
             s.Step();
             s.Step();
         }},
        {"nothing", rd::Panel::emitted, rd::Panel::emitted, bounds, [](rd::RadarState&) {}},
        {"new speed, reset and step", rd::Panel::echo, rd::Panel::echo, bounds,
         [](rd::RadarState& s) {
             // If the track was first mapped after one step, the time here is the same again
             // although the waves differ, so the time alone cannot show that the rows are stale.
             s.SetWaveParameters(rd::ComputeDoppler(500));
             s.ResetAndSample();
             s.Step();
         }},
        {"other bounds", rd::Panel::echo, rd::Panel::echo, otherBounds, [](rd::RadarState& s) { s.Step(); }},
        {"other span", rd::Panel::resultant, rd::Panel::resultant, bounds,
         [](rd::RadarState& s) {
             s.Step();
             // The samples stay where they were, but the columns depend on the span and have to be
             // mapped anew.
             s.resultantSpan = 1e6L;
         }},
        {"other panel", rd::Panel::emitted, rd::Panel::resultant, bounds, [](rd::RadarState& s) { s.Step(); }},
    };
    for (const Case& c : cases) {
        // Runs each case with a track first filled at t = 0 and with one first filled after a
        // step, when the previous samples already hold a real frame.
        for (bool mappedAtReset : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.name << (mappedAtReset ? ", tracked from the reset" : ""));
            auto s = Prepared(120, rd::ResultantLength::km100);
            auto track = std::make_unique<rd::PanelTrack>();
            if (!mappedAtReset)
                s->Step();
            rd::TrackPanelPoints(*s, c.panel, bounds, *track);
            c.between(*s);
            const rd::PanelPixels& tracked = rd::TrackPanelPoints(*s, c.nextPanel, c.nextBounds, *track);
            const rd::PanelPixels fresh = rd::PanelPoints(*s, c.nextPanel, c.nextBounds);
            EXPECT_EQ(tracked.columns, fresh.columns);
            EXPECT_EQ(tracked.oldRows, fresh.oldRows);
            EXPECT_EQ(tracked.newRows, fresh.newRows);
            // Followed over more steps, it keeps agreeing.
            for (int step = 0; step < 3; ++step) {
                // Going on step by step shows that a track that had to map everything again is
                // left in a state from which it can be followed correctly.
                s->Step();
                const rd::PanelPixels& next = rd::TrackPanelPoints(*s, c.nextPanel, c.nextBounds, *track);
                const rd::PanelPixels expected = rd::PanelPoints(*s, c.nextPanel, c.nextBounds);
                EXPECT_EQ(next.oldRows, expected.oldRows) << "step " << step;
                EXPECT_EQ(next.newRows, expected.newRows) << "step " << step;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The resultant at t = 0, from the formula
} // namespace
