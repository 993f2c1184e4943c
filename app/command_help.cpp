#include "app/command_help.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/simulations.h"
#include "platform/kit.h"
#include "sims/common/simulation.h"

namespace {

// An input as the help's table names it: a whole number with its unit and
// range, a choice with its values.
std::string Described(const NamedInput& input)
{
    switch (input.kind) {
    case InputKind::WholeNumber:
        return kit::Fill(kit::Tr("CommandLine", "%1 (%2, ακέραιος %3-%4)"),
                         {input.name, input.unit, std::to_string(input.least), std::to_string(input.most)});
    case InputKind::Choice: {
        std::string choices;
        for (const std::string& choice : input.choices)
            choices += (choices.empty() ? "" : ", ") + choice;
        return input.name + " (" + choices + ")";
    }
    case InputKind::Number:
        break;
    }
    return input.name;
}

// One line per window: its name in a column of 16, then its inputs.
std::string WindowTable()
{
    std::string table;
    for (const Simulation* simulation : Simulations()) {
        std::string line = "  " + std::string(simulation->Name());
        line.resize(std::max<std::size_t>(line.size() + 1, 18), ' ');
        std::string inputs;
        for (const NamedInput& input : simulation->Inputs())
            inputs += (inputs.empty() ? "" : ", ") + Described(input);
        table += line + inputs + "\n";
    }
    return table;
}

// The options' descriptions start in this column; a list that would run past
// the help's width, wider than its longest line (99), goes on in that column.
constexpr std::size_t kDescriptionColumn = 20;
constexpr std::size_t kHelpWidth = 100;

// Columns on the screen: a UTF-8 text's characters, not its bytes.
std::size_t Columns(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The column a text's last line ends in (npos + 1 is 0: a text of one line).
std::size_t EndColumn(std::string_view text) { return Columns(text.substr(text.rfind('\n') + 1)); }

// "a, b και c" from the column it starts in; an item that would run past the
// width starts a new line, the comma before it staying, the conjunction going with it.
std::string Listed(const std::vector<std::string>& items, std::size_t column)
{
    const std::string conjunction = kit::Tr("CommandLine", "και");
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string item = items[i];
        if (i > 0) {
            if (i + 1 == items.size()) {
                item = conjunction + " " + item;
            } else {
                text += ",";
                ++column;
            }
            const bool fits = column + 1 + Columns(item) <= kHelpWidth;
            text += fits ? std::string(" ") : "\n" + std::string(kDescriptionColumn, ' ');
            column = fits ? column + 1 : kDescriptionColumn;
        }
        text += item;
        column += Columns(item);
    }
    return text;
}

// Fill, with each list laid out from the column where its placeholder stands.
std::string FillLists(const std::string& pattern, const std::vector<std::vector<std::string>>& lists)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < lists.size()) {
            text += Listed(lists[index], EndColumn(text));
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// The windows --keep takes, each with the inputs a kept curve has its own of.
std::vector<std::string> KeepingWindows()
{
    std::vector<std::string> windows;
    for (const Simulation* simulation : Simulations()) {
        if (!simulation->KeepsCurves())
            continue;
        std::string inputs;
        for (const NamedInput& input : simulation->Inputs())
            if (input.kept)
                inputs += (inputs.empty() ? "" : ", ") + input.name;
        windows.push_back(std::string(simulation->Name()) + " (" + inputs + ")");
    }
    return windows;
}

// The windows --time takes: those that move.
std::vector<std::string> AnimatedWindows()
{
    std::vector<std::string> windows;
    for (const Simulation* simulation : Simulations())
        if (simulation->TimeStep() > 0)
            windows.emplace_back(simulation->Name());
    return windows;
}

// The windows that fit measured points.
std::vector<std::string> FittingWindows()
{
    std::vector<std::string> windows;
    for (const Simulation* simulation : Simulations())
        if (!simulation->FitInputs().empty())
            windows.emplace_back(simulation->Name());
    return windows;
}

} // namespace

