/*
 * Builds the about page as a plain value: a translated title and an ordered list of blocks, each a
 * kind with its text. The version string passes through one function, which both the page's first
 * line and the command line's --version use. No state is kept here, so a page already built does
 * not follow a later change of language and has to be built again.
 */
#include "app/about.h"

#include "platform/translation.h"

#ifndef VELORIN_VERSION
// A build that defines no VELORIN_VERSION still compiles and shows "0". A definition from outside
// must expand to a quoted string, because it is returned as a std::string.
#define VELORIN_VERSION "0"
#endif

std::string VelorinVersion() { return VELORIN_VERSION; }

kit::Page AboutPage()
{
    using Kind = kit::PageBlock::Kind;
    // Adjacent literals join with nothing between them, so every piece but the last of a text
    // carries its own trailing space. The version is filled in after the lookup, so the pattern
    // with %1 is what gets translated, whatever the version.
    return {kit::Tr("About", "Σχετικά με το Velorin"),
            {
                {Kind::Text, kit::Fill(kit::Tr("About", "Velorin, έκδοση %1."), {VelorinVersion()})},
                {Kind::Text, kit::Tr("About",
                                     "Πρόγραμμα διδασκαλίας των κυματικών φαινομένων για φοιτητές: πέντε "
                                     "προσομοιώσεις, η περίθλαση από απλή και από διπλή σχισμή, τα στάσιμα κύματα, "
                                     "το Radar Doppler και η πόλωση, σχεδιάζουν τον τύπο τους για τις τιμές που "
                                     "δίνετε. F1 σε κάθε παράθυρο ανοίγει τη βοήθειά του.")},
                {Kind::Text, kit::Tr("About", "Το Velorin δεν συνδέεται στο δίκτυο.")},
                {Kind::Heading, kit::Tr("About", "Άδειες")},
                {Kind::Text, kit::Tr("About", "Το Velorin περιέχει μέρη άλλων έργων, το καθένα με την άδειά του:")},
                {Kind::Item, kit::Tr("About",
                                     "Qt 6 (Qt Core, Qt Gui, Qt Widgets, Qt Svg): GNU Lesser General Public License, "
                                     "έκδοση 3 (LGPLv3).")},
                {Kind::Item, kit::Tr("About",
                                     "Οι γραμματοσειρές Liberation Sans και Liberation Serif, ενσωματωμένες στο "
                                     "πρόγραμμα: GNU General Public License, έκδοση 2, με την εξαίρεση για "
                                     "γραμματοσειρές.")},
                {Kind::Item, kit::Tr("About",
                                     "Eigen, για την προσαρμογή καμπύλης στις μετρήσεις: Mozilla Public License, "
                                     "έκδοση 2.0· η μέθοδος Levenberg–Marquardt του προέρχεται από το MINPACK, υπό "
                                     "την άδεια του MINPACK: This product includes software developed by the "
                                     "University of Chicago, as Operator of Argonne National Laboratory.")},
                {Kind::Item, kit::Tr("About",
                                     "Μόνο στα Windows, το runtime του MinGW-w64: libstdc++ και libgcc υπό GNU "
                                     "General Public License, έκδοση 3, με την εξαίρεση GCC Runtime Library, και "
                                     "libwinpthread υπό την άδεια MIT.")},
                {Kind::Text, kit::Tr("About",
                                     "Στα Windows τα πλήρη κείμενα των αδειών είναι στον φάκελο licenses, δίπλα στο "
                                     "velorin.exe.")},
            }};
}
