#pragma once
// Surface and layout checks shared by the tests of the plotting windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCursor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "platform/kit.h"
#include "readout/chart_readout.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/layout_checks.h"

// Pixel questions the plotting windows' tests ask of a surface.
class PlotWindowTest : public GuiTest {
protected:
    // Columns in [x0, x1] whose pixel in `row` has `colour`.
    static std::vector<int> ColumnsWithColour(const kit::Form* form, int row, int x0, int x1, kit::Color colour)
    {
        std::vector<int> columns;
        for (int x = x0; x <= x1; ++x)
            if (Pixel(form, x, row) == colour)
                columns.push_back(x);
        return columns;
    }

    // The level of a grey pixel, or -1 for a pixel that is not grey.
    static int GreyLevelAt(const kit::Form* form, int x, int y)
    {
        const kit::Color c = Pixel(form, x, y);
        const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        return r == g && g == b ? r : -1;
    }

    // The highest row in [top, bottom) where column x is navy; `bottom` if
    // none, i.e. where the curve lies on the axis row itself.
    static int CurveTopIn(const kit::Form* form, int x, int top, int bottom)
    {
        for (int y = top; y < bottom; ++y)
            if (Pixel(form, x, y) == kit::kNavy)
                return y;
        return bottom;
    }

    // Runs of consecutive columns in [x0, x1] where the curve lies on the axis row.
    struct Run {
        int first, last;
        double Middle() const { return (first + last) / 2.0; }
    };
    static std::vector<Run> ColumnsOnTheAxis(const kit::Form* form, int x0, int x1, int top, int bottom)
    {
        std::vector<Run> runs;
        for (int x = x0; x <= x1; ++x) {
            if (CurveTopIn(form, x, top, bottom) != bottom)
                continue;
            if (!runs.empty() && runs.back().last == x - 1)
                runs.back().last = x;
            else
                runs.push_back({x, x});
        }
        return runs;
    }

    // Pixels of the surface from column `left` rightwards that are `colour`.
    static int PixelsOf(const kit::Form* form, int left, kit::Color colour)
    {
        const QImage& surface = form->Surface();
        return (surface.width() - left) * surface.height() - PixelsOtherThan(form, left, colour);
    }

    // Pixels of the surface from column `left` rightwards that are not `colour`.
    static int PixelsOtherThan(const kit::Form* form, int left, kit::Color colour)
    {
        int count = 0;
        const QImage& surface = form->Surface();
        for (int y = 0; y < surface.height(); ++y)
            for (int x = left; x < surface.width(); ++x)
                if (Pixel(form, x, y) != colour)
                    ++count;
        return count;
    }

    // Fills the whole surface with one colour, so that a later pass shows where it drew.
    static void Paint(kit::Form* form, kit::Color colour)
    {
        kit::Canvas* canvas = form->Canvas();
        canvas->pen.color = colour;
        canvas->brush.color = colour;
        canvas->Rectangle(0, 0, form->Surface().width(), form->Surface().height());
    }
};

namespace plot_checks {

struct ControlPlacement {
    const char* name;
    const kit::Control* control;
    QRect bounds;
    bool handCursor;
    int tabOrder; // -1: not a tab stop
};

inline void ExpectPlacements(const std::vector<ControlPlacement>& placements)
{
    for (const ControlPlacement& p : placements) {
        SCOPED_TRACE(p.name);
        ExpectDesignedBounds(p.control, p.bounds);
        EXPECT_TRUE(p.control->Visible());
        EXPECT_EQ(p.control->Widget()->cursor().shape() == Qt::PointingHandCursor, p.handCursor);
        EXPECT_EQ(p.control->TabOrder(), p.tabOrder);
    }
}

// A control or the chart, as a stop of the Tab key.
struct TabStop {
    TabStop(const kit::Control* control) : widget(control->Widget()) {}
    TabStop(const ChartReadout* chart) : widget(chart->Widget()) {}
    QWidget* widget;
};

// The keyboard visits these stops in this order and comes round to the first:
// from each, the next widget in the focus chain that takes tab focus is the next stop.
inline void ExpectTabChain(const std::vector<TabStop>& order)
{
    for (std::size_t i = 0; i < order.size(); ++i) {
        QWidget* from = order[i].widget;
        QWidget* next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[(i + 1) % order.size()].widget) << "after tab stop " << i;
    }
}

struct SpinnerSetting {
    const char* name;
    const kit::Spinner* spinner;
    const kit::Edit* associate;
    int min, max, position;
};

inline void ExpectSpinners(const std::vector<SpinnerSetting>& spinners)
{
    for (const SpinnerSetting& s : spinners) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.spinner->Associate(), s.associate);
        EXPECT_EQ(s.spinner->Min(), s.min);
        EXPECT_EQ(s.spinner->Max(), s.max);
        EXPECT_EQ(s.spinner->Position(), s.position);
        EXPECT_EQ(s.spinner->Increment(), 1);
        EXPECT_FALSE(s.spinner->Wrap());
        EXPECT_EQ(s.associate->Text(), std::to_string(s.position));
    }
}

} // namespace plot_checks
