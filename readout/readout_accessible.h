#pragma once
// The chart as an accessible object: its name, its description and the
// reading now shown as its text, and the events that tell of their changes.
#include <functional>
#include <string>

class QAccessibleEvent;
class QWidget;

// Where the readouts' accessibility events go: to Qt, and from there to an
// attached screen reader, unless a sink is installed (an empty one restores
// Qt). Returns the previous sink. Tests record the events here, as Qt drops
// them while no screen reader is attached.
using AccessibleEventSink = std::function<void(QAccessibleEvent* event)>;
AccessibleEventSink SetAccessibleEventSink(AccessibleEventSink sink);

// Hands `event` to the installed sink, or else to Qt.
void Announce(QAccessibleEvent* event);

// Tells that the reading of `chart` changed from `before` to `after`: one
// event, a text insertion, removal or replacement, as Qt's bridges forward it.
void AnnounceReading(QWidget* chart, const std::string& before, const std::string& after);

// A widget that a screen reader reads as a chart: its name, its description
// and the reading now shown.
class AccessibleChart {
public:
    virtual std::string AccessibleTitle() const = 0;
    virtual std::string AccessibleDescription() const = 0;
    virtual std::string AccessibleReading() const = 0;

protected:
    ~AccessibleChart() = default;
};

// Lets Qt make the accessible object of every widget that is an AccessibleChart.
void InstallAccessibleFactoryOnce();
