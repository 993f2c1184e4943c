/*
 * Wraps Qt widgets as the form's controls: each wrapper makes its widget, keeps bounds and font in
 * designed pixels, and maps them through the form's zoom when it applies them. Qt's signals and
 * the hooks of the LineEdit subclass lead into wrapper methods, which run the program's handlers
 * through RunGuarded. Captioned controls are refitted when caption, font or bounds change,
 * starting again from the designed bounds. A spinner shares its position with an associated edit,
 * reading typed text before a step and writing the result back after it. The timer follows the
 * same guarded path with its own handler kind.
 */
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
#include <QWheelEvent>

#include <charconv>
#include <cmath>

#include <QPainter>
#include <QValidator>

#include "platform/accessible_role.h"
#include "platform/guard.h"
#include "platform/translation.h"

namespace kit {

namespace {

QWidget* ParentOf(Form* form, QWidget* parent) { return parent ? parent : form->ClientWidget(); }

void SetBackground(QWidget* widget, kit::Color color)
{
    // Buttons, radio buttons included, fill from the Button role, frames from Window.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    palette.setColor(widget->backgroundRole(), ToQColor(color));
    widget->setPalette(palette);
    // Without this a plain label or frame would leave its background unpainted and the palette
    // colour would not show.
    widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget* widget, kit::Color color)
{
    // Enabled states only: a disabled control keeps the style's greyed text.
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, ToQColor(color));
    widget->setPalette(palette);
}

// Relative luminance of a colour, as contrast ratios are defined.
double Luminance(const QColor& colour)
{
    // Undoes the gamma curve of one channel. Channel 10 is 0.0392 and takes the straight part,
    // giving about 0.003; channel 11 is 0.0431 and takes the power; 255 gives 1.
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The three weights sum to 1, so black comes out as 0 and white as 1.
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// A 2 px ring `inset` pixels inside the widget's edge, in whichever of black
// and yellow stands out more from what the control is filled with.
void PaintFocusMark(QWidget* widget, const QColor& background, int inset)
{
    QPainter painter(widget);
    FillFrame(&painter, widget->rect().adjusted(inset, inset, -inset, -inset), 2, FocusMarkColour(background));
}

// Return and keypad Enter click a focused button as Space does.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Auto-repeat is left out so that holding Return clicks once, not many times; the repeats
        // go to QPushButton like any other key.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        // The style paints first, so that the focus ring lies on top of the finished button.
        QPushButton::paintEvent(event);
        if (hasFocus())
            PaintFocusMark(this, palette().color(QPalette::Button), 4);
    }
};

// An edit whose keys, wheel and focus loss can be taken over through hooks. Edit sets enter and
// leave, Spinner sets stepKeys and wheelSteps; an empty hook leaves the behaviour to QLineEdit.
class LineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // The spinner's keys, while the edit has the focus; true when one was taken.
    std::function<bool(int key)> stepKeys;
    // The spinner's steps for the mouse wheel over the edit; true when taken.
    std::function<bool(int steps)> wheelSteps;
    // Return or keypad Enter, whatever the text: Qt's own signal skips text a validator does not accept yet.
    std::function<void()> enter;
    std::function<void()> leave; // the focus went elsewhere

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The keypad flag is dropped so that keypad Enter and keypad arrows count as plain keys.
        // With Shift, Ctrl or Alt held the hooks are passed over, so selecting and shortcuts still
        // work.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier &&
            enter) {
            event->accept();
            enter();
            return;
        }
        // A hook that returns false, as for letters and digits, leaves the key to the normal
        // editing below.
        if (stepKeys && modifiers == Qt::NoModifier && stepKeys(event->key())) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override
    {
        if (!wheelSteps) {
            QLineEdit::wheelEvent(event);
            return;
        }
        // A notch is 120; touchpads send parts of one, which add up.
        wheelRest_ += event->angleDelta().y();
        // Division truncates towards zero, so the rest keeps its sign in both directions: two
        // events of 80 add up to 160, which gives one step and leaves 40; -160 gives -1 and leaves
        // -40.
        const int steps = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
        // Taken off before the hook is asked, so steps it refuses are not saved up for later.
        wheelRest_ -= steps * QWheelEvent::DefaultDeltasPerStep;
        // Part of a notch is accepted although nothing moves yet; otherwise it would be passed on
        // and could scroll something else.
        if (steps == 0 || wheelSteps(steps))
            event->accept();
        else
            QLineEdit::wheelEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        // A menu or another window only borrows the focus.
        if (leave && event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
            leave();
    }
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        if (hasFocus())
            PaintFocusMark(this, palette().color(QPalette::Base), 0);
    }

