#pragma once
// The application object: creates the forms it owns, runs the message loop
// until the main form closes, and provides the default exception display.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QApplication;

namespace kit {

class Form;

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Takes the decimal separator from the user's locale and sets up fonts.
    void Initialize();

    // The first form created becomes the main form.
    template <class T, class... Args>
    void CreateForm(T*& reference, Args&&... args)
    {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        reference = form.get();
        Adopt(std::move(form));
    }

    // Work that need not hold up the first sight of the main form, such as
    // creating the hidden forms: it runs once, in the order given, just after
    // the main form's first frame has gone to the window system, or at once
    // when an input, timer or close handler is about to run before that.
    void AfterFirstFrame(std::function<void()> work);
    // Runs the waiting work now, if any.
    void RunWaitingWork();
    // Called by the main form's window when it has painted.
    void MainFormPainted();

    // Shows the main form and runs the loop until it closes.
    void Run();
    void Terminate();
    void ProcessMessages();

    // Default exception display: the message (with the full-stop rule), the
    // application title, an error icon and OK. Waits until dismissed.
    void ShowException(const std::string& message);

    std::string Title() const { return title_; }
    Form* MainForm() const { return mainForm_; }
    // Destroys the forms and drops work still waiting (tests create a fresh set per case).
    void DestroyForms();

private:
    void Adopt(std::unique_ptr<Form> form);

    std::unique_ptr<QApplication> qapp_;
    std::vector<std::unique_ptr<Form>> forms_;
    Form* mainForm_ = nullptr;
    std::vector<std::function<void()>> waiting_;
    std::string title_ = "Velorin";
};

// The one application object while it exists, otherwise nullptr.
Application* App();

} // namespace kit
