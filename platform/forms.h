#pragma once
// Forms, controls and the timer, on Qt Widgets. Every control sits exactly at
// its designed place and size inside its form's client area.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDeadlineTimer>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/canvas.h"
#include "platform/graphics.h"

class QWidget;
class QTimer;
class FormWindow;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

enum TCursor { crDefault, crHandPoint, crNo };
enum TAlignment { taLeftJustify, taCenter, taRightJustify };
enum TFormBorderStyle { bsSizeable, bsSingle };

class TForm;

class TControl : public TObject {
public:
    ~TControl() override;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    virtual void SetBounds(int left, int top, int width, int height);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);

    std::string Hint() const { return hint_; }
    // The hint is shown as a tooltip when `show` is true.
    void SetHint(const std::string& hint, bool show = true);
    void SetCursor(TCursor cursor);
    int TabOrder() const { return tabOrder_; }
    // A control with a tab order takes the keyboard focus.
    virtual void SetTabOrder(int order);

    const TFont& Font() const { return font_; }
    virtual void SetFont(const TFont& font);
    TColor Color() const { return color_; }
    virtual void SetColor(TColor color);

    QWidget* Widget() const { return widget_; }
    TForm* Form() const { return form_; }

protected:
    // `parent` is the widget the control lives in (the form's client area or a panel).
    TControl(TForm* form, QWidget* widget);
    // Widens the control from its designed bounds where its caption needs
    // more room (the substitute fonts run a little wider than the design's):
    // the text grows instead of being cut, keeping the left edge or the centre.
    void GrowToFit(int neededWidth, bool keepCentre);

    QRect designed_;

    TForm* form_;
    QWidget* widget_;
    TFont font_;
    TColor color_ = clBtnFace;
    std::string hint_;
    int tabOrder_ = -1;
};

class TButton : public TControl {
public:
    explicit TButton(TForm* form, QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TNotifyEvent OnClick;
    // Same path as a user's click: through the form's handler guard.
    void Click();
};

class TEdit : public TControl {
public:
    explicit TEdit(TForm* form, QWidget* parent = nullptr);
    std::string Text() const;
    void SetText(const std::string& text);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    TNotifyEvent OnChange;
};

class TLabel : public TControl {
public:
    explicit TLabel(TForm* form, QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetAlignment(TAlignment alignment);
    void SetWordWrap(bool wrap);
    void SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    void SetBounds(int left, int top, int width, int height) override;

private:
    void FitCaption();
};

class TPanel : public TControl {
public:
    explicit TPanel(TForm* form, QWidget* parent = nullptr);
};

class TStatusBar : public TControl {
public:
    static constexpr int kHeight = 19;
    explicit TStatusBar(TForm* form);
    std::string PanelText() const { return text_; }
    void SetPanelText(const std::string& text);
    // Keeps the bar along the bottom edge of the client area.
    void AlignToBottom(QSize client);

private:
    std::string text_;
};

class TRadioGroup : public TControl {
public:
    explicit TRadioGroup(TForm* form, QWidget* parent = nullptr);
    void SetColor(TColor color) override;
    // Keeps its place in the tab order but takes no focus: the group has no
    // items of its own, and no key would do anything on its frame.
    void SetTabOrder(int order) override;
};

class TRadioButton : public TControl {
public:
    explicit TRadioButton(TForm* form, QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Checked() const;
    // Checking a button unchecks its siblings and raises OnClick, as a click does.
    void SetChecked(bool checked);
    void SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    void SetBounds(int left, int top, int width, int height) override;
    TNotifyEvent OnClick;

private:
    void FitCaption();
};

class TUpDown : public TControl {
public:
    explicit TUpDown(TForm* form, QWidget* parent = nullptr);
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
    TEdit* Associate() const { return associate_; }
    void SetAssociate(TEdit* edit);
    // `steps` increments up (+) or down (-), through the handler guard: +1 or -1
    // is one click on an arrow.
    void Step(int steps);
    // With the focus, Up and Down step once, Page Up and Page Down kPageSteps times.
    static constexpr int kPageSteps = 10;
    std::string AccessibleName() const;

private:
    void DoStep(int steps);
    int min_ = 0, max_ = 100, increment_ = 1, position_ = 0;
    bool wrap_ = false;
    TEdit* associate_ = nullptr;
};

class TTimer : public TObject {
public:
    // Intervals below one display frame are raised to it, so every tick is seen.
    static constexpr int kMinimumInterval = 16;
    explicit TTimer(TForm* form);
    ~TTimer() override;
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TNotifyEvent OnTimer;
    // Same path as a real tick: through the form's handler guard, only while enabled.
    void Tick();

private:
    void Apply();
    TForm* form_;
    QTimer* timer_;
    int interval_ = 1000;
    bool enabled_ = true;
};

// The frame the window system reports around a shown window's client area, or
// an empty size where it reports none. Replaceable, so that a test can stand in
// for a window manager; returns the previous reporter.
using FrameReporter = std::function<QSize(const QWidget& window)>;
FrameReporter SetFrameReporter(FrameReporter reporter);

class TForm : public TObject {
public:
    explicit TForm(TFormBorderStyle border = bsSizeable);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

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

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    TCanvas* Canvas()
    {
        EnsureSurface();
        return &canvas_;
    }

    bool Visible() const;
    void Show();
    void Close();
    // Asks for OnPaint; it runs from the event loop, once however often asked.
    void Invalidate();

    TNotifyEvent OnPaint;
    TNotifyEvent OnResize;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;

    // Ends a form's layout: the keyboard order of the controls from their
    // TabOrder, and a spinner's accessible name from the edit it changes.
    void ApplyTabOrder();
    void RegisterControl(TControl* control) { controls_.push_back(control); }
    const std::vector<TControl*>& Controls() const { return controls_; }

    QWidget* ClientWidget() const;
    const QImage& Surface() const
    {
        EnsureSurface();
        return surface_;
    }
    bool IsMainForm() const { return isMainForm_; }
    void SetMainForm(bool main) { isMainForm_ = main; }

    // Shows what the canvas drew since the last present (once per handler).
    void PresentIfDirty();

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
    // A surface of `client`'s size at the screen's ratio, all background colour.
    QImage BlankSurface(QSize client) const;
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
    TFormBorderStyle border_;
    QSize client_;
    QPoint corner_; // the frame's top-left corner on the screen, as last placed or reported
    // While running, moves the window system reports away from the corner
    // follow our own resize and are undone, not taken for the user's.
    QDeadlineTimer holdCorner_;
    std::optional<QSize> waitingResize_; // a resize held back until the client's placement is heard
    int resizeWaits_ = 0;
    mutable QImage surface_; // null until EnsureSurface
    TColor color_ = clBtnFace;
    TFont font_;
    TCanvas canvas_;
    bool paintPending_ = false;
    bool isMainForm_ = false;
    std::vector<TControl*> controls_;
    std::vector<std::unique_ptr<TObject>> owned_;
};