private:
    // Wheel movement not yet turned into a step; between events its size stays below one notch.
    int wheelRest_ = 0;
};

class RadioWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QRadioButton::paintEvent(event);
        if (hasFocus())
            PaintFocusMark(this, palette().color(backgroundRole()), 0);
    }
};

// Whole numbers up to a maximum; empty while the user retypes.
class WholeNumberValidator : public QValidator {
public:
    // The edit passed as parent owns the validator and deletes it.
    WholeNumberValidator(int max, QObject* parent) : QValidator(parent), max_(max) {}
    State validate(QString& input, int&) const override
    {
        // Intermediate rather than Invalid, since QLineEdit refuses an edit that gives Invalid and
        // the last digit could then not be deleted.
        if (input.isEmpty())
            return Intermediate;
        // Only the digits 0 to 9 pass, so signs, spaces, separators and the digits of other
        // scripts are refused as they are typed.
        for (const QChar c : input)
            if (c < u'0' || c > u'9')
                return Invalid;
        bool ok = false;
        const int value = input.toInt(&ok);
        // A number too large for int clears ok and is refused like one above the maximum. With a
        // maximum of 59, "5" and "59" are accepted and "60" is not; leading zeros do no harm, as
        // "007" is read as 7.
        return ok && value <= max_ ? Acceptable : Invalid;
    }

private:
    int max_;
};

} // namespace

// The order of the two colours does not matter. Adding 0.05 keeps the divisor above zero for
// black: equal colours give 1, black and white give 1.05 / 0.05 = 21.
double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On white, black has a ratio of 21 and yellow about 1.07, so the mark is black; on black, yellow
// has about 19.6 against 1. A tie goes to black.
QColor FocusMarkColour(const QColor& background)
{
    const QColor black(Qt::black), yellow(Qt::yellow);
    return ContrastRatio(black, background) >= ContrastRatio(yellow, background) ? black : yellow;
}

// Drops one trailing equals sign and the spaces around it, so "λ = " is spoken as "λ". The second
// trim is needed because removing the sign exposes the space before it.
std::string SpokenCaption(const std::string& caption)
{
    QString spoken = QString::fromStdString(caption).trimmed();
    if (spoken.endsWith(u'='))
        spoken.chop(1);
    return spoken.trimmed().toStdString();
}

// ---- Control -------------------------------------------------------------

Control::Control(Form* form, QWidget* widget) : form_(form), widget_(widget), font_(form->Font())
{
    // font_ stays unzoomed and only the widget gets the zoomed copy, so repeated changes of zoom
    // do not build on each other.
    widget_->setFont(ToQFont(form_->Zoomed(font_)));
    widget_->setFocusPolicy(Qt::NoFocus);
    // Every control is given its bounds next: showing it unsized would first
    // size it to its contents, measuring text in fonts it may never use.
    widget_->resize(widget_->size());
    widget_->show();
    form_->RegisterControl(this);
}

// The widget belongs to its Qt parent, which deletes it with the form.
Control::~Control() = default;

// In designed pixels, where the kit placed the control; else as Qt has it, unzoomed.
int Control::Left() const { return placed_.isValid() ? placed_.left() : form_->FromWindow(widget_->pos()).x(); }
int Control::Top() const { return placed_.isValid() ? placed_.top() : form_->FromWindow(widget_->pos()).y(); }
int Control::Width() const
{
    return placed_.isValid() ? placed_.width() : static_cast<int>(std::lround(widget_->width() / form_->Zoom()));
}
int Control::Height() const
{
    return placed_.isValid() ? placed_.height() : static_cast<int>(std::lround(widget_->height() / form_->Zoom()));
}

// Records where the control now is without touching designed_. Growth and the status bar come
// through here, so the bounds the designer gave survive.
void Control::Place(const QRect& bounds)
{
    placed_ = bounds;
    widget_->setGeometry(form_->ToWindow(bounds));
}

