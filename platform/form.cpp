#include "platform/forms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QPainter>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

#include "platform/accessible_role.h"
#include "platform/application.h"
#include "platform/guard.h"
#include "platform/hook.h"

namespace {

// With VELORIN_REPORT_FIRST_PAINT set, the program says "painted" on its output
// once the main window's first paint has gone to the window system; the start-up
// timing in bench/ waits for it.
void ReportFirstPaint()
{
    static bool reported = !qEnvironmentVariableIsSet("VELORIN_REPORT_FIRST_PAINT");
    if (reported)
        return;
    reported = true;
    // Qt hands the painted window over after the paint events: report after that.
    QTimer::singleShot(0, [] {
        // With the processor time of the whole process so far, every thread's, in microseconds.
        std::printf("painted %.0f\n", 1e6 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
        std::fflush(stdout);
    });
}

} // namespace

// The form's window: presents the surface and reports what the window system does.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm* form) : form_(form)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        SetAccessibleRole(this, QAccessible::Window);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ScreenChangeInternal)
            form_->FollowScreenRatio();
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        form_->FollowScreenRatio(); // a ratio change the window system did not announce
        QPainter painter(this);
        // Nothing drawn on yet: the surface would be all background colour.
        if (form_->surface_.isNull())
            painter.fillRect(rect(), ToQColor(form_->color_));
        else
            painter.drawImage(0, 0, form_->surface_);
        if (form_->isMainForm_) {
            ReportFirstPaint();
            if (Application)
                Application->MainFormPainted();
        }
    }
    void moveEvent(QMoveEvent* event) override
    {
        // Moves the window system reports, by the user or the window manager; the
        // geometry Qt holds is fresh just then.
        if (!event->spontaneous())
            return;
        const QPoint at = frameGeometry().topLeft();
        if (at != form_->corner_ && !form_->holdCorner_.hasExpired()) {
            move(form_->corner_);
            return;
        }
        form_->holdCorner_ = QDeadlineTimer();
        form_->corner_ = at;
        form_->SendWaitingResize(/*evenIfUnheard=*/false);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        // The window system reports sizes late, sometimes after the window was
        // hidden: a hidden form only follows them; it runs no handler, which
        // could show it again. Showing it paints it anyway.
        form_->ClientResized(event->size(), /*raiseOnResize=*/isVisible());
        if (event->spontaneous())
            form_->SendWaitingResize(/*evenIfUnheard=*/false);
    }
    void showEvent(QShowEvent* event) override
    {
        if (event->spontaneous())
            form_->ShownBySystem();
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (form_->HandleCloseRequest())
            event->accept();
        else
            event->ignore();
    }

private:
    TForm* form_;
};

namespace {

// Frame around the client area where the window system reports none
// (offscreen, a bare X server): the designed allowance.
QSize DesignedFrame(TFormBorderStyle border) { return border == bsSizeable ? QSize(8, 34) : QSize(6, 32); }

// How long after our own resize the window system's placements are checked.
constexpr int kHoldCornerMs = 1000;
// How long a resize waits for the window system to report where a new window's client went.
constexpr int kWaitForPlacementMs = 250;

} // namespace

namespace {

qreal SurfaceRatio(const QWidget* window) { return std::max<qreal>(1.0, window->devicePixelRatioF()); }

// The surface holds the screen's device pixels, at any ratio, also a fractional one.
QImage MakeSurface(QSize client, const QWidget* window)
{
    const qreal ratio = SurfaceRatio(window);
    QImage surface(static_cast<int>(std::ceil(client.width() * ratio)),
                   static_cast<int>(std::ceil(client.height() * ratio)), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    return surface;
}

} // namespace

TForm::TForm(TFormBorderStyle border)
    : window_(std::make_unique<FormWindow>(this)), border_(border), client_(300, 200), canvas_(&surface_, &font_)
{
    window_->resize(client_);
    if (border_ == bsSingle) {
        window_->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint);
    }
    window_->setFont(ToQFont(font_));
}

TForm::~TForm()
{
    owned_.clear();
    window_.reset();
}

std::string TForm::Caption() const { return window_->windowTitle().toStdString(); }

void TForm::SetCaption(const std::string& caption) { window_->setWindowTitle(QString::fromStdString(caption)); }

void TForm::SetDesignedBounds(int left, int top, int clientWidth, int clientHeight)
{
    corner_ = QPoint(left, top);
    window_->move(corner_);
    window_->resize(clientWidth, clientHeight);
    if (border_ == bsSingle)
        window_->setFixedSize(clientWidth, clientHeight);
    ClientResized(QSize(clientWidth, clientHeight));
}

namespace {

QSize WindowSystemFrame(const QWidget& window)
{
    // The offscreen platform reports a made-up frame; it has none to report.
    static const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    if (offscreen)
        return {};
    return window.frameGeometry().size() - window.geometry().size();
}

FrameReporter& Reporter()
{
    static FrameReporter reporter = WindowSystemFrame;
    return reporter;
}

} // namespace

FrameReporter SetFrameReporter(FrameReporter reporter)
{
    return ReplaceHook(Reporter(), std::move(reporter), FrameReporter(WindowSystemFrame));
}

QSize TForm::FrameSize() const
{
    if (window_->isVisible()) {
        const QSize reported = Reporter()(*window_);
        if (reported.width() > 0 || reported.height() > 0)
            return reported;
    }
    return DesignedFrame(border_);
}

int TForm::Width() const { return client_.width() + FrameSize().width(); }

int TForm::Height() const { return client_.height() + FrameSize().height(); }

