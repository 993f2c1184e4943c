#pragma once
#include "platform/page_window.h"

// The single-slit window's help page, in the chosen language.
kit::Page SingleSlitHelp();