void Control::SetBounds(int left, int top, int width, int height)
{
    designed_ = QRect(left, top, width, height);
    Place(designed_);
}

// Starts from the designed bounds each time, so growth never piles up and a shorter caption
// shrinks the control back. At zoom 1.5, a caption needing 180 window pixels needs 120 designed
// ones; a control 100 wide at left 20 becomes 120 wide, at left 10 if the centre is kept. The 1e-9
// stops a rounding error in the division from adding a pixel.
void Control::GrowToFit(int neededWidth, bool keepCentre)
{
    QRect bounds = designed_.isValid() ? designed_ : placed_;
    // The font measures in the window's pixels: in designed ones, rounded up.
    const int needed = static_cast<int>(std::ceil(neededWidth / form_->Zoom() - 1e-9));
    const int grow = needed - bounds.width();
    if (grow > 0) {
        if (keepCentre)
            bounds.moveLeft(bounds.left() - grow / 2);
        bounds.setWidth(bounds.width() + grow);
    }
    // Place and not SetBounds, which would make the grown width the new designed width.
    Place(bounds);
}

// Stored bounds are in designed pixels and only need mapping again. The font goes first, because
// fitting a caption measures with the widget's font.
void Control::Rezoom()
{
    widget_->setFont(ToQFont(form_->Zoomed(font_)));
    if (designed_.isValid())
        SetBounds(designed_.x(), designed_.y(), designed_.width(), designed_.height());
    else if (placed_.isValid())
        Place(placed_);
}

bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
// Tells whether the control itself was hidden, so it is true for a shown control even while its
// form is not on screen.
bool Control::Visible() const { return !widget_->isHidden(); }
// Asks the window for its focus widget instead of using hasFocus, so the answer also holds while
// the window is not the active one.
bool Control::Focused() const { return widget_->window()->focusWidget() == widget_; }
void Control::Focus() { widget_->setFocus(Qt::OtherFocusReason); }
void Control::SetVisible(bool visible) { widget_->setVisible(visible); }

// `show` governs only the tooltip; screen readers get the hint either way. The hint becomes the
// name only when there is none yet, so a later hint changes the description but not the name.
// Edit::SetLabel reads the stored hint, so the hint has to be set before it.
void Control::SetHint(const std::string& hint, bool show)
{
    hint_ = hint;
    widget_->setToolTip(show ? QString::fromStdString(hint) : QString());
    // A screen reader reads an edit box by its hint; captioned controls keep their caption.
    if (widget_->accessibleName().isEmpty())
        widget_->setAccessibleName(QString::fromStdString(hint));
    widget_->setAccessibleDescription(QString::fromStdString(hint));
}

void Control::SetAccessibleName(const std::string& name) { widget_->setAccessibleName(QString::fromStdString(name)); }

void Control::SetCursor(Cursor cursor)
{
    switch (cursor) {
    case Cursor::PointingHand:
        widget_->setCursor(Qt::PointingHandCursor);
        break;
    case Cursor::Forbidden:
        widget_->setCursor(Qt::ForbiddenCursor);
        break;
    case Cursor::Text:
        widget_->setCursor(Qt::IBeamCursor);
        break;
    case Cursor::Arrow:
        // Removes the control's own cursor, after which Qt shows that of its parent.
        widget_->unsetCursor();
        break;
    }
}

void Control::SetTabOrder(int order)
{
    tabOrder_ = order;
    // A negative order takes the control out of both Tab and click focus. The number itself is
    // only stored here; Qt's tab chain is not changed.
    widget_->setFocusPolicy(order >= 0 ? Qt::StrongFocus : Qt::NoFocus);
}

void Control::SetFont(const kit::Font& font)
{
    font_ = font;
    widget_->setFont(ToQFont(form_->Zoomed(font_)));
    SetTextColor(widget_, font_.color);
}

void Control::SetColor(kit::Color color)
{
    color_ = color;
    SetBackground(widget_, color_);
}

// ---- Button --------------------------------------------------------------

Button::Button(Form* form, QWidget* parent) : Control(form, new PushButton(ParentOf(form, parent)))
{
    QObject::connect(static_cast<QPushButton*>(widget_), &QPushButton::clicked, [this] { Click(); });
}

