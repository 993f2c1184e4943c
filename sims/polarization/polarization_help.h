#pragma once
#include "platform/page_window.h"

// The polarization window's help page, in the chosen language.
kit::Page PolarizationHelp();
