/*
 * Fills the window's title into the help page's title and gives the three headings, translated at
 * each call and not stored.
 */
#include "sims/common/help_page.h"

#include "platform/translation.h"

namespace help {

std::string Title(const std::string& windowTitle) { return kit::Fill(kit::Tr("Help", "Βοήθεια: %1"), {windowTitle}); }
std::string DrawnHeading() { return kit::Tr("Help", "Τι σχεδιάζεται"); }
std::string InputsHeading() { return kit::Tr("Help", "Τα πεδία"); }
std::string TryHeading() { return kit::Tr("Help", "Δοκιμάστε"); }

} // namespace help
