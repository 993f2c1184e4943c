/*
 * Defines the form pointers shared across the program, each null until its window is created.
 */
#include "app/windows.h"

MainMenu* mainMenu = nullptr;
SingleSlitWindow* singleSlitWindow = nullptr;
DoubleSlitWindow* doubleSlitWindow = nullptr;
PolarizationWindow* polarizationWindow = nullptr;
StandingWavesWindow* standingWavesWindow = nullptr;
RadarDopplerWindow* radarWindow = nullptr;
