#include "readout/chart_readout.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QWidget>

#include "readout/curve_analysis.h"
#include "readout/readout_accessible.h"
#include "readout/readout_overlay.h"

namespace {

// The designed control the keyboard reaches last.
QWidget* LastInTabOrder(const kit::Form* form)
{
    const kit::Control* last = nullptr;
    for (const kit::Control* control : form->Controls())
        if (control->TabOrder() >= 0 && (!last || control->TabOrder() >= last->TabOrder()))
            last = control;
    return last ? last->Widget() : nullptr;
}

} // namespace

ChartReadout::ChartReadout(kit::Form* form, ReadoutSource source)
    : form_(form), source_(std::move(source)), overlay_(new ReadoutOverlay(this, form->ClientWidget()))
{
    InstallAccessibleFactoryOnce();
    overlay_->setAccessibleName(QString::fromStdString(source_.title));
    overlay_->setGeometry(QRect());
    overlay_->show();
    if (QWidget* last = LastInTabOrder(form_))
        QWidget::setTabOrder(last, overlay_);
}

ChartReadout::~ChartReadout() = default; // the overlay belongs to the form's widget

QWidget* ChartReadout::Widget() const { return overlay_; }

std::size_t ChartReadout::SampleCount() const
{
    if (readings_.curves.empty())
        return 0;
    std::size_t count = SIZE_MAX;
    for (const ReadoutCurve& curve : readings_.curves) {
        count = std::min(count, curve.values.size());
        count = curve.axis < readings_.axes.size() ? std::min(count, readings_.axes[curve.axis].positions.size()) : 0;
    }
    return count;
}

void ChartReadout::Read()
{
    readings_ = source_.readings ? source_.readings() : ChartReadings{};
    for (ReadoutAxis& axis : readings_.axes)
        if (!(axis.max > axis.min)) // a degenerate axis maps nothing
            axis.positions.clear();
    Place();
}

void ChartReadout::Place()
{
    // Room around the plot boxes for the labels; the overlay itself is transparent.
    QRect area;
    for (const ReadoutCurve& curve : readings_.curves)
        area |= QRect(QPoint(curve.box.left, curve.box.top), QPoint(curve.box.right, curve.box.bottom))
                    .adjusted(-70, -40, 55, 30);
    if (!readings_.band.isEmpty())
        area |= readings_.band;
    area &= QRect(0, 0, form_->ClientWidth(), form_->ClientHeight());
    if (overlay_->geometry() != area) {
        overlay_->setGeometry(area);
        overlay_->Forget();
    }
}

void ChartReadout::PassDone()
{
    Read();
    description_.reset();
    QAccessibleEvent event(overlay_, QAccessible::DescriptionChanged);
    Announce(&event);
    Show(marker_);
}

const std::string& ChartReadout::Description() const
{
    if (!description_)
        description_ = source_.description ? source_.description() : std::string();
    return *description_;
}

void ChartReadout::FrameDrawn()
{
    if (!marker_)
        return; // nothing shows the values: read them when the marker does
    Read();
    Show(marker_);
}

void ChartReadout::Show(std::optional<std::size_t> marker)
{
    const std::size_t count = SampleCount();
    if (marker && count == 0)
        marker.reset();
    else if (marker)
        marker = std::min(*marker, count - 1);
    const bool changed = marker != marker_ || marker;
    marker_ = marker;
    lines_ = marker_ ? ReadoutLines(readings_, *marker_) : std::vector<std::string>();
    if (changed)
        overlay_->Refresh();
    const std::string text = Text();
    if (text != announced_) {
        announced_ = text;
        QAccessibleValueChangeEvent event(overlay_, QString::fromStdString(text));
        Announce(&event);
    }
}

void ChartReadout::PointAt(int x, int y)
{
    if (!marker_)
        Read(); // frames drawn meanwhile were not read
    for (const ReadoutCurve& curve : readings_.curves) {
        const bool inBand = &curve == &readings_.curves.front() && readings_.band.contains(x, y);
        if (!curve.box.Contains(x, y) && !inBand)
            continue;
        const ReadoutAxis& axis = readings_.axes[curve.axis];
        const int span = std::max(1, curve.box.right - curve.box.left);
        const double position = axis.min + (x - curve.box.left) * (axis.max - axis.min) / span;
        Show(NearestSample(axis.positions, position));
        return;
    }
    Show(std::nullopt);
}

void ChartReadout::MoveBy(int samples)
{
    if (!marker_) {
        Read();
        Show(samples < 0 ? SampleCount() - 1 : 0);
        return;
    }
    const long long target = static_cast<long long>(*marker_) + samples;
    Show(static_cast<std::size_t>(std::max(0LL, target)));
}

void ChartReadout::MoveByHundredth(int direction)
{
    const std::size_t count = SampleCount();
    const int step = std::max(1, static_cast<int>(std::lround((count > 0 ? count - 1 : 0) / 100.0)));
    MoveBy(direction * step);
}

void ChartReadout::MoveToEnd(bool last)
{
    if (!marker_)
        Read();
    Show(last ? SampleCount() - 1 : 0);
}

void ChartReadout::Hide() { Show(std::nullopt); }

std::string ChartReadout::Text() const
{
    std::string text;
    for (const std::string& line : lines_)
        text += (text.empty() ? "" : kReadoutSeparator) + line;
    return text;
}

ReadoutPassScope::~ReadoutPassScope()
{
    if (!readout_)
        return;
    try {
        readout_->PassDone();
    } catch (...) {
        // The pass's own failure is what the user is told about.
    }
}
