#pragma once
// Forms, controls and the timer, on Qt Widgets. Every control sits exactly at
// its designed place and size inside its form's client area.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QDeadlineTimer>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/guard.h"

class QWidget;
class QTimer;

namespace kit {

class FormWindow;

// What a form owns and destroys with itself: controls, timers, chart features.
class FormPart {
public:
    virtual ~FormPart() = default;
};

using Event = std::function<void()>;

// What closing a form does: a secondary form hides, the main form ends the program.
enum class CloseAction { None, Hide, Free, Minimize };
using CloseEvent = std::function<void(CloseAction& action)>;

enum class Cursor { Arrow, PointingHand, Forbidden, Text };
enum class Alignment { Left, Center, Right };
// A resizable frame or a fixed one (the main menu).
enum class FrameStyle { Resizable, Fixed };

class Form;
class Label;

class Control : public FormPart {
public:
    ~Control() override;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    virtual void SetBounds(int left, int top, int width, int height);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    // The control its window's keyboard is on, whether the window is active or not.
    bool Focused() const;
    void Focus();

    std::string Hint() const { return hint_; }
    // The hint is shown as a tooltip when `show` is true.
    void SetHint(const std::string& hint, bool show = true);
    void SetCursor(Cursor cursor);
    // What a screen reader calls the control, where no caption or hint says it.
    void SetAccessibleName(const std::string& name);
    int TabOrder() const { return tabOrder_; }
    // A control with a tab order takes the keyboard focus.
    virtual void SetTabOrder(int order);

    const kit::Font& Font() const { return font_; }
    virtual void SetFont(const kit::Font& font);
    kit::Color Color() const { return color_; }
    virtual void SetColor(kit::Color color);

    QWidget* Widget() const { return widget_; }
    kit::Form* ParentForm() const { return form_; }
    // The form's zoom changed: the font and the bounds again, at the new zoom.
    virtual void Rezoom();

protected:
    // `parent` is the widget the control lives in (the form's client area or a panel).
    Control(Form* form, QWidget* widget);
    // Widens the control from its designed bounds where its caption needs
    // more room (the substitute fonts run a little wider than the design's):
    // the text grows instead of being cut, keeping the left edge or the centre.
    // `neededWidth` is in the widget's own pixels, as its font measures.
    void GrowToFit(int neededWidth, bool keepCentre);
    // Puts the widget at `bounds` (designed pixels) through the form's zoom.
    void Place(const QRect& bounds);

    QRect designed_;
    QRect placed_; // where Place last put it, in designed pixels

