#pragma once
// Shared fixture of the window tests: the six windows created fresh for every
// test, a recording message sink, and pixel access to a form's surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QColor>

#include "app/startup.h"
#include "platform/vcl.h"

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        previousSink_ = SetMessageSink([this](const MessageRequest& request) {
            boxes.push_back(request);
            return IDOK;
        });
        if (createForms_)
            CreateVelorinForms();
    }

    void TearDown() override
    {
        Application->DestroyForms();
        SetMessageSink(previousSink_);
        SetDecimalSeparator('.');
    }

    // Runs what the event loop has queued (paints, timers due).
    static void ProcessEvents() { Application->ProcessMessages(); }

    // The surface pixel at logical (x, y) as a colour constant (0x00BBGGRR),
    // for comparing with clNavy etc.; on a high-density surface, its top-left device pixel.
    static TColor Pixel(const TForm* form, int x, int y)
    {
        const int scale = qRound(form->Surface().devicePixelRatio());
        const QRgb rgb = form->Surface().pixel(x * scale, y * scale);
        return static_cast<TColor>(qRed(rgb)) | (static_cast<TColor>(qGreen(rgb)) << 8) |
               (static_cast<TColor>(qBlue(rgb)) << 16);
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageRequest& box : boxes)
            texts.push_back(box.text);
        return texts;
    }

    std::vector<MessageRequest> boxes;
    bool createForms_ = true;

private:
    MessageSink previousSink_;
};
