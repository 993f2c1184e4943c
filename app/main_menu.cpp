#include "app/main_menu.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "app/about.h"
#include "app/simulations.h"
#include "sims/common/simulation.h"
#include "sims/common/window_rules.h"

MainMenu* mainMenu = nullptr;

namespace {

// Where each simulation's button stands and its place in the designed tab
// order: down the diffraction column, then the waves column.
struct MenuPlace {
    std::string_view simulation;
    int left, top, tabOrder;
};
constexpr MenuPlace kMenuPlaces[] = {
    {"single-slit", 48, 168, 0},     {"double-slit", 48, 240, 1}, {"standing-waves", 312, 168, 2},
    {"radar", 312, 240, 3},          {"polarization", 183, 312, 4},
};

// The designed menu, which grows with its rows: ΕΞΟΔΟΣ centred 64 px below the
// lowest simulation button's top, then 113 px to the foot for itself, a margin
// and the status bar.
constexpr int kClientWidth = 591;
constexpr int kButtonWidth = 225, kButtonHeight = 41;
constexpr int kExitBelowLowest = 64;
constexpr int kFormBelowExit = 113;
constexpr int kExitLeft = (kClientWidth - kButtonWidth) / 2;
// The largest of a member over the places; a loop, as not every standard
// library has the ranges algorithms yet.
constexpr int LargestOf(int MenuPlace::*member)
{
    int largest = kMenuPlaces[0].*member;
    for (const MenuPlace& place : kMenuPlaces)
        largest = std::max(largest, place.*member);
    return largest;
}
constexpr int kExitTop = LargestOf(&MenuPlace::top) + kExitBelowLowest;
constexpr int kClientHeight = kExitTop + kFormBelowExit;
// ΕΞΟΔΟΣ comes last in the keyboard's order.
constexpr int kExitTabOrder = LargestOf(&MenuPlace::tabOrder) + 1;
// «Σχετικά» on ΕΞΟΔΟΣ's row, its right edge on the right column's, after it in the keyboard's order.
constexpr int kAboutWidth = 105;
constexpr int kAboutLeft = LargestOf(&MenuPlace::left) + kButtonWidth - kAboutWidth;
constexpr int kAboutTabOrder = kExitTabOrder + 1;

const MenuPlace& PlaceOf(const Simulation& simulation)
{
    for (const MenuPlace& place : kMenuPlaces)
        if (place.simulation == simulation.Name())
            return place;
    throw std::logic_error("a simulation without a place in the menu");
}

} // namespace

MainMenu::MainMenu() : kit::Form(kit::FrameStyle::Fixed)
{
    SetCaption(kit::Tr("MainMenu", "Velorin  -  Αρχική Φόρμα"));
    SetColor(kit::kNavy);
    SetFont(kit::Font{"MS Sans Serif", 11, false, kit::kWindowText});
    SetDesignedBounds(276, 184, kClientWidth, kClientHeight);

    const kit::Font buttonFont{"Times New Roman", 16, false, kit::kWindowText};
    auto makeButton = [&](int left, int top, const std::string& caption, int tabOrder) {
        kit::Button* button = Make<kit::Button>();
        button->SetBounds(left, top, kButtonWidth, kButtonHeight);
        button->SetCaption(caption);
        button->SetFont(buttonFont);
        button->SetCursor(kit::Cursor::PointingHand);
        button->SetTabOrder(tabOrder);
        return button;
    };
    for (const Simulation* simulation : Simulations()) {
        const MenuPlace& place = PlaceOf(*simulation);
        kit::Button* button = makeButton(place.left, place.top, simulation->Title(), place.tabOrder);
        button->OnClick = [this, simulation] { OnOpen(*simulation); };
        entries_.push_back({simulation, button});
    }
    exitButton = makeButton(kExitLeft, kExitTop, kit::Tr("MainMenu", "ΕΞΟΔΟΣ"), kExitTabOrder);
    exitButton->OnClick = std::bind_front(&MainMenu::OnExit, this);
    aboutButton = makeButton(kAboutLeft, kExitTop, kit::Tr("MainMenu", "Σχετικά"), kAboutTabOrder);
    aboutButton->SetBounds(kAboutLeft, kExitTop, kAboutWidth, kButtonHeight);
    aboutButton->OnClick = std::bind_front(&MainMenu::OnAbout, this);
    QWidget* client = ClientWidget();
    auto* aboutKey = new QAction(client);
    aboutKey->setShortcut(QKeySequence(Qt::Key_F1));
    aboutKey->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(aboutKey, &QAction::triggered, client,
                     [this] { kit::RunGuarded(this, kit::HandlerKind::Input, [this] { OnAbout(); }); });
    client->addAction(aboutKey);

    titlePanel = Make<kit::Panel>();
    titlePanel->SetBounds(83, 24, 425, 73);
    const kit::Font titleFont{"Times New Roman", 21, false, kit::kWindowText};
    titleLabel = Make<kit::Label>(titlePanel->Widget());
    titleLabel->SetBounds(34, 9, 358, 23);
    titleLabel->SetFont(titleFont);
    titleLabel->SetCaption(kit::Tr("MainMenu", "Προγράμματα προσομοίωσης φαινομένων"));
    courseLabel = Make<kit::Label>(titlePanel->Widget());
    courseLabel->SetBounds(93, 41, 238, 23);
    courseLabel->SetFont(titleFont);
    courseLabel->SetCaption(kit::Tr("MainMenu", "του μαθήματος VELORIN"));

    statusBar = Make<kit::StatusBar>();
    statusBar->SetPanelText(CreditText());

    ApplyTabOrder(TabSequence::Designed);
}

kit::Button* MainMenu::ButtonOf(std::string_view simulation) const
{
    for (const Entry& entry : entries_)
        if (entry.simulation->Name() == simulation)
            return entry.button;
    return nullptr;
}

std::vector<kit::Button*> MainMenu::MenuButtons() const
{
    std::vector<kit::Button*> buttons;
    for (const Entry& entry : entries_)
        buttons.push_back(entry.button);
    buttons.push_back(exitButton);
    return buttons;
}

void MainMenu::OnOpen(const Simulation& simulation)
{
    openedBy_ = ButtonOf(simulation.Name());
    for (kit::Button* button : MenuButtons())
        button->SetEnabled(false);
    simulation.Window()->Show();
}

void MainMenu::GiveBack()
{
    for (kit::Button* button : MenuButtons())
        button->SetEnabled(true);
    // The keyboard goes back to the button that opened the window.
    if (openedBy_)
        openedBy_->Focus();
}

void MainMenu::OnExit() { Close(); }

void MainMenu::OnAbout() { kit::ShowPage(ClientWidget()->window(), QStringLiteral("about"), AboutPage()); }

void EnableMenuButtons()
{
    // Without a menu there is nothing to give back, as in an export, which creates a simulation
    // window alone.
    if (mainMenu)
        mainMenu->GiveBack();
}
