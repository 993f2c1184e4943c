#include "platform/forms.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <charconv>

#include "platform/accessible_role.h"
#include "platform/guard.h"

namespace {

QWidget* ParentOf(TForm* form, QWidget* parent) { return parent ? parent : form->ClientWidget(); }

void SetBackground(QWidget* widget, TColor color)
{
    // Buttons, radio buttons included, fill from the Button role, frames from Window.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    palette.setColor(widget->backgroundRole(), ToQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget* widget, TColor color)
{
    // Enabled states only: a disabled control keeps the style's greyed text.
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, ToQColor(color));
    widget->setPalette(palette);
}

} // namespace

// ---- TControl -------------------------------------------------------------

TControl::TControl(TForm* form, QWidget* widget) : form_(form), widget_(widget), font_(form->Font())
{
    widget_->setFont(ToQFont(font_));
    widget_->setFocusPolicy(Qt::NoFocus);
    // Every control is given its bounds next: showing it unsized would first
    // size it to its contents, measuring text in fonts it may never use.
    widget_->resize(widget_->size());
    widget_->show();
    form_->RegisterControl(this);
}

// The widget belongs to its Qt parent, which deletes it with the form.
TControl::~TControl() = default;

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::SetBounds(int left, int top, int width, int height)
{
    designed_ = QRect(left, top, width, height);
    widget_->setGeometry(designed_);
}

void TControl::GrowToFit(int neededWidth, bool keepCentre)
{
    QRect bounds = designed_.isValid() ? designed_ : widget_->geometry();
    const int grow = neededWidth - bounds.width();
    if (grow > 0) {
        if (keepCentre)
            bounds.moveLeft(bounds.left() - grow / 2);
        bounds.setWidth(bounds.width() + grow);
    }
    widget_->setGeometry(bounds);
}

bool TControl::Enabled() const { return widget_->isEnabled(); }
void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
bool TControl::Visible() const { return !widget_->isHidden(); }
void TControl::SetVisible(bool visible) { widget_->setVisible(visible); }

void TControl::SetHint(const std::string& hint, bool show)
{
    hint_ = hint;
    widget_->setToolTip(show ? QString::fromStdString(hint) : QString());
    // A screen reader reads an edit box by its hint; captioned controls keep their caption.
    if (widget_->accessibleName().isEmpty())
        widget_->setAccessibleName(QString::fromStdString(hint));
    widget_->setAccessibleDescription(QString::fromStdString(hint));
}

void TControl::SetCursor(TCursor cursor)
{
    switch (cursor) {
    case crHandPoint:
        widget_->setCursor(Qt::PointingHandCursor);
        break;
    case crNo:
        widget_->setCursor(Qt::ForbiddenCursor);
        break;
    case crDefault:
        widget_->unsetCursor();
        break;
    }
}

void TControl::SetTabOrder(int order)
{
    tabOrder_ = order;
    widget_->setFocusPolicy(order >= 0 ? Qt::StrongFocus : Qt::NoFocus);
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    widget_->setFont(ToQFont(font_));
    SetTextColor(widget_, font_.Color);
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    SetBackground(widget_, color_);
}

// ---- TButton --------------------------------------------------------------

TButton::TButton(TForm* form, QWidget* parent) : TControl(form, new QPushButton(ParentOf(form, parent)))
{
    QObject::connect(static_cast<QPushButton*>(widget_), &QPushButton::clicked, [this] { Click(); });
}

std::string TButton::Caption() const { return static_cast<QPushButton*>(widget_)->text().toStdString(); }

void TButton::SetCaption(const std::string& caption)
{
    static_cast<QPushButton*>(widget_)->setText(QString::fromStdString(caption));
    widget_->setAccessibleName(QString::fromStdString(caption));
}

void TButton::Click()
{
    if (!widget_->isEnabled())
        return;
    RunGuarded(form_, HandlerKind::Input, [this] {
        if (OnClick)
            OnClick(this);
    });
}

// ---- TEdit ----------------------------------------------------------------

TEdit::TEdit(TForm* form, QWidget* parent) : TControl(form, new QLineEdit(ParentOf(form, parent)))
{
    QObject::connect(static_cast<QLineEdit*>(widget_), &QLineEdit::textChanged, [this] {
        RunGuarded(form_, HandlerKind::Input, [this] {
            if (OnChange)
                OnChange(this);
        });
    });
}

std::string TEdit::Text() const { return static_cast<QLineEdit*>(widget_)->text().toStdString(); }

