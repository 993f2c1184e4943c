#include "app/startup.h"
#include "platform/vcl.h"

int main()
{
    TApplication application;
    try {
        Application->Initialize();
        CreateVelorinForms();
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e.Message());
    }
    return 0;
}
