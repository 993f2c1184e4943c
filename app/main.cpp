#include <cstdio>

#include "app/command_line.h"
#include "app/qt_messages.h"
#include "app/startup.h"
#include "app/system.h"
#include "platform/kit.h"

int main(int argc, char** argv)
{
    KeepRunningAtFileSizeLimit();
    if (argc > 1)
        UseStartingConsole();
    if (const std::optional<int> exitCode = RunCommandLine(argc, argv))
        return *exitCode;
    // Said in one line, before Qt would abort with its list of platform plugins.
    if (!GraphicalDisplayAvailable()) {
        WriteText(stderr, NoDisplayMessage() + "\n");
        return 1;
    }
    UseFreeTypeTextOnScreen();
    JoiningThread fontConfiguration = PreloadFontConfiguration();
    // A display that is set but cannot be opened ends here with one line.
    InstallQtMessageHandler(QtMessages::Opening);
    kit::Application application;
    DisplayOpened();
    fontConfiguration.Join();
    try {
        kit::App()->Initialize();
        CreateVelorinForms(FormCreation::AfterFirstFrame);
        kit::App()->Run();
    } catch (const kit::Error& e) {
        kit::App()->ShowException(e.Message());
    }
    return 0;
}