bool TForm::ClientPlacementUnheard() const
{
    // Framed, yet the client is believed where the frame's corner is: the window
    // manager has framed the window and Qt has not yet heard where the client went.
    const QPoint client = window_->geometry().topLeft();
    return client != window_->frameGeometry().topLeft() && client == corner_;
}

void TForm::ResizeInPlace(QSize client)
{
    // A resize sends the window's position along, the one Qt last heard of. Just after
    // the window manager has framed the window that position is off by the frame, and
    // the window manager can place the frame by it whatever is sent after: wait until
    // the client's placement is heard, or a moment has passed.
    if (window_->isVisible() && ClientPlacementUnheard()) {
        waitingResize_ = client;
        QTimer::singleShot(kWaitForPlacementMs, window_.get(), [this, wait = ++resizeWaits_] {
            if (wait == resizeWaits_)
                SendWaitingResize(/*evenIfUnheard=*/true);
        });
        return;
    }
    SendResize(client);
}

void TForm::SendResize(QSize client)
{
    waitingResize_.reset();
    window_->resize(client);
    if (window_->isVisible()) {
        // Under load the window manager can still place the frame by an older
        // position: put the corner back, and for a moment keep it there.
        window_->move(corner_);
        holdCorner_ = QDeadlineTimer(kHoldCornerMs);
    }
}

void TForm::SendWaitingResize(bool evenIfUnheard)
{
    if (!waitingResize_ || (!evenIfUnheard && ClientPlacementUnheard()))
        return;
    SendResize(*waitingResize_); // also when hidden meanwhile: the form holds that size already
}

void TForm::SetWidth(int width)
{
    const QSize size(std::max(1, width - FrameSize().width()), client_.height());
    if (size == client_)
        return;
    ResizeInPlace(size);
    ClientResized(size); // at once, even where the window system answers later
}

void TForm::SetHeight(int height)
{
    const QSize size(client_.width(), std::max(1, height - FrameSize().height()));
    if (size == client_)
        return;
    ResizeInPlace(size);
    ClientResized(size);
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    if (!surface_.isNull())
        surface_.fill(ToQColor(color_));
    window_->update();
}

QImage TForm::BlankSurface(QSize client) const
{
    QImage surface = MakeSurface(client, window_.get());
    surface.fill(ToQColor(color_));
    return surface;
}

void TForm::EnsureSurface() const
{
    if (surface_.isNull())
        surface_ = BlankSurface(client_);
}

void TForm::SetFont(const TFont& font)
{
    font_ = font;
    window_->setFont(ToQFont(font_));
}

bool TForm::Visible() const { return window_->isVisible(); }

void TForm::Show()
{
    const bool wasVisible = window_->isVisible();
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (!wasVisible) {
        RunGuarded(this, HandlerKind::Show, [this] {
            if (OnShow)
                OnShow(this);
        });
        Invalidate();
    }
}

void TForm::Close() { window_->close(); }

void TForm::Invalidate()
{
    if (paintPending_)
        return;
    paintPending_ = true;
    QTimer::singleShot(0, window_.get(), [this] { RunPendingPaint(); });
}

void TForm::RunPendingPaint()
{
    paintPending_ = false;
    if (!window_->isVisible())
        return;
    RunGuarded(this, HandlerKind::Paint, [this] {
        if (OnPaint)
            OnPaint(this);
    });
}

void TForm::ShownBySystem() { Invalidate(); }

void TForm::FollowScreenRatio()
{
    if (surface_.isNull() || SurfaceRatio(window_.get()) == surface_.devicePixelRatio())
        return;
    QImage remade = BlankSurface(client_);
    {
        // Stretched until the paint below draws it at the new ratio.
        QPainter painter(&remade);
        painter.drawImage(QRect(QPoint(0, 0), client_), surface_);
    }
    surface_ = remade;
    window_->update();
    Invalidate();
}

void TForm::ClientResized(QSize size, bool raiseOnResize)
{
    if (size == client_ || size.isEmpty())
        return;
    if (!surface_.isNull()) {
        QImage resized = BlankSurface(size);
        {
            QPainter painter(&resized);
            painter.drawImage(0, 0, surface_);
        }
        surface_ = resized;
    }
    client_ = size;
    for (TControl* control : controls_)
        if (auto* bar = dynamic_cast<TStatusBar*>(control))
            bar->AlignToBottom(client_);
    window_->update();
    if (!raiseOnResize)
        return;
    RunGuarded(this, HandlerKind::Resize, [this] {
        if (OnResize)
            OnResize(this);
    });
    Invalidate();
}

bool TForm::HandleCloseRequest()
{
    if (ModalBoxScope::OpenFor(this)) {
        ModalBoxScope::CloseAfterBox(this);
        return false;
    }
    TCloseAction action = isMainForm_ ? caFree : caHide;
    RunGuarded(this, HandlerKind::Close, [this, &action] {
        if (OnClose)
            OnClose(this, action);
    });
    if (action == caNone)
        return false;
    if (action == caMinimize) {
        window_->showMinimized();
        return false;
    }
    if (isMainForm_)
        QApplication::exit(0); // the main form ends the program
    return true;
}

void TForm::PresentIfDirty()
{
    if (canvas_.TakeDirty())
        window_->update();
}

QWidget* TForm::ClientWidget() const { return window_.get(); }

void TForm::ApplyTabOrder()
{
    std::vector<TControl*> ordered;
    for (TControl* control : controls_)
        if (control->TabOrder() >= 0)
            ordered.push_back(control);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->Widget(), ordered[i]->Widget());
    for (TControl* control : controls_)
        if (auto* upDown = dynamic_cast<TUpDown*>(control); upDown && upDown->Widget()->accessibleName().isEmpty())
            upDown->Widget()->setAccessibleName(QString::fromStdString(upDown->AccessibleName()));
}
