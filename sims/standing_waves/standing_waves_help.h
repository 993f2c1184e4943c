#pragma once
#include "platform/page_window.h"

// The standing-waves window's help page, in the chosen language.
kit::Page StandingWavesHelp();
