#pragma once
// «Σχετικά»: Velorin's version, what it is, the licences of what it ships.
#include <string>

#include "platform/page_window.h"

// The version CMake's project gives: "0.1.0".
std::string VelorinVersion();
// The page, in the chosen language.
kit::Page AboutPage();
