#pragma once
// The one instance of each window, made at start-up (startup.h) and never changed.
class MainMenu;
class SingleSlitWindow;
class DoubleSlitWindow;
class PolarizationWindow;
class StandingWavesWindow;
class RadarDopplerWindow;

extern MainMenu* mainMenu;
extern SingleSlitWindow* singleSlitWindow;
extern DoubleSlitWindow* doubleSlitWindow;
extern PolarizationWindow* polarizationWindow;
extern StandingWavesWindow* standingWavesWindow;
extern RadarDopplerWindow* radarWindow;