std::string Button::Caption() const { return static_cast<QPushButton*>(widget_)->text().toStdString(); }

void Button::SetCaption(const std::string& caption)
{
    static_cast<QPushButton*>(widget_)->setText(QString::fromStdString(caption));
    widget_->setAccessibleName(QString::fromStdString(caption));
}

void Button::Click()
{
    // Needed because Edit::Enter calls this directly, without the check Qt makes before it emits
    // clicked.
    if (!widget_->isEnabled())
        return;
    RunGuarded(form_, HandlerKind::Input, [this] {
        if (OnClick)
            OnClick();
    });
}

// ---- Edit ----------------------------------------------------------------

Edit::Edit(Form* form, QWidget* parent) : Control(form, new LineEdit(ParentOf(form, parent)))
{
    auto* edit = static_cast<QLineEdit*>(widget_);
    // textChanged comes for text set by code as well as typed text, so SetText, and through it a
    // spinner's step, also runs OnChange.
    QObject::connect(edit, &QLineEdit::textChanged, [this] {
        RunGuarded(form_, HandlerKind::Input, [this] {
            if (OnChange)
                OnChange();
        });
    });
    static_cast<LineEdit*>(edit)->enter = [this] { Enter(); };
    static_cast<LineEdit*>(edit)->leave = [this] {
        if (OnExit)
            RunGuarded(form_, HandlerKind::Input, OnExit);
    };
}

// The edit's own OnEnter replaces the form's default button rather than running before it, and it
// runs for a read-only edit too.
void Edit::Enter()
{
    if (!widget_->isEnabled())
        return;
    if (OnEnter) {
        RunGuarded(form_, HandlerKind::Input, OnEnter);
        return;
    }
    // A box that only shows a value calculates nothing.
    if (!ReadOnly() && form_->DefaultButton())
        form_->DefaultButton()->Click();
}

void Edit::AcceptWholeNumbersUpTo(int max)
{
    auto* edit = static_cast<QLineEdit*>(widget_);
    edit->setValidator(new WholeNumberValidator(max, edit));
}

// Reads the label's caption and the hint as they are at this moment, so both must be set first.
// Label "Mass =" with hint "Of the body" is named from "Mass" and "Of the body" joined; with hint
// "MASS" the name is just "MASS"; with no hint it is "Mass".
void Edit::SetLabel(Label* label, const std::string& spoken)
{
    static_cast<QLabel*>(label->Widget())->setBuddy(widget_);
    const std::string said = spoken.empty() ? SpokenCaption(label->Caption()) : spoken;
    // A hint that only repeats the label (in other letter case or accents) is not said twice.
    auto plain = [](const std::string& text) {
        // Decomposing splits an accented letter into the letter and a separate mark, which the
        // next step can then remove.
        QString folded = QString::fromStdString(text).normalized(QString::NormalizationForm_D);
        folded.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
        return folded.toCaseFolded().simplified();
    };
    const std::string name = hint_.empty() || plain(hint_) == plain(said)
                                 ? (hint_.empty() ? said : hint_)
                                 : kit::Fill(kit::Tr("Controls", "%1 — %2"), {said, hint_});
    widget_->setAccessibleName(QString::fromStdString(name));
    // The hint is in the name now: a reader would say it twice as the description too.
    widget_->setAccessibleDescription(QString());
}

void Edit::SelectAll() { static_cast<QLineEdit*>(widget_)->selectAll(); }

