// The plotting passes and the standing-waves start with arbitrary texts in
// every edit box and arbitrary window sizes: never a crash, never undefined
// behaviour (a non-finite value converted to a pixel coordinate is one), and
// every failure a platform exception.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <QtGlobal>

#include "app/main_menu.h"
#include "app/startup.h"
#include "platform/vcl.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"

namespace {


struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    unsigned Byte() { return at < size ? data[at++] : 0; }
    int Dimension() { return static_cast<int>(((Byte() << 8) | Byte()) % 2500) + 1; }
    std::string Text()
    {
        std::string text;
        while (at < size && data[at] != '\n')
            text += static_cast<char>(data[at++]);
        ++at;
        return text;
    }
};

void Run(TForm* window, const std::vector<TEdit*>& edits, void (*pass)(TForm*), Input& input)
{
    window->Show();
    window->SetWidth(input.Dimension());
    window->SetHeight(input.Dimension());
    for (TEdit* edit : edits)
        edit->SetText(input.Text());
    try {
        pass(window);
    } catch (const Exception&) {
        // A platform exception is what the handler guard shows to the user.
    } catch (...) {
        std::abort();
    }
    window->Close();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Millions of Show calls: the offscreen platform's note that it cannot raise windows is noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Lives until the process ends: Qt must not be torn down by exit handlers.
    new TApplication();
    Application->Initialize();
    SetMessageSink([](const MessageRequest&) { return IDOK; });
    CreateVelorinForms();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input{data, size};
    const unsigned choice = input.Byte();
    SetDecimalSeparator((choice & 4) ? ',' : '.');
    switch (choice % 4) {
    case 0:
        Run(Perithlasi1, {Perithlasi1->Edit1, Perithlasi1->Edit2, Perithlasi1->Edit3, Perithlasi1->Edit4},
            [](TForm*) { Perithlasi1->Button1Click(nullptr); }, input);
        break;
    case 1:
        Run(Perithlasi2,
            {Perithlasi2->Edit1, Perithlasi2->Edit2, Perithlasi2->Edit3, Perithlasi2->Edit4, Perithlasi2->Edit5},
            [](TForm*) { Perithlasi2->Button1Click(nullptr); }, input);
        break;
    case 2:
        Run(Polosi, {Polosi->Edit1}, [](TForm*) { Polosi->Button1Click(nullptr); }, input);
        break;
    default:
        Run(Stasima_Kymata, {Stasima_Kymata->Edit1},
            [](TForm*) {
                Stasima_Kymata->Button1Click(nullptr);
                Stasima_Kymata->Timer1Timer(nullptr);
            },
            input);
        break;
    }
    return 0;
}
