#pragma once
// The chart as an accessible object: its name, description and value for a
// screen reader, and the events that tell it they changed.
#include <functional>
#include <string>

class QAccessibleEvent;

// Where the readouts' accessibility events go: to Qt, and from there to an
// attached screen reader, unless a sink is installed (an empty one restores
// Qt). Returns the previous sink. Tests record the events here, as Qt drops
// them while no screen reader is attached.
using AccessibleEventSink = std::function<void(QAccessibleEvent* event)>;
AccessibleEventSink SetAccessibleEventSink(AccessibleEventSink sink);

// Hands `event` to the installed sink, or else to Qt.
void Announce(QAccessibleEvent* event);

// A widget that a screen reader reads as a chart: its name, its description
// and the value now shown.
class AccessibleChart {
public:
    virtual std::string AccessibleTitle() const = 0;
    virtual std::string AccessibleDescription() const = 0;
    virtual std::string AccessibleValue() const = 0;

protected:
    ~AccessibleChart() = default;
};

// Lets Qt make the accessible object of every widget that is an AccessibleChart.
void InstallAccessibleFactoryOnce();
