/*
 * Builds the help page of the standing-waves window: what the three panels show, the formulas
 * behind them, the inputs and a few things to try. Each call puts the page together anew from
 * shared headings and translated sentences. The numbers in the text repeat constants of the model,
 * such as the 0 to 5 axis, the 0.5 to 5 limits and the fallback λ = 1, so they must be changed
 * together.
 */
#include "sims/standing_waves/standing_waves_help.h"

#include "platform/translation.h"
#include "sims/common/help_page.h"

kit::Page StandingWavesHelp()
{
    using namespace help;
    // The title comes from the "MainMenu" context, the sentences from "StandingWavesHelp". The
    // node counts below are 5 / (λ/2) + 1, as both ends of the axis carry a node: λ = 1 gives 11,
    // λ = 2 gives 6, λ = 0.5 gives 21 and λ = 5 gives 3. Another axis length would change them
    // all.
    return {Title(kit::Tr("MainMenu", "Στάσιμα κύματα")),
            {
                Heading(DrawnHeading()),
                Text(kit::Tr("StandingWavesHelp",
                             "Τρία πάνελ σε κίνηση, το ένα κάτω από το άλλο: επάνω το οδεύον κύμα, που τρέχει προς "
                             "το αριστερό άκρο, στη μέση η ανάκλασή του, που τρέχει προς τα δεξιά, και κάτω το "
                             "άθροισμά τους, το στάσιμο κύμα. Ο άξονας x πάει από 0 έως 5, στη μονάδα του λ· "
                             "το πλάτος από −2 έως 2.")),
                Formula(kit::Tr("StandingWavesHelp", "y₁ = ημ(−kx − ωt),   y₂ = ημ(−kx + ωt),   k = 2π/λ")),
                Formula(kit::Tr("StandingWavesHelp", "y = y₁ + y₂ = −2 ημ(kx) συν(ωt)")),
                Text(kit::Tr("StandingWavesHelp",
                             "Το στάσιμο κύμα δεν τρέχει: κάθε σημείο x ταλαντώνεται επί τόπου με πλάτος 2|ημ kx|. "
                             "Δεσμοί, όπου y = 0 πάντα, στο x = 0 και σε κάθε πολλαπλάσιο του λ/2· κοιλίες στη μέση "
                             "ανάμεσά τους. Το ω έχει εδώ την ίδια τιμή με το k, άρα ένα μικρότερο λ ταλαντώνεται "
                             "και πιο γρήγορα.")),
                Heading(InputsHeading()),
                Item(kit::Tr("StandingWavesHelp",
                             "«λ =»: το μήκος κύματος, από 0,5 έως 5, στη μονάδα του x. Έξω από αυτό ένα μήνυμα το "
                             "λέει και τα κύματα τρέχουν με λ = 1.")),
                Item(kit::Tr("StandingWavesHelp",
                             "«Έναρξη», ή Return στο πεδίο, ξεκινά τα κύματα από t = 0 με το λ του πεδίου· «Παύση» "
                             "τα σταματά όπως είναι.")),
                Heading(TryHeading()),
                Item(kit::Tr("StandingWavesHelp",
                             "Με λ = 1 μετρήστε τους δεσμούς: 11 από το 0 ως το 5, ανά 0,5 = λ/2. Διπλασιάστε το λ: "
                             "πού πάνε οι δεσμοί; Απέχουν τώρα 1 και είναι 6.")),
                Item(kit::Tr("StandingWavesHelp",
                             "Πατήστε «Παύση» και συγκρίνετε τα πάνελ: σε κάθε x η κάτω καμπύλη είναι το άθροισμα των "
                             "δύο επάνω· σε έναν δεσμό τα δύο κύματα είναι πάντα αντίθετα.")),
                Item(kit::Tr("StandingWavesHelp",
                             "Βάλτε λ = 0,5 και μετά λ = 5: 21 δεσμοί και έπειτα 3 (στο 0, 2,5 και 5).")),
            }};
}
