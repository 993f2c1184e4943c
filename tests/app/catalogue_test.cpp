// The catalogue as the menu and the command line read it: every entry
// reaches its own window, by its own name, through its own fields.
#include <set>
#include <sstream>
#include <string>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QString>

#include "app/command_help.h"
#include "export/chart_export.h"
#include "app/main_menu.h"
#include "app/simulations.h"
#include "sims/common/simulation.h"
#include "tests/support/chart_menu.h"
#include "tests/support/gui_fixture.h"

namespace {

class CatalogueTest : public GuiTest {};

TEST_F(CatalogueTest, EachNameFindsItsOwnEntryAndItsOwnWindow)
{
    ASSERT_FALSE(Simulations().empty());
    std::set<std::string> names;
    std::set<kit::Form*> windows;
    for (const Simulation* simulation : Simulations()) {
        const std::string name(simulation->Name());
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_EQ(SimulationNamed(name), simulation);
        ASSERT_NE(simulation->Window(), nullptr) << name;
        EXPECT_TRUE(windows.insert(simulation->Window()).second) << name << " shares a window";
        EXPECT_NE(simulation->Window(), mainMenu) << name << " is the menu";
        EXPECT_NE(simulation->Export(), nullptr) << name;
        EXPECT_NE(simulation->Readout(), nullptr) << name;
        // An animation needs its step for --time, a plotting window has none.
        EXPECT_EQ(simulation->TimeStep() > 0, !simulation->KeepsCurves()) << name;
    }
    EXPECT_EQ(SimulationNamed("Single-Slit"), nullptr);
    EXPECT_EQ(SimulationNamed(""), nullptr);
}

// The help names for --keep each window that keeps curves, with the inputs a
// kept curve has its own of, and for --time each window that moves, and no
// other; in every language its lines stay within 100 columns.
TEST_F(CatalogueTest, TheHelpNamesTheWindowsThatKeepCurvesAndThatMove)
{
    struct GreekBack {
        ~GreekBack() { kit::SetLanguage(kit::Language::Greek); }
    } greekBack;
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        ASSERT_TRUE(kit::SetLanguage(language));
        SCOPED_TRACE(kit::LanguageCode(language));
        const std::string help = HelpText();
        const auto between = [&](const std::string& from, const std::string& to) {
            const std::size_t start = help.find(from);
            const std::size_t end = help.find(to, start);
            EXPECT_NE(start, std::string::npos) << from;
            EXPECT_NE(end, std::string::npos) << to;
            return start == std::string::npos || end == std::string::npos ? std::string()
                                                                          : help.substr(start, end - start);
        };
        const std::string keep = between("\n  --keep ", "\n  --size ");
        const std::string time = between("\n  --time ", "\n  -o, ");
        for (const Simulation* simulation : Simulations()) {
            const std::string name(simulation->Name());
            std::string kept;
            for (const NamedInput& input : simulation->Inputs())
                if (input.kept)
                    kept += (kept.empty() ? "" : ", ") + input.name;
            if (simulation->KeepsCurves())
                EXPECT_NE(keep.find(name + " (" + kept + ")"), std::string::npos) << name << " in\n" << keep;
            else
                EXPECT_EQ(keep.find(name), std::string::npos) << name << " in\n" << keep;
            EXPECT_EQ(time.find(name) != std::string::npos, simulation->TimeStep() > 0) << name << " in\n" << time;
        }
        std::istringstream lines(help);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(QString::fromStdString(line).size(), 100) << line;
    }
}

// The menu has a button per entry, in the catalogue's order, that opens that
// entry's window and no other.
TEST_F(CatalogueTest, EveryEntryHasAMenuButtonThatOpensItsWindow)
{
    const auto buttons = mainMenu->MenuButtons();
    ASSERT_EQ(buttons.size(), Simulations().size() + 1);
    EXPECT_EQ(buttons.back(), mainMenu->exitButton);
    mainMenu->Show();
    for (std::size_t i = 0; i < Simulations().size(); ++i) {
        const Simulation& simulation = *Simulations()[i];
        SCOPED_TRACE(std::string(simulation.Name()));
        EXPECT_EQ(buttons[i], mainMenu->ButtonOf(simulation.Name()));
        EXPECT_EQ(buttons[i]->Caption(), simulation.Title());
        buttons[i]->Click();
        ProcessEvents();
        for (const Simulation* other : Simulations())
            EXPECT_EQ(other->Window()->Visible(), other == &simulation) << other->Name();
        simulation.Window()->Close();
        ProcessEvents();
    }
    EXPECT_EQ(mainMenu->ButtonOf("nowhere"), nullptr);
}

// Each typed input reaches a field of its own: what is entered under one name
// is read back under that name, and under no other.
TEST_F(CatalogueTest, EachTypedInputHasAFieldOfItsOwn)
{
    for (const Simulation* simulation : Simulations()) {
        SCOPED_TRACE(std::string(simulation->Name()));
        int typed = 0;
        for (const NamedInput& input : simulation->Inputs())
            if (input.kind == InputKind::Number)
                simulation->Enter(input.name, std::to_string(++typed * 11));
        int read = 0;
        for (const NamedInput& input : simulation->Inputs()) {
            if (input.kind == InputKind::Number) {
                EXPECT_EQ(simulation->Entered(input.name), std::to_string(++read * 11)) << input.name;
            }
        }
        EXPECT_EQ(simulation->Entered("nowhere"), "");
    }
}

