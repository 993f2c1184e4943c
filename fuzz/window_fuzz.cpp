// The plotting passes (with a curve kept and a spinner's step), the
// standing-waves start and the radar's scene with
// arbitrary texts in every edit box (the radar: any speed and length) and
// arbitrary window sizes: never a crash, never undefined behaviour (a
// non-finite value converted to a pixel coordinate is one), every failure a
// platform exception, and the window never left below its minimum size.
// The windows are made once and shown, resized and closed per input. What
// lies below the widgets (the models, the layouts at any size, the charts)
// pass_fuzz tries far faster; this target keeps the widget paths: the edits'
// texts, showing, resizing and the minimum size, the handlers, closing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <QtGlobal>

#include "app/main_menu.h"
#include "app/startup.h"
#include "platform/kit.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"

namespace {


struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    unsigned Byte() { return at < size ? data[at++] : 0; }
    // Below the minimum and well above the designed size: larger windows only
    // cost more pixels (pass_fuzz tries the layouts at any size). The high byte
    // first, as the corpus was written.
    int Dimension()
    {
        const unsigned high = Byte();
        return static_cast<int>(((high << 8) | Byte()) % 1300) + 1;
    }
    std::string Text()
    {
        std::string text;
        while (at < size && data[at] != '\n')
            text += static_cast<char>(data[at++]);
        ++at;
        return text;
    }
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The texts go in first, so every pass below (show, resize, the handler) reads them.
void Run(kit::Form* window, const std::vector<kit::Edit*>& edits, void (*pass)(kit::Form*), int minWidth, int minHeight,
         Input& input)
{
    for (kit::Edit* edit : edits)
        edit->SetText(input.Text());
    const int width = input.Dimension(), height = input.Dimension();
    window->Show();
    window->SetWidth(width);
    window->SetHeight(height);
    try {
        pass(window);
    } catch (const kit::Error&) {
        // A platform exception is what the handler guard shows to the user.
    } catch (...) {
        std::abort();
    }
    Check(window->Width() >= minWidth && window->Height() >= minHeight);
    window->Close();
    // What showing, resizing and closing posted (the window system's answers to
    // the resizes, the paint of a now hidden window, which does nothing) is
    // handled here, so no input leaves events waiting for the next.
    kit::App()->ProcessMessages();
}

// The radar takes no typed text: the speed comes from its spinner, the length from a radio button.
void ChooseRadarInputs(Input& input)
{
    const int steps = static_cast<int>(input.Byte() % 60);
    const int direction = (input.Byte() & 1) ? +1 : -1;
    for (int i = 0; i < steps; ++i)
        radarWindow->speedSpinner->Step(direction);
    kit::RadioButton* lengths[] = {radarWindow->lengthHalfMetreRadio, radarWindow->length100kmRadio, radarWindow->length500kmRadio,
                               radarWindow->length1000kmRadio};
    lengths[input.Byte() % 4]->SetChecked(true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Millions of Show calls: the offscreen platform's note that it cannot raise windows is noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Lives until the process ends: Qt must not be torn down by exit handlers.
    new kit::Application();
    kit::App()->Initialize();
    kit::SetMessageSink([](const kit::MessageRequest&) {});
    CreateVelorinForms();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input{data, size};
    const unsigned choice = input.Byte();
    kit::SetDecimalSeparator(((choice / 5) & 1) ? ',' : '.');
    switch (choice % 5) {
    case 0:
        Run(singleSlitWindow, {singleSlitWindow->slitWidthEdit, singleSlitWindow->wavelengthEdit, singleSlitWindow->minAngleEdit, singleSlitWindow->maxAngleEdit},
            [](kit::Form*) {
                // A kept curve under the next pass, which a step of λ runs.
                singleSlitWindow->OnCalculate();
                singleSlitWindow->OnKeepCurve();
                singleSlitWindow->wavelengthSpinner->Step(+1);
            },
            650, 400, input);
        break;
    case 1:
        Run(doubleSlitWindow,
            {doubleSlitWindow->slitWidthEdit, doubleSlitWindow->wavelengthEdit, doubleSlitWindow->minAngleEdit, doubleSlitWindow->maxAngleEdit, doubleSlitWindow->slitSeparationEdit},
            [](kit::Form*) {
                doubleSlitWindow->OnCalculate();
                doubleSlitWindow->OnKeepCurve();
                doubleSlitWindow->slitSeparationSpinner->Step(+1);
            },
            650, 400, input);
        break;
    case 2:
        Run(polarizationWindow, {polarizationWindow->detectorAngleEdit},
            [](kit::Form*) {
                polarizationWindow->OnCalculate();
                polarizationWindow->OnKeepCurve();
                polarizationWindow->detectorAngleSpinner->Step(-1);
            },
            650, 400, input);
        break;
    case 3:
        Run(standingWavesWindow, {standingWavesWindow->wavelengthEdit},
            [](kit::Form*) {
                standingWavesWindow->OnStart();
                standingWavesWindow->OnTick();
            },
            800, 560, input);
        break;
    default:
        ChooseRadarInputs(input);
        Run(radarWindow, {},
            [](kit::Form*) {
                radarWindow->OnRestart();
                radarWindow->OnTick();
                radarWindow->OnTick();
            },
            800, 560, input);
        break;
    }
    return 0;
}
