#pragma once
#include "platform/page_window.h"

// The radar Doppler window's help page, in the chosen language.
kit::Page RadarDopplerHelp();
