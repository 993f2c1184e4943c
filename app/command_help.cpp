#include "app/command_help.h"

#include <algorithm>
#include <string>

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
)") + WindowTable() + kit::Tr("CommandLine", R"(
Επιλογές:
  --set ΟΝΟΜΑ=ΤΙΜΗ  μία είσοδος του παραθύρου· με '.' ως υποδιαστολή
  --keep ΟΝΟΜΑ=ΤΙΜΗ[,ΟΝΟΜΑ=ΤΙΜΗ]...
                    κρατά για σύγκριση την καμπύλη αυτών των εισόδων (οι άλλες όπως
                    με --set), όπως η «Κράτηση καμπύλης»· το πολύ 3 (μια 4η δεν γίνεται
                    δεκτή), μόνο για single-slit (lambda, d), double-slit (lambda, d, D)
                    και polarization (detector)
  --size ΠxΥ        μέγεθος της περιοχής του παραθύρου σε λογικά pixel (προεπιλογή: το σχεδιασμένο)
  --scale N         πυκνότητα pixel της εικόνας PNG, ακέραιος 1-4 (προεπιλογή 1)
  --time T          χρόνος προσομοίωσης του καρέ, μόνο για standing-waves και radar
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
)");
}