void Edit::FocusAndSelectAll()
{
    auto* edit = static_cast<QLineEdit*>(widget_);
    // The window too: a closing box may leave no window active.
    edit->activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

std::string Edit::Text() const { return static_cast<QLineEdit*>(widget_)->text().toStdString(); }

void Edit::SetText(const std::string& text)
{
    auto* edit = static_cast<QLineEdit*>(widget_);
    // Runs OnChange through textChanged before the cursor is moved below.
    edit->setText(QString::fromStdString(text));
    // A value shown, not typed: from its first character, not scrolled to its end.
    if (edit->isReadOnly())
        edit->setCursorPosition(0);
}

bool Edit::ReadOnly() const { return static_cast<QLineEdit*>(widget_)->isReadOnly(); }

void Edit::SetReadOnly(bool readOnly) { static_cast<QLineEdit*>(widget_)->setReadOnly(readOnly); }

// ---- Label ---------------------------------------------------------------

Label::Label(Form* form, QWidget* parent) : Control(form, new QLabel(ParentOf(form, parent)))
{
    auto* label = static_cast<QLabel*>(widget_);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    // A label takes its parent's colour unless told otherwise.
    Label::SetColor(parent ? kButtonFace : form->Color());
}

std::string Label::Caption() const { return static_cast<QLabel*>(widget_)->text().toStdString(); }

void Label::SetCaption(const std::string& caption)
{
    static_cast<QLabel*>(widget_)->setText(QString::fromStdString(caption));
    FitCaption();
}

void Label::FitCaption()
{
    auto* label = static_cast<QLabel*>(widget_);
    // Wrapped text asks for no width, which takes the label back to its designed width and lets
    // the lines break there.
    const int needed = label->wordWrap() ? 0 : label->fontMetrics().horizontalAdvance(label->text());
    // Only centred labels grow to both sides; right-aligned ones grow rightwards like left-aligned
    // ones, so their right edge moves when the text is too wide.
    GrowToFit(needed, (label->alignment() & Qt::AlignHCenter) != 0);
}

void Label::SetAlignment(Alignment alignment)
{
    const Qt::Alignment horizontal = alignment == Alignment::Center         ? Qt::AlignHCenter
                                     : alignment == Alignment::Right ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    static_cast<QLabel*>(widget_)->setAlignment(horizontal | Qt::AlignTop);
    // The alignment decides which way the label grows, so its place is worked out again from the
    // designed bounds.
    FitCaption();
}

void Label::SetWordWrap(bool wrap)
{
    static_cast<QLabel*>(widget_)->setWordWrap(wrap);
    FitCaption();
}

void Label::SetFont(const kit::Font& font)
{
    Control::SetFont(font);
    // After the font is set, since the caption is measured in it.
    FitCaption();
}

void Label::SetColor(kit::Color color) { Control::SetColor(color); }

void Label::SetBounds(int left, int top, int width, int height)
{
    Control::SetBounds(left, top, width, height);
    FitCaption();
}

// ---- Panel ---------------------------------------------------------------

Panel::Panel(Form* form, QWidget* parent) : Control(form, new QFrame(ParentOf(form, parent)))
{
    auto* frame = static_cast<QFrame*>(widget_);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    // Read as a group of controls: Qt's "frame" role would announce a window inside the window.
    SetAccessibleRole(frame, QAccessible::Grouping);
    SetColor(kButtonFace);
}

// ---- StatusBar -----------------------------------------------------------

StatusBar::StatusBar(Form* form) : Control(form, new QLabel(form->ClientWidget()))
{
    auto* label = static_cast<QLabel*>(widget_);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(4);
    SetColor(kButtonFace);
    kit::Font font = form->Font();
    font.color = kWindowText;
    SetFont(font);
    AlignToBottom(QSize(form->ClientWidth(), form->ClientHeight()));
}

void StatusBar::SetPanelText(const std::string& text)
{
    text_ = text;
    static_cast<QLabel*>(widget_)->setText(QString::fromStdString(text));
}

// Uses Place alone, so the bar never has designed bounds: its place follows from the client size,
// which has to be passed in designed pixels.
void StatusBar::AlignToBottom(QSize client) { Place(QRect(0, client.height() - kHeight, client.width(), kHeight)); }

// Worked out from the client area again, as there are no designed bounds to restore.
void StatusBar::Rezoom()
{
    widget_->setFont(ToQFont(form_->Zoomed(font_)));
    AlignToBottom(QSize(form_->ClientWidth(), form_->ClientHeight()));
}

// ---- RadioGroup / RadioButton -------------------------------------------

RadioGroup::RadioGroup(Form* form, QWidget* parent) : Control(form, new QGroupBox(ParentOf(form, parent))) {}

void RadioGroup::SetColor(kit::Color color) { Control::SetColor(color); }

void RadioGroup::SetTabOrder(int order)
{
    Control::SetTabOrder(order);
    // Undoes the focus policy the base call has just set: the frame keeps its order number but
    // never takes the focus itself.
    widget_->setFocusPolicy(Qt::NoFocus);
}

RadioButton::RadioButton(Form* form, QWidget* parent)
    : Control(form, new RadioWidget(ParentOf(form, parent)))
{
    Control::SetColor(form->Color());
    // A change of choice toggles two buttons, one off and one on; only the one turned on reports.
    // SetChecked(true) on an unchecked button therefore runs OnClick too, while clicking the
    // button already chosen does not.
    QObject::connect(static_cast<QRadioButton*>(widget_), &QRadioButton::toggled, [this](bool on) {
        if (!on)
            return;
        RunGuarded(form_, HandlerKind::Input, [this] {
            if (OnClick)
                OnClick();
        });
    });
}

std::string RadioButton::Caption() const { return static_cast<QRadioButton*>(widget_)->text().toStdString(); }

void RadioButton::SetCaption(const std::string& caption)
{
    static_cast<QRadioButton*>(widget_)->setText(QString::fromStdString(caption));
    widget_->setAccessibleName(QString::fromStdString(caption));
    FitCaption();
}

// The size hint covers the round indicator as well as the text. The left edge stays put, so
// indicators in a column remain lined up.
void RadioButton::FitCaption() { GrowToFit(widget_->sizeHint().width(), false); }

void RadioButton::SetBounds(int left, int top, int width, int height)
{
    Control::SetBounds(left, top, width, height);
    FitCaption();
}

bool RadioButton::Checked() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }

