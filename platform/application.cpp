#include "platform/application.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <QTimer>

#include "platform/convert.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/guard.h"
#include "platform/translation.h"

namespace kit {

namespace {

Application* g_application = nullptr;

// The program takes no command line; Qt gets only the program name.
int g_argc = 1;
char g_programName[] = "velorin";
char* g_argv[] = {g_programName, nullptr};

// The latest the work waiting for the main form's first frame runs.
constexpr int kLatestWaitingWorkMs = 500;

} // namespace

Application::Application() : qapp_(std::make_unique<QApplication>(g_argc, g_argv))
{
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QString::fromStdString(title_));
    InstallTranslators();
    g_application = this;
    SetGuardHooks({
        .showError = [this](const std::string& message) { ShowException(message); },
        .beforeUserAction = [this] { RunWaitingWork(); },
    });
    SetMainFormPaintedHook([this] { MainFormPainted(); });
}

Application::~Application()
{
    DestroyForms();
    if (g_application == this) {
        g_application = nullptr;
        SetGuardHooks({});
        SetMainFormPaintedHook({});
    }
}

Application* App() { return g_application; }

void Application::Initialize()
{
    const QString point = QLocale::system().decimalPoint();
    const QChar c = point.isEmpty() ? QChar('.') : point.front();
    SetDecimalSeparator(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '.');
    RegisterBuiltInFonts();
    // One style on every system, so controls look and measure the same.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
}

void Application::Adopt(std::unique_ptr<Form> form)
{
    if (!mainForm_) {
        mainForm_ = form.get();
        mainForm_->SetMainForm(true);
    }
    forms_.push_back(std::move(form));
}

void Application::AfterFirstFrame(std::function<void()> work)
{
    if (work)
        waiting_.push_back(std::move(work));
}

void Application::RunWaitingWork()
{
    // One at a time, taken off the list first: the work may run handlers,
    // which ask for the rest.
    while (!waiting_.empty()) {
        std::function<void()> work = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        RunGuarded(nullptr, HandlerKind::Show, work);
    }
}

void Application::MainFormPainted()
{
    if (waiting_.empty())
        return;
    // Queued: the loop hands the painted frame to the window system first. A
    // second paint before it queues a run that finds nothing left to do.
    QTimer::singleShot(0, qapp_.get(), [this] { RunWaitingWork(); });
}

void Application::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    // A main form that is never painted (started minimised) holds nothing up for long.
    if (!waiting_.empty())
        QTimer::singleShot(kLatestWaitingWorkMs, qapp_.get(), [this] { RunWaitingWork(); });
    QApplication::exec();
}

void Application::Terminate() { QApplication::exit(0); }

void Application::ProcessMessages() { QApplication::processEvents(); }

void Application::ShowException(const std::string& message)
{
    MessageRequest request;
    request.text = ExceptionDisplayText(message);
    request.caption = title_;
    request.icon = MessageIcon::Error;
    ShowMessageBox(request);
}

void Application::DestroyForms()
{
    // Secondary forms first: the main form goes last, as at the end of a run.
    while (!forms_.empty())
        forms_.pop_back();
    mainForm_ = nullptr;
    // Work left waiting belonged to the forms just gone.
    waiting_.clear();
}

} // namespace kit