    Form* form_;
    QWidget* widget_;
    kit::Font font_;
    kit::Color color_ = kButtonFace;
    std::string hint_;
    int tabOrder_ = -1;
};

class Button : public Control {
public:
    explicit Button(Form* form, QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    Event OnClick;
    // Same path as a user's click: through the form's handler guard. Space,
    // Return and keypad Enter on the focused button click it too.
    void Click();
};

class Edit : public Control {
public:
    explicit Edit(Form* form, QWidget* parent = nullptr);
    std::string Text() const;
    void SetText(const std::string& text); // a read-only edit shows it from its start
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    // Only whole numbers from 0 to `max` can be typed; an empty box is allowed
    // while typing.
    void AcceptWholeNumbersUpTo(int max);
    // Names the edit for a screen reader: the visible label first, then the
    // hint («λ — Μήκος κύματος»), and relates the two. `spoken` stands for the
    // label's caption where that reads badly alone ("min =" beside a "θ").
    void SetLabel(Label* label, const std::string& spoken = {});
    // Takes the keyboard focus with its whole text selected, ready to retype.
    void FocusAndSelectAll();
    void SelectAll();
    Event OnChange;
    // Return or keypad Enter in the edit; without a handler they click the
    // form's default button.
    Event OnEnter;
    // The focus left the edit for another control (not for a menu or another window).
    Event OnExit;
    // Same path as the key: through the form's handler guard.
    void Enter();
};

class Label : public Control {
public:
    explicit Label(Form* form, QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetAlignment(Alignment alignment);
    void SetWordWrap(bool wrap);
    void SetFont(const kit::Font& font) override;
    void SetColor(kit::Color color) override;
    void SetBounds(int left, int top, int width, int height) override;

private:
    void FitCaption();
};

// The spoken form of a label's caption: "λ =" is read as "λ".
std::string SpokenCaption(const std::string& caption);

// Every focused control shows a ring in this colour (black or yellow, the one
// that stands out more from `background`); the contrast ratio of two colours
// runs from 1 to 21.
QColor FocusMarkColour(const QColor& background);
double ContrastRatio(const QColor& a, const QColor& b);

class Panel : public Control {
public:
    explicit Panel(Form* form, QWidget* parent = nullptr);
};

class StatusBar : public Control {
public:
    static constexpr int kHeight = 19;
    explicit StatusBar(Form* form);
    std::string PanelText() const { return text_; }
    void SetPanelText(const std::string& text);
    // Keeps the bar along the bottom edge of the client area.
    void AlignToBottom(QSize client);
    void Rezoom() override;

private:
    std::string text_;
};

class RadioGroup : public Control {
public:
    explicit RadioGroup(Form* form, QWidget* parent = nullptr);
    void SetColor(kit::Color color) override;
    // Keeps its place in the tab order but takes no focus: the group has no
    // items of its own, and no key would do anything on its frame.
    void SetTabOrder(int order) override;
};

class RadioButton : public Control {
public:
    explicit RadioButton(Form* form, QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Checked() const;
    // Checking a button unchecks its siblings and raises OnClick, as a click does.
    void SetChecked(bool checked);
    void SetFont(const kit::Font& font) override;
    void SetColor(kit::Color color) override;
    void SetBounds(int left, int top, int width, int height) override;
    Event OnClick;

private:
    void FitCaption();
};

class Spinner : public Control {
public:
    explicit Spinner(Form* form, QWidget* parent = nullptr);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    int Position() const { return position_; }
    // Stores the position and writes it as integer text into the associated edit.
    void SetPosition(int position);
    Edit* Associate() const { return associate_; }
    void SetAssociate(Edit* edit);
    // `steps` increments up (+) or down (-), through the handler guard: +1 or -1
    // is one click on an arrow (also held, as it repeats), one notch of the
    // mouse wheel over the edit, or Up/Down in it.
    void Step(int steps);
    // Runs after a step has changed the position or the edit's text, inside
    // the step's guard: a window recalculates here.
    Event OnStep;
    // True while a step writes its position into the edit, so that the edit's
    // OnChange can tell a step from typing.
    bool Stepping() const { return stepping_; }
    // Not a tab stop of its own: its edit, with the focus, takes Up and Down
    // (one step) and Page Up and Page Down (kPageSteps steps).
    static constexpr int kPageSteps = 10;
    void SetTabOrder(int order) override;
    std::string AccessibleName() const;

private:
    void DoStep(int steps);
    int min_ = 0, max_ = 100, increment_ = 1, position_ = 0;
    bool wrap_ = false;
    bool stepping_ = false;
    Edit* associate_ = nullptr;
};

class Timer : public FormPart {
public:
    // Intervals below one display frame are raised to it, so every tick is seen.
    static constexpr int kMinimumInterval = 16;
    explicit Timer(Form* form);
    ~Timer() override;
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    Event OnTimer;
    // Same path as a real tick: through the form's handler guard, only while enabled.
    void Tick();

private:
    void Apply();
    Form* form_;
    QTimer* timer_;
    int interval_ = 1000;
    bool enabled_ = true;
};

// The frame the window system reports around a shown window's client area, or
// an empty size where it reports none. Replaceable, so that a test can stand in
// for a window manager; returns the previous reporter.
using FrameReporter = std::function<QSize(const QWidget& window)>;
FrameReporter SetFrameReporter(FrameReporter reporter);

// Runs after every paint of the main form; the application object waits for
// the first. Returns the previous one; an empty one does nothing.
std::function<void()> SetMainFormPaintedHook(std::function<void()> hook);

class Form : public FormPart, public GuardedWindow {
public:
    explicit Form(FrameStyle border = FrameStyle::Resizable);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // Designed layout: screen position of the outer window and the client size.
    void SetDesignedBounds(int left, int top, int clientWidth, int clientHeight);

    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    int ClientWidth() const { return client_.width(); }
    int ClientHeight() const { return client_.height(); }
    // The frame around the client area: what the window system reports, or the
    // designed allowance where it reports none.
    QSize FrameSize() const;

    kit::Color Color() const { return color_; }
    void SetColor(kit::Color color);
    const kit::Font& Font() const { return font_; }
    void SetFont(const kit::Font& font);
    kit::Canvas* Canvas()
    {
        EnsureSurface();
        return &canvas_;
    }

    bool Visible() const;
    // Shown full-screen, as a browser page shows every window: its size is the screen's.
    bool FillsScreen() const;
    void Show();
    void Close();
    // Asks for OnPaint; it runs from the event loop, once however often asked.
    void Invalidate() override;
    void CloseLater() override;