void RadioButton::SetChecked(bool checked) { static_cast<QRadioButton*>(widget_)->setChecked(checked); }

void RadioButton::SetFont(const kit::Font& font)
{
    Control::SetFont(font);
    FitCaption();
}

void RadioButton::SetColor(kit::Color color) { Control::SetColor(color); }

// ---- Spinner --------------------------------------------------------------

namespace {

// The spinner's frame, read as a spin box.
class SpinnerWidget : public QWidget {
public:
    explicit SpinnerWidget(QWidget* parent) : QWidget(parent) { SetAccessibleRole(this, QAccessible::SpinBox); }
};

} // namespace

Spinner::Spinner(Form* form, QWidget* parent)
    : Control(form, new SpinnerWidget(ParentOf(form, parent)))
{
    auto* layout = new QVBoxLayout(widget_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const struct {
        Qt::ArrowType arrow;
        int direction;
        QString name;
    } arrows[] = {{Qt::UpArrow, +1, kit::QTr("Controls", "Αύξηση")},
                  {Qt::DownArrow, -1, kit::QTr("Controls", "Μείωση")}};
    for (const auto& a : arrows) {
        auto* button = new QToolButton(widget_);
        button->setArrowType(a.arrow);
        // A held arrow sends clicked again and again, and each one is a full Step with its own
        // guard.
        button->setAutoRepeat(true);
        button->setAccessibleName(a.name);
        // Clicking an arrow leaves the focus where it was, so the user can go on typing in the
        // edit.
        button->setFocusPolicy(Qt::NoFocus);
        // The arrows' own size hints are ignored, so the layout shares out whatever height the
        // spinner is given.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
        // Copied because the lambda outlives the local array.
        const int direction = a.direction;
        QObject::connect(button, &QToolButton::clicked, [this, direction] { Step(direction); });
    }
}

// The current position is not moved into the new range here; the next SetPosition or step does
// that.
void Spinner::SetRange(int min, int max)
{
    min_ = min;
    max_ = max;
}

void Spinner::SetPosition(int position)
{
    // std::clamp requires its lower bound not to exceed the upper, so the two are put in order
    // first.
    position_ = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
    if (associate_) {
        const std::string text = std::to_string(position_);
        // Writing only a different text avoids a needless OnChange and leaves the cursor alone.
        // The comparison is by text, so "007" is rewritten as "7".
        if (associate_->Text() != text)
            associate_->SetText(text);
    }
}

void Spinner::SetTabOrder(int order)
{
    Control::SetTabOrder(order);
    widget_->setFocusPolicy(Qt::NoFocus);
}

void Spinner::SetAssociate(Edit* edit)
{
    // The previous edit's hooks hold this spinner and would go on stepping it, so they are cleared
    // before the new edit is taken.
    if (associate_) {
        static_cast<LineEdit*>(associate_->Widget())->stepKeys = nullptr;
        static_cast<LineEdit*>(associate_->Widget())->wheelSteps = nullptr;
    }
    associate_ = edit;
    if (associate_) {
        static_cast<LineEdit*>(associate_->Widget())->stepKeys = [this](int key) {
            const int steps = key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : key == Qt::Key_PageUp ? kPageSteps
                              : key == Qt::Key_PageDown ? -kPageSteps : 0;
            // Refusing the key leaves it to the edit, so the arrow keys keep their usual meaning
            // in a read-only box.
            if (steps == 0 || associate_->ReadOnly())
                return false;
            Step(steps);
            return true;
        };
        static_cast<LineEdit*>(associate_->Widget())->wheelSteps = [this](int steps) {
            if (associate_->ReadOnly() || !associate_->Widget()->isEnabled() || !widget_->isEnabled())
                return false;
            Step(steps);
            return true;
        };
    }
    // Shows the spinner's position in the new edit, replacing whatever text it held.
    SetPosition(position_);
}

std::string Spinner::AccessibleName() const
{
    // A spinner is read as the value it changes.
    return associate_ ? associate_->Widget()->accessibleName().toStdString() : std::string();
}

void Spinner::Step(int steps)
{
    if (!widget_->isEnabled())
        return;
    RunGuarded(form_, HandlerKind::Input, [this, steps] { DoStep(steps); });
}

void Spinner::DoStep(int steps)
{
    const int positionBefore = position_;
    const std::string textBefore = associate_ ? associate_->Text() : std::string();
    // The edit may have been typed into: a whole number in range is the position.
    if (associate_) {
        const std::string text = associate_->Text();
        int typed = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), typed);
        // The whole text must be the number: "12" typed over position 5 makes the next step up, by
        // an increment of 1, give 13, while an empty text, "12a" or a number out of range leaves 5
        // as the start.
        if (ec == std::errc() && end == text.data() + text.size() && typed >= min_ && typed <= max_)
            position_ = typed;
    }
    // Computed in long long so that a large step near the limits of int cannot overflow before it
    // is compared with the range.
    long long next = static_cast<long long>(position_) + static_cast<long long>(steps) * increment_;
    if (next > max_)
        next = wrap_ ? min_ : max_;
    else if (next < min_)
        next = wrap_ ? max_ : min_;
    {
        // Cleared also when the edit's OnChange raises.
        struct SteppingScope {
            bool& flag;
            ~SteppingScope() { flag = false; }
        } scope{stepping_};
        // True only while SetPosition writes the edit, which is when its OnChange runs; it is
        // false again before OnStep.
        stepping_ = true;
        SetPosition(static_cast<int>(next));
    }
    // Compared with the state before the typed text was read, so a step that only takes over a
    // typed value counts. The text matters too: at the maximum, a step up over "abc" leaves the
    // position but restores the number. A step with no effect at the end of the range does not run
    // OnStep.
    const bool changed = position_ != positionBefore || (associate_ && associate_->Text() != textBefore);
    if (changed && OnStep)
        OnStep();
}

// ---- Timer ---------------------------------------------------------------

Timer::Timer(Form* form) : form_(form), timer_(new QTimer(form->ClientWidget()))
{
    // Qt's default coarse timers may be off by some percent of the interval, which would make an
    // animation uneven.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, [this] { Tick(); });
    Apply();
}

void Timer::Tick()
{
    RunGuarded(form_, HandlerKind::Timer, [this] {
        // enabled_ is read only when the guard runs this, so a timer switched off by then does
        // nothing.
        if (enabled_ && OnTimer)
            OnTimer();
    });
}

// The QTimer is a child of the form's client widget, so this must run while that widget still
// exists.
Timer::~Timer() { timer_->stop(); }

void Timer::SetInterval(int ms)
{
    interval_ = ms;
    Apply();
}

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Apply();
}

// Brings the QTimer into line with both settings, whichever changed. An interval of zero or less
// stops it even when enabled; a positive one below kMinimumInterval is raised to it, while
// interval_ keeps the value asked for.
void Timer::Apply()
{
    timer_->setInterval(std::max(interval_, kMinimumInterval));
    if (enabled_ && interval_ > 0) {
        if (!timer_->isActive())
            timer_->start();
    } else {
        timer_->stop();
    }
}

} // namespace kit
