/*
 * Builds the help page as a title and a list of headings, paragraphs, formulas and items, with the
 * page's own texts passed through kit::Tr as it is made. The figures are written into the texts
 * rather than taken from the model's constants, so a change to the frequency, the speed of light,
 * the spans or the speed range has to be carried over here by hand.
 */
#include "sims/radar_doppler/radar_doppler_help.h"

#include "platform/translation.h"
#include "sims/common/help_page.h"

// The page is put together afresh on each call and returned by value, so no text is kept here from
// an earlier language choice.
kit::Page RadarDopplerHelp()
{
    using namespace help;
    // The worked figures follow from f' − f = 2υf/c. At 500 km/h υ is 138.9 m/s, which gives about
    // 9259 Hz, and c/9259 Hz is 32.4 km between zeros of the envelope; half the speed halves the
    // difference and doubles the distance to 64.8 km. At rest both waves have λ = 3 cm, hence
    // nodes every 1.5 cm. The title uses the same context and text as the entry's Title(), so the
    // two read alike.
    return {Title(kit::Tr("MainMenu", "Radar Doppler")),
            {
                Heading(DrawnHeading()),
                Text(kit::Tr("RadarDopplerHelp",
                             "Ένας στόχος πλησιάζει το ραντάρ με ταχύτητα υ. Το ραντάρ εκπέμπει f = 10 GHz "
                             "(λ = c/f = 3 cm)· η ηχώ που επιστρέφει έχει λίγο μεγαλύτερη συχνότητα f'. Τρία πάνελ "
                             "σε κίνηση: επάνω το εκπεμπόμενο κύμα, στη μέση το ανακλώμενο, που τρέχει αντίθετα, και "
                             "κάτω το συνιστάμενο, το άθροισμά τους. Τα δύο πρώτα δείχνουν x από 0 έως 0,5 m, το "
                             "συνιστάμενο όσο μήκος επιλέξετε.")),
                Formula(kit::Tr("RadarDopplerHelp", "f' = f · (1 + 2υ/c),   c = 3·10⁸ m/s")),
                Text(kit::Tr("RadarDopplerHelp",
                             "Είναι η πρώτη τάξη του f' = f (c + υ)/(c − υ), από τον οποίο διαφέρει λιγότερο από "
                             "10⁻¹² f ως τα 500 km/h· το παράθυρο υπολογίζει και δείχνει την πρώτη μορφή.")),
                Formula(kit::Tr("RadarDopplerHelp", "y₁ = ημ(kx − ωt),   y₂ = ημ(k'x + ω't),   y = y₁ + y₂")),
                Text(kit::Tr("RadarDopplerHelp",
                             "k = 2πf/c και ω = 2πf για το εκπεμπόμενο, k' και ω' από το f' για το ανακλώμενο. "
                             "Αφού f' ≠ f, το συνιστάμενο κύμα παρουσιάζει διακρότημα: μια περιβάλλουσα που "
                             "μηδενίζεται ανά c/(f' − f) κατά μήκος του x. Στα 0,5 m δεν φαίνεται· στα 100 km "
                             "και πάνω φαίνεται η περιβάλλουσα.")),
                Heading(InputsHeading()),
                Item(kit::Tr("RadarDopplerHelp",
                             "«υ =»: η ταχύτητα του στόχου προς το ραντάρ, σε km/h, από 0 έως 500 ανά 10, με τα βελάκια "
                             "ή τα πλήκτρα Πάνω και Κάτω.")),
                Item(kit::Tr("RadarDopplerHelp",
                             "«f =»: η εκπεμπόμενη συχνότητα, σταθερή, σε GHz· «f' =»: η συχνότητα της ηχούς, σε GHz, "
                             "όπως την υπολογίζει το παράθυρο.")),
                Item(kit::Tr("RadarDopplerHelp",
                             "«Μήκος σχεδίασης οριζόντιου άξονα συνιστάμενου κύματος»: 0,5 m, 100 km, 500 km ή "
                             "1000 km. Κάθε αλλαγή ξεκινά την κίνηση από την αρχή.")),
                Heading(TryHeading()),
                Item(kit::Tr("RadarDopplerHelp",
                             "Στα 0 km/h το f' ισούται με το f: το συνιστάμενο είναι στάσιμο κύμα, με δεσμούς ανά "
                             "λ/2 = 1,5 cm.")),
                Item(kit::Tr("RadarDopplerHelp",
                             "Στα 500 km/h επιλέξτε 100 km: οι μηδενισμοί της περιβάλλουσας απέχουν 32,4 km. Μισή "
                             "ταχύτητα, 250 km/h: η απόσταση διπλασιάζεται, 64,8 km.")),
                Item(kit::Tr("RadarDopplerHelp",
                             "Δείτε το f': κάθε 10 km/h προσθέτουν περίπου 185 Hz, αφού f' − f = 2υf/c.")),
            }};
}