    Event OnPaint;
    Event OnResize;
    Event OnShow;
    CloseEvent OnClose;

    // Ends a form's layout: the keyboard order of the controls that take the
    // focus (those with a TabOrder), and a spinner's accessible name from the
    // edit it changes. In reading order the inputs come first, top to bottom
    // then left to right, then the buttons the same way; the designed order
    // follows TabOrder.
    enum class TabSequence { Reading, Designed };
    void ApplyTabOrder(TabSequence sequence = TabSequence::Reading);
    // The controls that take the focus, in the order Tab visits them.
    const std::vector<Control*>& TabChain() const { return tabChain_; }
    // Return in an edit without its own OnEnter clicks this button.
    void SetDefaultButton(Button* button) { defaultButton_ = button; }
    Button* DefaultButton() const { return defaultButton_; }
    // Escape that nothing else took clicks this button.
    void SetCancelButton(Button* button) { cancelButton_ = button; }
    Button* CancelButton() const { return cancelButton_; }
    // The first control of the tab chain that can take the focus now, the
    // cancel button last of all; every Show focuses it.
    Control* FirstFocusable() const;
    void FocusFirst();
    void RegisterControl(Control* control) { controls_.push_back(control); }
    const std::vector<Control*>& Controls() const { return controls_; }

    QWidget* ClientWidget() const;
    const QImage& Surface() const
    {
        EnsureSurface();
        return surface_;
    }
    // The zoom of the whole window, controls, fonts and drawing (1 to 3): the
    // client keeps its designed pixels, each drawn as `Zoom()` of the
    // window's, as a screen of that much more density would.
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    // Designed pixels of the client to the window's own and back.
    QRect ToWindow(const QRect& designed) const;
    QPoint ToWindow(const QPoint& designed) const;
    QPoint FromWindow(const QPoint& window) const;
    // A font as the window shows it, at the zoom.
    kit::Font Zoomed(const kit::Font& font) const;
    // Runs `draw` with the surface at the screen's own density, without the
    // zoom, and returns what it drew there: the picture an export takes.
    QImage DrawUnzoomed(const std::function<void()>& draw);
    bool IsMainForm() const { return isMainForm_; }
    void SetMainForm(bool main) { isMainForm_ = main; }

    // Shows what the canvas drew since the last present (once per handler).
    void PresentIfDirty() override;


protected:
    // Creates a control or timer owned by this form.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        auto object = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = object.get();
        owned_.push_back(std::move(object));
        return raw;
    }

private:
    friend class FormWindow;
    void ClientResized(QSize size, bool raiseOnResize = true);
    // The surface is made when first drawn on or read: until then the window
    // shows its background colour, all an untouched surface would hold.
    void EnsureSurface() const;
    // A surface of `client`'s size at the screen's ratio and the zoom, all background colour.
    QImage BlankSurface(QSize client) const;
    qreal SurfaceRatioNow() const;
    // The window's size for a client of designed pixels, and back.
    QSize WindowSize(QSize designed) const;
    QSize DesignedSize(QSize window) const;
    void ResizeInPlace(QSize client);
    bool ClientPlacementUnheard() const;
    void SendResize(QSize client);
    void SendWaitingResize(bool evenIfUnheard);
    void ShownBySystem();
    // On a screen of another pixel ratio the surface is made again at that
    // ratio and the form painted afresh.
    void FollowScreenRatio();
    void RunPendingPaint();
    bool HandleCloseRequest();

    std::unique_ptr<FormWindow> window_;
    FrameStyle border_;
    QSize client_;
    QPoint corner_; // the frame's top-left corner on the screen, as last placed or reported
    // While running, moves the window system reports away from the corner
    // follow our own resize and are undone, not taken for the user's.
    QDeadlineTimer holdCorner_;
    std::optional<QSize> waitingResize_; // a resize held back until the client's placement is heard
    int resizeWaits_ = 0;
    mutable QImage surface_; // null until EnsureSurface
    kit::Color color_ = kButtonFace;
    kit::Font font_;
    kit::Canvas canvas_;
    bool paintPending_ = false;
    bool isMainForm_ = false;
    double zoom_ = 1.0;
    double ratioOverride_ = 0; // the surface's ratio while DrawUnzoomed runs
    Button* defaultButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<Control*> tabChain_; // set by ApplyTabOrder
    std::vector<std::unique_ptr<FormPart>> owned_;
};

} // namespace kit
