/*
 * Gives each test a fresh white form on top of GuiTest's set-up, with createForms_ already off
 * when that set-up runs.
 */
#pragma once
#include "tests/support/gui_fixture.h"

// A bare form on a white surface, without the program's windows.
class PlatformTest : public GuiTest {
protected:
    PlatformTest() { createForms_ = false; }
    void SetUp() override
    {
        GuiTest::SetUp();
        form = std::make_unique<kit::Form>();
        form->SetColor(kit::kWhite);
        form->SetDesignedBounds(100, 100, 200, 120);
    }
    void TearDown() override
    {
        // Released before the base tear-down, the reverse of SetUp.
        form.reset();
        GuiTest::TearDown();
    }
    // Counts exact matches only, so blended edge pixels are left out.
    int CountPixels(kit::Color colour) const
    {
        int count = 0;
        for (int y = 0; y < form->ClientHeight(); ++y)
            for (int x = 0; x < form->ClientWidth(); ++x)
                count += Pixel(form.get(), x, y) == colour;
        return count;
    }
    std::unique_ptr<kit::Form> form;
};
