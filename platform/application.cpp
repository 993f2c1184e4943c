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

TApplication* Application = nullptr;

namespace {

// The program takes no command line; Qt gets only the program name.
int g_argc = 1;
char g_programName[] = "velorin";
char* g_argv[] = {g_programName, nullptr};

// The latest the work waiting for the main form's first frame runs.
constexpr int kLatestWaitingWorkMs = 500;

} // namespace

TApplication::TApplication() : qapp_(std::make_unique<QApplication>(g_argc, g_argv))
{
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QString::fromStdString(title_));
    Application = this;
}

TApplication::~TApplication()
{
    DestroyForms();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    const QString point = QLocale::system().decimalPoint();
    const QChar c = point.isEmpty() ? QChar('.') : point.front();
    SetDecimalSeparator(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '.');
    RegisterBuiltInFonts();
    // One style on every system, so controls look and measure the same.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    if (!mainForm_) {
        mainForm_ = form.get();
        mainForm_->SetMainForm(true);
    }
    forms_.push_back(std::move(form));
}

void TApplication::AfterFirstFrame(std::function<void()> work)
{
    if (work)
        waiting_.push_back(std::move(work));
}

void TApplication::RunWaitingWork()
{
    // One at a time, taken off the list first: the work may run handlers,
    // which ask for the rest.
    while (!waiting_.empty()) {
        std::function<void()> work = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        RunGuarded(nullptr, HandlerKind::Show, work);
    }
}

void TApplication::MainFormPainted()
{
    if (waiting_.empty())
        return;
    // Queued: the loop hands the painted frame to the window system first. A
    // second paint before it queues a run that finds nothing left to do.
    QTimer::singleShot(0, qapp_.get(), [this] { RunWaitingWork(); });
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    // A main form that is never painted (started minimised) holds nothing up for long.
    if (!waiting_.empty())
        QTimer::singleShot(kLatestWaitingWorkMs, qapp_.get(), [this] { RunWaitingWork(); });
    QApplication::exec();
}

void TApplication::Terminate() { QApplication::exit(0); }

void TApplication::ProcessMessages() { QApplication::processEvents(); }

void TApplication::ShowException(const std::string& message, TForm* form)
{
    (void)form;
    MessageRequest request;
    request.text = ExceptionDisplayText(message);
    request.caption = title_;
    request.type = MB_OK | MB_ICONERROR;
    ShowMessageBox(request);
}

void TApplication::DestroyForms()
{
    // Secondary forms first: the main form goes last, as at the end of a run.
    while (!forms_.empty())
        forms_.pop_back();
    mainForm_ = nullptr;
    // Work left waiting belonged to the forms just gone.
    waiting_.clear();
}
