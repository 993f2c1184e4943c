/*
 * Builds the help page of the single-slit window as one nested value: a title, then a list of
 * headings, paragraphs, a formula and items. The shared helpers give the fixed headings, while the
 * sentences go through kit::Tr again on each call, so nothing is stored here between calls. The
 * text quotes captions, limits and numbers of the window that no code ties to it, so a change on
 * one side has to be carried over by hand.
 */
#include "sims/single_slit/single_slit_help.h"

#include "platform/translation.h"
#include "sims/common/help_page.h"

kit::Page SingleSlitHelp()
{
    using namespace help;
    // The title is looked up in the "MainMenu" context, not in "SingleSlitHelp" like the
    // sentences. The angles quoted below follow from sin θ = λ/d: with d = 6, λ = 2 gives 1/3 and
    // 19.5°, λ = 4 gives 2/3 and 41.8°, and λ = 8 gives more than 1, which no angle satisfies.
    return {Title(kit::Tr("MainMenu", "Περίθλαση από απλή σχισμή")),
            {
                Heading(DrawnHeading()),
                Text(kit::Tr("SingleSlitHelp",
                             "Η σχετική ένταση I(θ) της περίθλασης Fraunhofer από μία σχισμή, ως προς τη γωνία "
                             "περίθλασης θ σε μοίρες: επάνω ως καμπύλη, κάτω ως λωρίδα, πιο φωτεινή όπου η ένταση "
                             "είναι μεγαλύτερη. Η ένταση είναι 1 στο θ = 0.")),
                Formula(kit::Tr("SingleSlitHelp", "I/I₀ = (ημ β / β)²,   β = π d ημ θ / λ")),
                Text(kit::Tr("SingleSlitHelp",
                             "d: το πλάτος της σχισμής· λ: το μήκος κύματος· θ: η γωνία περίθλασης· I₀: η ένταση "
                             "στο θ = 0. Η ένταση μηδενίζεται όπου d ημ θ = mλ, για m = ±1, ±2, …")),
                Heading(InputsHeading()),
                Item(kit::Tr("SingleSlitHelp", "«λ =»: το μήκος κύματος της ακτινοβολίας.")),
                Item(kit::Tr("SingleSlitHelp",
                             "«d =»: το πλάτος της σχισμής, στην ίδια μονάδα με το λ, όποια κι αν είναι: μετράει μόνο "
                             "ο λόγος d/λ.")),
                Item(kit::Tr("SingleSlitHelp",
                             "«min =», «max =»: η περιοχή σχεδίασης της γωνίας θ, σε μοίρες, από −90 έως 90· το min "
                             "μικρότερο από το max.")),
                Item(kit::Tr("SingleSlitHelp",
                             "«Νέος Υπολογισμός», ή Return σε ένα πεδίο, σχεδιάζει με ό,τι γράφουν τα πεδία· τα "
                             "βελάκια ενός πεδίου το αλλάζουν κατά 1.")),
                Heading(TryHeading()),
                Item(kit::Tr("SingleSlitHelp",
                             "Διπλασιάστε το λ από 2 σε 4, με d = 6: πού πάνε τα ελάχιστα; Τα πρώτα απομακρύνονται "
                             "από ±19,5° σε ±41,8° (ημ θ = λ/d). Με λ = 8, μεγαλύτερο από το d, δεν μένει κανένα.")),
                Item(kit::Tr("SingleSlitHelp",
                             "Διπλασιάστε μαζί λ και d (8 και 12): η καμπύλη δεν αλλάζει, γιατί μετράει μόνο ο λόγος "
                             "d/λ. Με «Κράτηση καμπύλης» (Ctrl+K) η προηγούμενη μένει για σύγκριση.")),
                Item(kit::Tr("SingleSlitHelp",
                             "Βάλτε d ίσο με λ, στην περιοχή −90 έως 90: τα πρώτα ελάχιστα πέφτουν στις ±90°.")),
            }};
}