void TEdit::SetText(const std::string& text) { static_cast<QLineEdit*>(widget_)->setText(QString::fromStdString(text)); }

bool TEdit::ReadOnly() const { return static_cast<QLineEdit*>(widget_)->isReadOnly(); }

void TEdit::SetReadOnly(bool readOnly) { static_cast<QLineEdit*>(widget_)->setReadOnly(readOnly); }

// ---- TLabel ---------------------------------------------------------------

TLabel::TLabel(TForm* form, QWidget* parent) : TControl(form, new QLabel(ParentOf(form, parent)))
{
    auto* label = static_cast<QLabel*>(widget_);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    // A label takes its parent's colour unless told otherwise.
    TLabel::SetColor(parent ? clBtnFace : form->Color());
}

std::string TLabel::Caption() const { return static_cast<QLabel*>(widget_)->text().toStdString(); }

void TLabel::SetCaption(const std::string& caption)
{
    static_cast<QLabel*>(widget_)->setText(QString::fromStdString(caption));
    FitCaption();
}

void TLabel::FitCaption()
{
    auto* label = static_cast<QLabel*>(widget_);
    const int needed = label->wordWrap() ? 0 : label->fontMetrics().horizontalAdvance(label->text());
    GrowToFit(needed, (label->alignment() & Qt::AlignHCenter) != 0);
}

void TLabel::SetAlignment(TAlignment alignment)
{
    const Qt::Alignment horizontal = alignment == taCenter         ? Qt::AlignHCenter
                                     : alignment == taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    static_cast<QLabel*>(widget_)->setAlignment(horizontal | Qt::AlignTop);
    FitCaption();
}

void TLabel::SetWordWrap(bool wrap)
{
    static_cast<QLabel*>(widget_)->setWordWrap(wrap);
    FitCaption();
}

void TLabel::SetFont(const TFont& font)
{
    TControl::SetFont(font);
    FitCaption();
}

void TLabel::SetColor(TColor color) { TControl::SetColor(color); }

void TLabel::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    FitCaption();
}

// ---- TPanel ---------------------------------------------------------------

TPanel::TPanel(TForm* form, QWidget* parent) : TControl(form, new QFrame(ParentOf(form, parent)))
{
    auto* frame = static_cast<QFrame*>(widget_);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    // Read as a group of controls: Qt's "frame" role would announce a window inside the window.
    SetAccessibleRole(frame, QAccessible::Grouping);
    SetColor(clBtnFace);
}

// ---- TStatusBar -----------------------------------------------------------

TStatusBar::TStatusBar(TForm* form) : TControl(form, new QLabel(form->ClientWidget()))
{
    auto* label = static_cast<QLabel*>(widget_);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(4);
    SetColor(clBtnFace);
    TFont font = form->Font();
    font.Color = clWindowText;
    SetFont(font);
    AlignToBottom(QSize(form->ClientWidth(), form->ClientHeight()));
}

void TStatusBar::SetPanelText(const std::string& text)
{
    text_ = text;
    static_cast<QLabel*>(widget_)->setText(QString::fromStdString(text));
}

void TStatusBar::AlignToBottom(QSize client)
{
    widget_->setGeometry(0, client.height() - kHeight, client.width(), kHeight);
}

// ---- TRadioGroup / TRadioButton -------------------------------------------

TRadioGroup::TRadioGroup(TForm* form, QWidget* parent) : TControl(form, new QGroupBox(ParentOf(form, parent))) {}

void TRadioGroup::SetColor(TColor color) { TControl::SetColor(color); }

void TRadioGroup::SetTabOrder(int order)
{
    TControl::SetTabOrder(order);
    widget_->setFocusPolicy(Qt::NoFocus);
}

TRadioButton::TRadioButton(TForm* form, QWidget* parent)
    : TControl(form, new QRadioButton(ParentOf(form, parent)))
{
    TControl::SetColor(form->Color());
    QObject::connect(static_cast<QRadioButton*>(widget_), &QRadioButton::toggled, [this](bool on) {
        if (!on)
            return;
        RunGuarded(form_, HandlerKind::Input, [this] {
            if (OnClick)
                OnClick(this);
        });
    });
}

std::string TRadioButton::Caption() const { return static_cast<QRadioButton*>(widget_)->text().toStdString(); }

void TRadioButton::SetCaption(const std::string& caption)
{
    static_cast<QRadioButton*>(widget_)->setText(QString::fromStdString(caption));
    widget_->setAccessibleName(QString::fromStdString(caption));
    FitCaption();
}

