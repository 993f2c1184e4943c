// A frame drawn again on a blank panel, for a vector copy of the picture.
#include <cmath>

#include <QImage>

#include "charts/pixel_map.h"
#include "charts/wave_panel.h"
#include "tests/support/gui_fixture.h"

namespace {

class WavePanelRedrawTest : public GuiTest {
protected:
    WavePanelRedrawTest() { createForms_ = false; }
    static std::unique_ptr<kit::Form> BlankForm()
    {
        auto form = std::make_unique<kit::Form>();
        form->SetColor(kit::kWhite);
        form->SetDesignedBounds(0, 0, 804, 553);
        form->Canvas()->brush.color = kit::kWhite;
        return form;
    }
    static long long Differing(const QImage& a, const QImage& b)
    {
        long long differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y);
        return differing;
    }
};

// On a blank panel the one-run redraw shows what the fast frame shows when
// nothing of a previous frame is left: the same curve, axis, scale and title.
TEST_F(WavePanelRedrawTest, RedrawOnABlankPanelMatchesTheFastFrame)
{
    const int n = 200;
    std::vector<int> columns(n), rows(n);
    for (int i = 0; i < n; ++i) {
        columns[i] = ValueToPixel<float>(5.0f * i / (n - 1), 0, 5, 298, 729);
        rows[i] = 92 + static_cast<int>(40 * std::sin(i * 0.2)); // steep and shallow stretches
    }
    const PanelFrame frame{columns, rows, rows, {.left = 298, .top = 45, .right = 729, .bottom = 139}};
    for (const bool titled : {true, false}) {
        SCOPED_TRACE(titled ? "titled" : "untitled");
        const auto fast = BlankForm();
        const auto redrawn = BlankForm();
        if (titled) {
            DrawWavePanelFrame(fast->Canvas(), frame, "Στάσιμο Κύμα", PanelDrawing::Fast);
            DrawWavePanelFrame(redrawn->Canvas(), frame, "Στάσιμο Κύμα", PanelDrawing::Redraw);
        } else {
            DrawWavePanelFrame(fast->Canvas(), frame, PanelDrawing::Fast);
            DrawWavePanelFrame(redrawn->Canvas(), frame, PanelDrawing::Redraw);
        }
        EXPECT_EQ(Differing(fast->Surface(), redrawn->Surface()), 0);
        EXPECT_EQ(fast->Canvas()->PenPos(), redrawn->Canvas()->PenPos());
    }
}

} // namespace
