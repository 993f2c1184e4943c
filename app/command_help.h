#pragma once
// The text of `velorin --help`, its window table from the catalogue.
#include <string>

std::string HelpText();
