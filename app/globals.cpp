// The one instance of each window, set at start-up and never changed.
class MainMenu;
class SingleSlitWindow;
class DoubleSlitWindow;
class PolarizationWindow;
class StandingWavesWindow;
class RadarDopplerWindow;

MainMenu* mainMenu = nullptr;
SingleSlitWindow* singleSlitWindow = nullptr;
DoubleSlitWindow* doubleSlitWindow = nullptr;
PolarizationWindow* polarizationWindow = nullptr;
StandingWavesWindow* standingWavesWindow = nullptr;
RadarDopplerWindow* radarWindow = nullptr;
