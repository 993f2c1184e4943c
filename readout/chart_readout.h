#pragma once
// Reading values off a chart: a marker that snaps to the sample nearest the
// pointer (or moved by the keys), a label with that sample's values, a second
// marker left where the first stood (or Shift+click) with the difference
// between the two, and the chart as an accessible object. The marker is painted on top of the
// presented surface, never into it, so the pass's picture stays as it was.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QRect>

#include "platform/forms.h"
#include "readout/readings.h"

class QWidget;
class ReadoutOverlay;

// Owned by its form: the overlay over the chart, its keys and its accessible object.
class ChartReadout : public kit::FormPart {
public:
    ChartReadout(kit::Form* form, ReadoutSource source);
    ~ChartReadout() override;

    // After every pass (also one that failed part way): reads the chart
    // afresh; a description read before is worked out again and, if it
    // changed, announced.
    void PassDone();
    // After every animation frame: the marker follows the new values,
    // silently; a screen reader reads them when asked.
    void FrameDrawn();
    // After a frame a person asked for (a step of a paused animation): the
    // marker follows it as after FrameDrawn, and a changed reading is announced.
    void FrameStepped();
    // The keys an animated chart takes before the marker's.
    void SetAnimationKeys(AnimationKeys keys) { animationKeys_ = std::move(keys); }

    // What a person does. Each that moves the marker to another sample, or
    // shows or hides it, announces the new reading once.
    // The marker at the sample nearest a client position, or hidden when the
    // position lies outside every plot box (and the band).
    void PointAt(int x, int y);
    void MoveBy(int samples);
    void MoveByHundredth(int direction);
    void MoveToEnd(bool last);
    void Hide();
    // The second marker: where the first stands (M), or at the sample
    // nearest a client position (Shift+click; hidden outside the boxes).
    void DropSecond();
    void PointSecondAt(int x, int y);
    // Hides both (Escape).
    void Clear();

    std::optional<std::size_t> Marker() const { return marker_; }
    std::optional<std::size_t> SecondMarker() const { return second_; }
    // The label's text, the first marker's values, the difference and the
    // second's; empty while both are hidden.
    std::string Text() const;
    // Where each curve's label is drawn, in client pixels; none while hidden.
    std::vector<QRect> LabelAreas() const;
    const std::string& Description() const;
    const std::string& Title() const { return source_.title; }
    const ChartReadings& Readings() const { return readings_; }
    QWidget* Widget() const;

private:
    friend class ReadoutOverlay;
    void Read();
    void Place();
    enum class Heard { Silently, Aloud };
    void Show(std::optional<std::size_t> marker, Heard heard);
    void Show(std::optional<std::size_t> marker, std::optional<std::size_t> second, Heard heard);
    std::optional<std::size_t> SampleAt(int x, int y) const;
    std::size_t SampleCount() const;

    kit::Form* form_;
    ReadoutSource source_;
    AnimationKeys animationKeys_;
    ChartReadings readings_;
    // Only a screen reader asks, so a pass does not pay for it.
    mutable std::optional<std::string> description_;
    std::optional<std::size_t> marker_;
    std::optional<std::size_t> second_;
    std::vector<std::string> lines_;       // the label of each curve at the marker
    std::string differenceLine_;           // between the markers, while both show
    std::vector<std::string> secondLines_; // the label of each curve at the second marker
    ReadoutOverlay* overlay_;
};

// Calls PassDone when it leaves its scope, whichever way the pass ends.
class ReadoutPassScope {
public:
    explicit ReadoutPassScope(ChartReadout* readout) : readout_(readout) {}
    ~ReadoutPassScope();
    ReadoutPassScope(const ReadoutPassScope&) = delete;
    ReadoutPassScope& operator=(const ReadoutPassScope&) = delete;

private:
    ChartReadout* readout_;
};
