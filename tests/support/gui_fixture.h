#pragma once
// Shared fixture of the window tests: the six windows created fresh for every
// test, a recording message sink, and pixel access to a form's surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QColor>

#include "app/startup.h"
#include "platform/kit.h"
#include "platform/translation.h"

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::SetDecimalSeparator('.');
        previousSink_ = kit::SetMessageSink([this](const kit::MessageRequest& request) {
            boxes.push_back(request);
        });
        if (createForms_)
            CreateVelorinForms();
    }

    void TearDown() override
    {
        kit::App()->DestroyForms();
        kit::SetMessageSink(previousSink_);
        kit::SetDecimalSeparator('.');
    }

    // The windows made again in `language`, as the program makes them at start-up.
    static void MakeFormsIn(kit::Language language)
    {
        kit::App()->DestroyForms();
        ASSERT_TRUE(kit::SetLanguage(language));
        CreateVelorinForms();
    }

    // Runs what the event loop has queued (paints, timers due).
    static void ProcessEvents() { kit::App()->ProcessMessages(); }

    // The surface pixel at logical (x, y) as a colour constant (0x00BBGGRR),
    // for comparing with kit::kNavy etc.; on a high-density surface, its top-left device pixel.
    static kit::Color Pixel(const kit::Form* form, int x, int y)
    {
        const int scale = qRound(form->Surface().devicePixelRatio());
        const QRgb rgb = form->Surface().pixel(x * scale, y * scale);
        return static_cast<kit::Color>(qRed(rgb)) | (static_cast<kit::Color>(qGreen(rgb)) << 8) |
               (static_cast<kit::Color>(qBlue(rgb)) << 16);
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const kit::MessageRequest& box : boxes)
            texts.push_back(box.text);
        return texts;
    }

    std::vector<kit::MessageRequest> boxes;
    bool createForms_ = true;

private:
    kit::MessageSink previousSink_;
};
