#include "app/export_run.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QWidget>
#include <QtGlobal>

#include "app/qt_messages.h"
#include "app/system.h"
#include "export/chart_export.h"
#include "platform/kit.h"
#include "sims/common/simulation.h"
#include "sims/common/window_rules.h"

namespace {

// The input given last for `name`, as a later --set overrides an earlier one;
// null if it was not given.
const GivenInput* InputOf(const ExportRequest& request, const std::string& name)
{
    const GivenInput* given = nullptr;
    for (const GivenInput& input : request.inputs)
        if (input.name == QString::fromStdString(name))
            given = &input;
    return given;
}

// The text a user would type for a checked number: the digits as given, with
// the program's decimal separator. The window reads it with its own
// locale-independent reader, so it gets the number that was checked. A whole
// number is entered as checked ("3e2" as 300), a choice as given.
std::string EditText(const NamedInput& kind, const GivenInput& input)
{
    if (kind.kind == InputKind::WholeNumber)
        return std::to_string(static_cast<long long>(input.number));
    if (kind.kind == InputKind::Choice)
        return input.value.toStdString();
    std::string text = input.value.trimmed().toStdString();
    std::replace(text.begin(), text.end(), '.', kit::DecimalSeparator());
    return text;
}

// A kept curve as --keep gave it: "lambda=6,d=4".
std::string KeepText(const std::vector<GivenInput>& keep)
{
    std::string text;
    for (const GivenInput& input : keep)
        text += (text.empty() ? "" : ",") + input.name.toStdString() + "=" + input.value.toStdString();
    return text;
}

} // namespace

// A message the window shows while a kept curve is drawn names that curve.
ChartExport* PrepareWindow(const ExportRequest& request, kit::Form*& form, std::vector<std::string>& messages)
{
    const Simulation& simulation = *request.window;
    form = simulation.Create({});
    // What a user would type or choose, for every input named by --set; the
    // typed ones as they then read, to go back to after each kept curve.
    std::vector<std::pair<std::string, std::string>> entered;
    for (const NamedInput& kind : simulation.Inputs()) {
        const GivenInput* input = InputOf(request, kind.name);
        if (input)
            simulation.Enter(kind.name, EditText(kind, *input));
        if (kind.kind == InputKind::Number)
            entered.emplace_back(kind.name, simulation.Entered(kind.name));
    }
    if (request.size) {
        // The minimum is an outer size; the command takes the client size.
        const MinimumSize minimum = MinimumHoldingControls(form, simulation.Minimum());
        const QSize least(minimum.width - form->FrameSize().width(), minimum.height - form->FrameSize().height());
        if (request.size->width() < least.width() || request.size->height() < least.height())
            Refuse(kit::Fill(kit::Tr("CommandLine", "--size: το μικρότερο μέγεθος του παραθύρου %1 είναι %2x%3"),
                             {std::string(simulation.Name()), std::to_string(least.width()),
                              std::to_string(least.height())}));
    }
    if (request.size)
        form->SetDesignedBounds(form->ClientWidget()->x(), form->ClientWidget()->y(), request.size->width(),
                                request.size->height());
    // What showing the window does: its paint handler, the pass or the start.
    auto pass = [form] { kit::RunGuarded(form, kit::HandlerKind::Input, [form] { form->OnPaint(); }); };
    // Each kept curve: its own inputs over the entered ones, a pass, and «Κράτηση καμπύλης».
    for (const std::vector<GivenInput>& keep : request.keeps) {
        for (const auto& [name, text] : entered)
            simulation.Enter(name, text);
        for (const GivenInput& input : keep) {
            const std::string name = input.name.toStdString();
            simulation.Enter(name, EditText(*simulation.Input(name), input));
        }
        pass();
        kit::RunGuarded(form, kit::HandlerKind::Input, [&simulation] { simulation.KeepCurve(); });
        if (!messages.empty()) {
            messages.front() = kit::Fill(kit::Tr("CommandLine", "--keep %1: %2"), {KeepText(keep), messages.front()});
            return nullptr;
        }
    }
    for (const auto& [name, text] : entered)
        simulation.Enter(name, text);
    pass();
    // Straight to the frame asked for: only the last frame is drawn.
    if (simulation.TimeStep() > 0 && simulation.Animating())
        kit::RunGuarded(form, kit::HandlerKind::Timer,
                        [&request, &simulation] { simulation.AdvanceTicks(request.ticks); });
    return simulation.Export();
}

struct OffscreenRun::Parts {
    kit::Application application;
};

OffscreenRun::OffscreenRun(int scale)
{
    // No display needed, whatever the environment says; the picture's pixel
    // density is that of the offscreen screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    // Success prints nothing: Qt's own notes (fonts, runtime folder) stay
    // quiet; a fatal one still says what went wrong.
    InstallQtMessageHandler(QtMessages::Quiet);
    parts_ = new Parts;
    kit::App()->Initialize();
    kit::SetMessageSink([this](const kit::MessageRequest& box) { messages.push_back(box.text); });
}

OffscreenRun::~OffscreenRun()
{
    kit::SetMessageSink({});
    delete parts_;
}

int RunExport(const ExportRequest& request)
{
    OffscreenRun run(request.scale);
    std::vector<std::string>& messages = run.messages;
    kit::Form* form = nullptr;
    ChartExport* chart = PrepareWindow(request, form, messages);
    // A window that would have shown a message (a refused or corrected input,
    // a value it cannot compute with) produces nothing.
    if (!messages.empty()) {
        WriteText(stderr, "velorin: " + messages.front() + "\n");
        return kExitUsage;
    }
    std::string failure;
    try {
        failure = chart->WriteTo(request.output);
    } catch (const kit::Error& e) {
        failure = kit::ExceptionDisplayText(e.Message());
    }
    if (!messages.empty())
        failure = messages.front();
    if (!failure.empty()) {
        WriteText(stderr, "velorin: " + failure + "\n");
        return kExitWriteFailed;
    }
    return 0;
}