void TRadioButton::FitCaption() { GrowToFit(widget_->sizeHint().width(), false); }

void TRadioButton::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    FitCaption();
}

bool TRadioButton::Checked() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }

void TRadioButton::SetChecked(bool checked) { static_cast<QRadioButton*>(widget_)->setChecked(checked); }

void TRadioButton::SetFont(const TFont& font)
{
    TControl::SetFont(font);
    FitCaption();
}

void TRadioButton::SetColor(TColor color) { TControl::SetColor(color); }

// ---- TUpDown --------------------------------------------------------------

namespace {

// The spinner's frame: with the focus it answers the arrow and page keys.
class UpDownWidget : public QWidget {
public:
    UpDownWidget(QWidget* parent, std::function<void(int)> step) : QWidget(parent), step_(std::move(step))
    {
        SetAccessibleRole(this, QAccessible::SpinBox);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        int steps = 0;
        switch (event->key()) {
        case Qt::Key_Up:
            steps = 1;
            break;
        case Qt::Key_Down:
            steps = -1;
            break;
        case Qt::Key_PageUp:
            steps = TUpDown::kPageSteps;
            break;
        case Qt::Key_PageDown:
            steps = -TUpDown::kPageSteps;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        step_(steps);
    }

private:
    std::function<void(int)> step_;
};

} // namespace

TUpDown::TUpDown(TForm* form, QWidget* parent)
    : TControl(form, new UpDownWidget(ParentOf(form, parent), [this](int steps) { Step(steps); }))
{
    auto* layout = new QVBoxLayout(widget_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const struct {
        Qt::ArrowType arrow;
        int direction;
        const char* name;
    } arrows[] = {{Qt::UpArrow, +1, "Αύξηση"}, {Qt::DownArrow, -1, "Μείωση"}};
    for (const auto& a : arrows) {
        auto* button = new QToolButton(widget_);
        button->setArrowType(a.arrow);
        button->setAutoRepeat(true);
        button->setAccessibleName(QString::fromUtf8(a.name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
        const int direction = a.direction;
        QObject::connect(button, &QToolButton::clicked, [this, direction] { Step(direction); });
    }
}

void TUpDown::SetRange(int min, int max)
{
    min_ = min;
    max_ = max;
}

void TUpDown::SetPosition(int position)
{
    position_ = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
    if (associate_) {
        const std::string text = std::to_string(position_);
        if (associate_->Text() != text)
            associate_->SetText(text);
    }
}

void TUpDown::SetAssociate(TEdit* edit)
{
    associate_ = edit;
    SetPosition(position_);
}

std::string TUpDown::AccessibleName() const
{
    // A spinner is read as the value it changes.
    return associate_ ? associate_->Widget()->accessibleName().toStdString() : std::string();
}

void TUpDown::Step(int steps)
{
    if (!widget_->isEnabled())
        return;
    RunGuarded(form_, HandlerKind::Input, [this, steps] { DoStep(steps); });
}

void TUpDown::DoStep(int steps)
{
    // The edit may have been typed into: a whole number in range is the position.
    if (associate_) {
        const std::string text = associate_->Text();
        int typed = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), typed);
        if (ec == std::errc() && end == text.data() + text.size() && typed >= min_ && typed <= max_)
            position_ = typed;
    }
    long long next = static_cast<long long>(position_) + static_cast<long long>(steps) * increment_;
    if (next > max_)
        next = wrap_ ? min_ : max_;
    else if (next < min_)
        next = wrap_ ? max_ : min_;
    SetPosition(static_cast<int>(next));
}

// ---- TTimer ---------------------------------------------------------------

TTimer::TTimer(TForm* form) : form_(form), timer_(new QTimer(form->ClientWidget()))
{
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, [this] { Tick(); });
    Apply();
}

void TTimer::Tick()
{
    RunGuarded(form_, HandlerKind::Timer, [this] {
        if (enabled_ && OnTimer)
            OnTimer(this);
    });
}

TTimer::~TTimer() { timer_->stop(); }

void TTimer::SetInterval(int ms)
{
    interval_ = ms;
    Apply();
}

void TTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Apply();
}

void TTimer::Apply()
{
    timer_->setInterval(std::max(interval_, kMinimumInterval));
    if (enabled_ && interval_ > 0) {
        if (!timer_->isActive())
            timer_->start();
    } else {
        timer_->stop();
    }
}
