/*
 * Builds the help page as a title and an ordered list of headings, paragraphs, a formula and
 * items, each looked up in the chosen language. Nothing is computed here: the sample count, range
 * and step, the spinner's limits and the button's name are written out by hand, so they must
 * follow the model and the window when those change.
 */
#include "sims/polarization/polarization_help.h"

#include "platform/translation.h"
#include "sims/common/help_page.h"

kit::Page PolarizationHelp()
{
    using namespace help;
    // The same lookup as the catalogue entry's Title(), so the two names agree. The peak heights
    // behind the examples are ((1 ± cos θd) / 2)²: for 45° that is 0.729 at 112.5° and 0.021 at
    // 22.5°, hence one large and one small maximum.
    return {Title(kit::Tr("MainMenu", "Πόλωση")),
            {
                Heading(DrawnHeading()),
                Text(kit::Tr("PolarizationHelp",
                             "Η σχετική ένταση I(Θ) / Imax πίσω από τον αναλυτή, ως προς τη γωνία Θ του αναλυτή "
                             "από 0° έως 180°, για τη γωνία ανιχνευτή θd που δίνετε. Η καμπύλη διαιρείται με το "
                             "μεγαλύτερο δείγμα της, ώστε η κορυφή της να είναι 1.")),
                Formula(kit::Tr("PolarizationHelp", "I(Θ) / Imax = ημ²Θ · ημ²(Θ − θd) / Imax")),
                Text(kit::Tr("PolarizationHelp",
                             "Θ: η γωνία του αναλυτή, στον οριζόντιο άξονα· θd: η γωνία του ανιχνευτή· Imax: η "
                             "μεγαλύτερη τιμή του ημ²Θ · ημ²(Θ − θd) στα δείγματα. Η ένταση μηδενίζεται στο Θ = 0°, "
                             "στο 180° και στο Θ = θd· τα μέγιστα πέφτουν στο Θ = θd/2 και θd/2 + 90°. Η καμπύλη έχει "
                             "100 δείγματα, από −1° έως 177,2° ανά 1,8°.")),
                Heading(InputsHeading()),
                Item(kit::Tr("PolarizationHelp",
                             "«ΓΩΝΙΑ ΑΝΙΧΝΕΥΤΗ»: η θd σε μοίρες. Δέχεται κάθε αριθμό και τον παίρνει modulo 180°· τα "
                             "βελάκια πάνε από 0 έως 180 ανά 1.")),
                Item(kit::Tr("PolarizationHelp",
                             "«ΥΠΟΛΟΓΙΣΜΟΣ», ή Return στο πεδίο, σχεδιάζει με τη γωνία του πεδίου.")),
                Heading(TryHeading()),
                Item(kit::Tr("PolarizationHelp", "θd = 0: η καμπύλη είναι ημ⁴Θ, με ένα μόνο μέγιστο στις 90°.")),
                Item(kit::Tr("PolarizationHelp",
                             "θd = 90: δύο ίσα μέγιστα, στις 45° και στις 135°, και μηδέν στις 90°.")),
                Item(kit::Tr("PolarizationHelp",
                             "θd = 45: το μεγάλο μέγιστο πάει στις 112,5° και ένα μικρό μένει στις 22,5°· "
                             "θd = 180 δίνει ξανά την καμπύλη του 0.")),
            }};
}