// The radar's inputs are chosen, not typed: a whole number moves the spinner
// and its field, a step moves it by its increment and stops at the range's end.
TEST_F(CatalogueTest, AWholeNumberIsSetAndSteppedWithinItsRange)
{
    for (const Simulation* simulation : Simulations())
        for (const NamedInput& input : simulation->Inputs()) {
            if (input.kind != InputKind::WholeNumber)
                continue;
            SCOPED_TRACE(input.name);
            simulation->Enter(input.name, std::to_string(input.most));
            EXPECT_EQ(simulation->Entered(input.name), std::to_string(input.most));
            simulation->Step(input.name, +1);
            EXPECT_EQ(simulation->Entered(input.name), std::to_string(input.most));
            simulation->Step(input.name, -1);
            const int stepped = std::stoi(simulation->Entered(input.name));
            EXPECT_LT(stepped, input.most);
            EXPECT_GE(stepped, input.least);
        }
}

// «Αρχικές τιμές» brings every input back as the window was made, with the
// picture it drew then; a kept curve stays until it is cleared.
TEST_F(CatalogueTest, TheDesignedValuesComeBackWithTheirPictureInEitherLanguage)
{
    for (const kit::Language language : {kit::Language::Greek, kit::Language::English}) {
        MakeFormsIn(language);
        const bool greek = language == kit::Language::Greek;
        for (const Simulation* simulation : Simulations()) {
            SCOPED_TRACE(std::string(simulation->Name()) + (greek ? ", el" : ", en"));
            simulation->Window()->Show();
            // An animation's pass starts it; its first tick draws.
            const auto pass = [simulation] {
                simulation->Pass();
                if (simulation->TimeStep() > 0)
                    simulation->Tick();
            };
            pass();
            const QImage designed = simulation->Export()->Picture();
            std::vector<std::string> entered;
            for (const NamedInput& input : simulation->Inputs())
                entered.push_back(simulation->Entered(input.name));
            for (const NamedInput& input : simulation->Inputs()) {
                const std::string before = simulation->Entered(input.name);
                if (input.kind == InputKind::Choice)
                    simulation->Enter(input.name, before == input.choices.back() ? input.choices.front()
                                                                                 : input.choices.back());
                else if (input.kind == InputKind::WholeNumber)
                    simulation->Enter(input.name, std::to_string(input.most));
                else
                    simulation->Step(input.name, +1);
                if (simulation->Entered(input.name) == before)
                    simulation->Enter(input.name, "2");
                EXPECT_NE(simulation->Entered(input.name), before) << input.name;
            }
            pass();
            EXPECT_NE(simulation->Export()->Picture(), designed);
            if (simulation->KeepsCurves())
                simulation->KeepCurve();
            PickCommand(simulation->Export(), greek ? "Αρχικές τιμές" : "Initial Values");
            if (simulation->TimeStep() > 0)
                simulation->Tick();
            EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
            for (std::size_t k = 0; k < entered.size(); ++k)
                EXPECT_EQ(simulation->Entered(simulation->Inputs()[k].name), entered[k]) << simulation->Inputs()[k].name;
            if (simulation->KeepsCurves()) {
                EXPECT_EQ(simulation->Export()->Describe().kept.size(), 1u);
                PickCommand(simulation->Export(), greek ? "Καθαρισμός" : "Clear Kept Curves");
            }
            EXPECT_EQ(simulation->Export()->Picture(), designed);
            simulation->Window()->Close();
        }
    }
    MakeFormsIn(kit::Language::Greek);
}

} // namespace

namespace {

// A picture's record names what was drawn by the command line's names: every
// input of the entry, in its order, and only those; a kept curve only the
// inputs a kept curve has of its own; the time only in a window that moves.
TEST_F(CatalogueTest, APicturesRecordNamesEveryInputAsTheCommandLineDoes)
{
    for (const Simulation* simulation : Simulations()) {
        const std::string name(simulation->Name());
        SCOPED_TRACE(name);
        simulation->Pass();
        if (simulation->TimeStep() > 0)
            simulation->Tick();
        simulation->KeepCurve();
        const ChartDescription description = simulation->Export()->Describe();
        ASSERT_FALSE(description.columns.empty());
        std::vector<std::string> named, expected, keptNamed, keptExpected;
        for (const FigureInput& input : description.inputs) {
            named.push_back(input.name);
            EXPECT_FALSE(input.value.empty()) << input.name;
            EXPECT_EQ(input.value.find(','), std::string::npos) << input.name << " = " << input.value;
        }
        for (const NamedInput& input : simulation->Inputs()) {
            expected.push_back(input.name);
            if (input.kept)
                keptExpected.push_back(input.name);
        }
        EXPECT_EQ(named, expected);
        EXPECT_EQ(description.kept.size(), simulation->KeepsCurves() ? 1u : 0u);
        for (const std::vector<FigureInput>& kept : description.kept)
            for (const FigureInput& input : kept)
                keptNamed.push_back(input.name);
        EXPECT_EQ(keptNamed, simulation->KeepsCurves() ? keptExpected : std::vector<std::string>());
        EXPECT_EQ(description.time.empty(), simulation->TimeStep() <= 0);
        // The window's own name, which the record's command starts from.
        EXPECT_EQ(simulation->Export()->Figure(description, ExportFormat::Png).window, name);
        EXPECT_TRUE(boxes.empty());
    }
}

} // namespace