std::string HelpText()
{
    return kit::Tr("CommandLine", R"(Χρήση:
  velorin [--language el|en]   ανοίγει το πρόγραμμα
  velorin --help | --version
  velorin export ΠΑΡΑΘΥΡΟ [--set ΟΝΟΜΑ=ΤΙΜΗ]... [--keep ΟΝΟΜΑ=ΤΙΜΗ[,ΟΝΟΜΑ=ΤΙΜΗ]...]...
                 [--size ΠΛΑΤΟΣxΥΨΟΣ] [--scale N] [--time T] -o ΑΡΧΕΙΟ

Η εντολή export γράφει, χωρίς οθόνη, ό,τι θα έδειχνε ή θα εξήγαγε το παράθυρο:
την εικόνα (.png, .svg) ή τα δεδομένα της (.csv), ανάλογα με την κατάληξη του ΑΡΧΕΙΟΥ.

ΠΑΡΑΘΥΡΟ      ΟΝΟΜΑ (όσα δεν δίνονται παίρνουν τις αρχικές τιμές του παραθύρου)
)") + WindowTable() + FillLists(kit::Tr("CommandLine", R"(
Επιλογές:
  --set ΟΝΟΜΑ=ΤΙΜΗ  μία είσοδος του παραθύρου· με '.' ως υποδιαστολή
  --keep ΟΝΟΜΑ=ΤΙΜΗ[,ΟΝΟΜΑ=ΤΙΜΗ]...
                    κρατά για σύγκριση την καμπύλη αυτών των εισόδων (οι άλλες όπως
                    με --set), όπως η «Κράτηση καμπύλης»· το πολύ 3 (μια 4η δεν γίνεται
                    δεκτή), μόνο για %1
  --size ΠxΥ        μέγεθος της περιοχής του παραθύρου σε λογικά pixel (προεπιλογή: το σχεδιασμένο)
  --scale N         πυκνότητα pixel της εικόνας PNG, ακέραιος 1-4 (προεπιλογή 1)
  --time T          χρόνος προσομοίωσης του καρέ, μόνο για %2
                    (προεπιλογή: το πρώτο καρέ μετά την έναρξη)
  -o, --output ΑΡΧΕΙΟ  το αρχείο που γράφεται
  -h, --help        αυτή η βοήθεια
  -v, --version     η έκδοση
  --language el|en  η γλώσσα των παραθύρων και των μηνυμάτων (προεπιλογή: η πρώτη
                    γλώσσα του συστήματος που έχει το πρόγραμμα, αλλιώς ελληνικά)

Κωδικοί εξόδου: 0 επιτυχία, 1 το αρχείο δεν γράφτηκε (το παλιό μένει ως ήταν),
2 λάθος παράθυρο, επιλογή, όνομα ή τιμή (δεν γράφεται αρχείο).

Παραδείγματα:
  velorin export single-slit --set lambda=5 --set d=8 -o single_slit.png
  velorin export single-slit --keep lambda=4 --keep lambda=6 --set lambda=8 -o compare.csv
  velorin export radar --set speed=300 --set length=100km --time 5e-10 -o radar.csv
)"),
                                         {KeepingWindows(), AnimatedWindows()}) +
           FillLists(kit::Tr("CommandLine", R"(
Μετρήσεις:
  velorin fit ΠΑΡΑΘΥΡΟ --data ΑΡΧΕΙΟ [--screen-distance L] [--set ΟΝΟΜΑ=ΤΙΜΗ]...
              [--free ΟΝΟΜΑ[,ΟΝΟΜΑ]...] [--format text|json] [-o ΑΡΧΕΙΟ]
                    προσαρμόζει την καμπύλη του παραθύρου στις μετρήσεις, όπως η «Προσαρμογή»,
                    και γράφει τις τιμές με τις αβεβαιότητές τους· μόνο για %1
  --data ΑΡΧΕΙΟ     πίνακας μετρήσεων: θέση ή γωνία, ένταση, προαιρετικά αβεβαιότητα
  --screen-distance L  η απόσταση σχισμής-οθόνης, για θέσεις: 1000mm, 100cm, 1m
  --free ΟΝΟΜΑ,...  οι είσοδοι που αλλάζει η προσαρμογή (προεπιλογή: όλες)
  --format text|json  το αποτέλεσμα ως κείμενο (προεπιλογή) ή JSON
  -o ΑΡΧΕΙΟ         και η εικόνα ή τα δεδομένα, με τις μετρήσεις πάνω στην καμπύλη
  velorin fit double-slit --data slits.txt --screen-distance 1m --set lambda=0.0006328 --set d=0.05
)"),
                     {FittingWindows()});
}
