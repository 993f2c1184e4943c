#pragma once
#include "platform/page_window.h"

// The double-slit window's help page, in the chosen language.
kit::Page DoubleSlitHelp();
