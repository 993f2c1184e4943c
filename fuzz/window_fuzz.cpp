// Every window of the catalogue, its handlers run as a user would (the
// plotting passes with a curve kept and a spinner's step, the animations'
// start and ticks) with arbitrary texts in every typed input, any step of a
// whole number and any choice, and arbitrary window sizes: never a crash,
// never undefined behaviour (a non-finite value converted to a pixel
// coordinate is one), every failure a platform exception, and the window never
// left below its minimum size.
// The windows are made once and shown, resized and closed per input. What
// lies below the widgets (the models, the layouts at any size, the charts)
// pass_fuzz tries far faster; this target keeps the widget paths: the edits'
// texts, showing, resizing and the minimum size, the handlers, closing.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include <QtGlobal>

#include "app/simulations.h"
#include "app/startup.h"
#include "platform/kit.h"
#include "sims/common/simulation.h"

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

// The inputs as a user gives them: a text typed into each field, so every
// pass below (show, resize, the handlers) reads them; a whole number stepped
// up or down up to 59 times; a choice picked.
void EnterInputs(const Simulation& simulation, Input& input)
{
    for (const NamedInput& named : simulation.Inputs()) {
        switch (named.kind) {
        case InputKind::Number:
            simulation.Enter(named.name, input.Text());
            break;
        case InputKind::WholeNumber: {
            const int steps = static_cast<int>(input.Byte() % 60);
            const int direction = (input.Byte() & 1) ? +1 : -1;
            for (int i = 0; i < steps; ++i)
                simulation.Step(named.name, direction);
            break;
        }
        case InputKind::Choice:
            simulation.Enter(named.name, named.choices[input.Byte() % named.choices.size()]);
            break;
        }
    }
}

void Run(const Simulation& simulation, Input& input)
{
    kit::Form* window = simulation.Window();
    EnterInputs(simulation, input);
    const int width = input.Dimension(), height = input.Dimension();
    window->Show();
    window->SetWidth(width);
    window->SetHeight(height);
    try {
        simulation.RunHandlers();
    } catch (const kit::Error&) {
        // A platform exception is what the handler guard shows to the user.
    } catch (...) {
        std::abort();
    }
    const MinimumSize minimum = simulation.Minimum();
    Check(window->Width() >= minimum.width && window->Height() >= minimum.height);
    window->Close();
    // What showing, resizing and closing posted (the window system's answers to
    // the resizes, the paint of a now hidden window, which does nothing) is
    // handled here, so no input leaves events waiting for the next.
    kit::App()->ProcessMessages();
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
    const std::span<const Simulation* const> simulations = Simulations();
    const unsigned choice = input.Byte();
    kit::SetDecimalSeparator(((choice / simulations.size()) & 1) ? ',' : '.');
    Run(*simulations[choice % simulations.size()], input);
    return 0;
}
