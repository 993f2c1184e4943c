#include "platform/forms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <tuple>
#include <utility>

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

#include "platform/accessible_role.h"
#include "platform/guard.h"
#include "platform/hook.h"

namespace kit {

namespace {

std::function<void()>& MainFormPainted()
{
    static std::function<void()> hook;
    return hook;
}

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
    explicit FormWindow(Form* form) : form_(form)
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
        if (form_->surface_.isNull()) {
            painter.fillRect(rect(), ToQColor(form_->color_));
        } else {
            // The surface holds the zoom in its density: scaled, each of its pixels is one of the screen's.
            painter.scale(form_->zoom_, form_->zoom_);
            painter.drawImage(0, 0, form_->surface_);
        }
        if (form_->isMainForm_) {
            ReportFirstPaint();
            if (MainFormPainted())
                MainFormPainted()();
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
        form_->ClientResized(form_->DesignedSize(event->size()), /*raiseOnResize=*/isVisible());
        if (event->spontaneous())
            form_->SendWaitingResize(/*evenIfUnheard=*/false);
    }
    void showEvent(QShowEvent* event) override
    {
        if (event->spontaneous())
            form_->ShownBySystem();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Escape that no control took: the window's cancel button.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && form_->cancelButton_ &&
            form_->cancelButton_->Enabled()) {
            event->accept();
            form_->cancelButton_->Click();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (form_->HandleCloseRequest())
            event->accept();
        else
            event->ignore();
    }

private:
    Form* form_;
};

namespace {

// Frame around the client area where the window system reports none
// (offscreen, a bare X server): the designed allowance.
QSize DesignedFrame(FrameStyle border) { return border == FrameStyle::Resizable ? QSize(8, 34) : QSize(6, 32); }

// How long after our own resize the window system's placements are checked.
constexpr int kHoldCornerMs = 1000;
// How long a resize waits for the window system to report where a new window's client went.
constexpr int kWaitForPlacementMs = 250;

} // namespace

namespace {

qreal SurfaceRatio(const QWidget* window) { return std::max<qreal>(1.0, window->devicePixelRatioF()); }

// The surface holds the screen's device pixels, at any ratio, also a fractional one.
QImage MakeSurface(QSize client, qreal ratio)
{
    QImage surface(static_cast<int>(std::ceil(client.width() * ratio)),
                   static_cast<int>(std::ceil(client.height() * ratio)), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    return surface;
}

} // namespace

Form::Form(FrameStyle border)
    : window_(std::make_unique<FormWindow>(this)), border_(border), client_(300, 200), canvas_(&surface_, &font_)
{
    window_->resize(client_);
    if (border_ == FrameStyle::Fixed) {
        window_->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint);
    }
    window_->setFont(ToQFont(font_));
}

Form::~Form()
{
    owned_.clear();
    window_.reset();
}

std::string Form::Caption() const { return window_->windowTitle().toStdString(); }

void Form::SetCaption(const std::string& caption) { window_->setWindowTitle(QString::fromStdString(caption)); }

void Form::SetDesignedBounds(int left, int top, int clientWidth, int clientHeight)
{
    corner_ = QPoint(left, top);
    window_->move(corner_);
    window_->resize(WindowSize(QSize(clientWidth, clientHeight)));
    if (border_ == FrameStyle::Fixed)
        window_->setFixedSize(WindowSize(QSize(clientWidth, clientHeight)));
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

QSize Form::FrameSize() const
{
    if (window_->isVisible()) {
        const QSize reported = Reporter()(*window_);
        if (reported.width() > 0 || reported.height() > 0)
            return reported;
    }
    return DesignedFrame(border_);
}

int Form::Width() const { return client_.width() + FrameSize().width(); }

int Form::Height() const { return client_.height() + FrameSize().height(); }

bool Form::ClientPlacementUnheard() const
{
    // Framed, yet the client is believed where the frame's corner is: the window
    // manager has framed the window and Qt has not yet heard where the client went.
    const QPoint client = window_->geometry().topLeft();
    return client != window_->frameGeometry().topLeft() && client == corner_;
}

void Form::ResizeInPlace(QSize client)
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

void Form::SendResize(QSize client)
{
    waitingResize_.reset();
    window_->resize(WindowSize(client));
    if (window_->isVisible()) {
        // Under load the window manager can still place the frame by an older
        // position: put the corner back, and for a moment keep it there.
        window_->move(corner_);
        holdCorner_ = QDeadlineTimer(kHoldCornerMs);
    }
}

void Form::SendWaitingResize(bool evenIfUnheard)
{
    if (!waitingResize_ || (!evenIfUnheard && ClientPlacementUnheard()))
        return;
    SendResize(*waitingResize_); // also when hidden meanwhile: the form holds that size already
}

void Form::SetWidth(int width)
{
    const QSize size(std::max(1, width - FrameSize().width()), client_.height());
    if (size == client_)
        return;
    ResizeInPlace(size);
    ClientResized(size); // at once, even where the window system answers later
}

void Form::SetHeight(int height)
{
    const QSize size(client_.width(), std::max(1, height - FrameSize().height()));
    if (size == client_)
        return;
    ResizeInPlace(size);
    ClientResized(size);
}

void Form::SetColor(kit::Color color)
{
    color_ = color;
    if (!surface_.isNull())
        surface_.fill(ToQColor(color_));
    window_->update();
}

qreal Form::SurfaceRatioNow() const
{
    return ratioOverride_ > 0 ? ratioOverride_ : SurfaceRatio(window_.get()) * zoom_;
}

QImage Form::BlankSurface(QSize client) const
{
    QImage surface = MakeSurface(client, SurfaceRatioNow());
    surface.fill(ToQColor(color_));
    return surface;
}

void Form::EnsureSurface() const
{
    if (surface_.isNull())
        surface_ = BlankSurface(client_);
}

void Form::SetFont(const kit::Font& font)
{
    font_ = font;
    window_->setFont(ToQFont(Zoomed(font_)));
}

QSize Form::WindowSize(QSize designed) const
{
    return QSize(static_cast<int>(std::lround(designed.width() * zoom_)),
                 static_cast<int>(std::lround(designed.height() * zoom_)));
}

QSize Form::DesignedSize(QSize window) const
{
    return QSize(std::max(1, static_cast<int>(std::lround(window.width() / zoom_))),
                 std::max(1, static_cast<int>(std::lround(window.height() / zoom_))));
}

QRect Form::ToWindow(const QRect& designed) const
{
    const auto at = [this](int v) { return static_cast<int>(std::lround(v * zoom_)); };
    return QRect(QPoint(at(designed.left()), at(designed.top())),
                 QPoint(at(designed.left() + designed.width()) - 1, at(designed.top() + designed.height()) - 1));
}

QPoint Form::ToWindow(const QPoint& designed) const
{
    return QPoint(static_cast<int>(std::lround(designed.x() * zoom_)),
                  static_cast<int>(std::lround(designed.y() * zoom_)));
}

QPoint Form::FromWindow(const QPoint& window) const
{
    return QPoint(static_cast<int>(std::floor(window.x() / zoom_)), static_cast<int>(std::floor(window.y() / zoom_)));
}

kit::Font Form::Zoomed(const kit::Font& font) const
{
    kit::Font zoomed = font;
    zoomed.height = static_cast<int>(std::lround(font.height * zoom_));
    return zoomed;
}

void Form::SetZoom(double zoom)
{
    zoom = std::clamp(zoom, 1.0, 3.0);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    window_->setFont(ToQFont(Zoomed(font_)));
    for (Control* control : controls_)
        control->Rezoom();
    // The window keeps its size; the client, in designed pixels, follows it.
    // What was drawn is drawn again at the new density.
    surface_ = QImage();
    if (border_ == FrameStyle::Fixed)
        window_->setFixedSize(WindowSize(client_));
    const QSize client = border_ == FrameStyle::Fixed ? client_ : DesignedSize(window_->size());
    if (client == client_) {
        window_->update();
        Invalidate();
        return;
    }
    ClientResized(client, window_->isVisible());
}

QImage Form::DrawUnzoomed(const std::function<void()>& draw)
{
    QImage unzoomed = MakeSurface(client_, SurfaceRatio(window_.get()));
    unzoomed.fill(ToQColor(color_));
    EnsureSurface();
    std::swap(surface_, unzoomed);
    ratioOverride_ = surface_.devicePixelRatio();
    struct Back {
        Form* form;
        QImage* other;
        ~Back()
        {
            std::swap(form->surface_, *other);
            form->ratioOverride_ = 0;
        }
    } back{this, &unzoomed};
    draw();
    return surface_; // the unzoomed drawing, copied before the swap back
}

bool Form::Visible() const { return window_->isVisible(); }

bool Form::FillsScreen() const { return window_->windowState().testFlag(Qt::WindowFullScreen); }

void Form::Show()
{
    const bool wasVisible = window_->isVisible();
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (!wasVisible) {
        RunGuarded(this, HandlerKind::Show, [this] {
            if (OnShow)
                OnShow();
        });
        // Opened or opened again: the keyboard starts where the eye does.
        FocusFirst();
        Invalidate();
    }
}

void Form::Close() { window_->close(); }

void Form::Invalidate()
{
    if (paintPending_)
        return;
    paintPending_ = true;
    QTimer::singleShot(0, window_.get(), [this] { RunPendingPaint(); });
}

void Form::RunPendingPaint()
{
    paintPending_ = false;
    if (!window_->isVisible())
        return;
    RunGuarded(this, HandlerKind::Paint, [this] {
        if (OnPaint)
            OnPaint();
    });
}

void Form::ShownBySystem() { Invalidate(); }

void Form::FollowScreenRatio()
{
    if (surface_.isNull() || ratioOverride_ > 0 || SurfaceRatioNow() == surface_.devicePixelRatio())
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

void Form::ClientResized(QSize size, bool raiseOnResize)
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
    for (Control* control : controls_)
        if (auto* bar = dynamic_cast<StatusBar*>(control))
            bar->AlignToBottom(client_);
    window_->update();
    if (!raiseOnResize)
        return;
    RunGuarded(this, HandlerKind::Resize, [this] {
        if (OnResize)
            OnResize();
    });
    Invalidate();
}

bool Form::HandleCloseRequest()
{
    if (ModalBoxScope::OpenFor(this)) {
        ModalBoxScope::CloseAfterBox(this);
        return false;
    }
    CloseAction action = isMainForm_ ? CloseAction::Free : CloseAction::Hide;
    RunGuarded(this, HandlerKind::Close, [this, &action] {
        if (OnClose)
            OnClose(action);
    });
    if (action == CloseAction::None)
        return false;
    if (action == CloseAction::Minimize) {
        window_->showMinimized();
        return false;
    }
    if (isMainForm_)
        QApplication::exit(0); // the main form ends the program
    return true;
}

std::function<void()> SetMainFormPaintedHook(std::function<void()> hook)
{
    return std::exchange(MainFormPainted(), std::move(hook));
}

void Form::CloseLater()
{
    QTimer::singleShot(0, window_.get(), [this] { Close(); });
}

void Form::PresentIfDirty()
{
    if (canvas_.TakeDirty())
        window_->update();
}

QWidget* Form::ClientWidget() const { return window_.get(); }

void Form::ApplyTabOrder(TabSequence sequence)
{
    std::vector<Control*> ordered;
    for (Control* control : controls_)
        if (control->TabOrder() >= 0 && (control->Widget()->focusPolicy() & Qt::TabFocus))
            ordered.push_back(control);
    if (sequence == TabSequence::Reading) {
        const auto key = [this](const Control* control) {
            const QPoint at = control->Widget()->mapTo(window_.get(), QPoint(0, 0));
            return std::tuple(dynamic_cast<const Button*>(control) != nullptr, at.y(), at.x());
        };
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&](const Control* a, const Control* b) { return key(a) < key(b); });
    } else {
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const Control* a, const Control* b) { return a->TabOrder() < b->TabOrder(); });
    }
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->Widget(), ordered[i]->Widget());
    tabChain_ = std::move(ordered);
    for (Control* control : controls_)
        if (auto* spinner = dynamic_cast<Spinner*>(control); spinner && spinner->Widget()->accessibleName().isEmpty())
            spinner->Widget()->setAccessibleName(QString::fromStdString(spinner->AccessibleName()));
}

Control* Form::FirstFocusable() const
{
    for (Control* control : TabChain()) {
        QWidget* widget = control->Widget();
        if (control != cancelButton_ && widget->isEnabled() && widget->isVisibleTo(window_.get()))
            return control;
    }
    return cancelButton_ && cancelButton_->Enabled() ? cancelButton_ : nullptr;
}

void Form::FocusFirst()
{
    Control* first = FirstFocusable();
    if (!first)
        return;
    first->Widget()->setFocus(Qt::TabFocusReason);
    // Ready to be typed over, as after Tab: the window may not be active yet, and
    // its activation gives the focus without selecting.
    if (auto* edit = dynamic_cast<Edit*>(first))
        edit->SelectAll();
}

} // namespace kit
