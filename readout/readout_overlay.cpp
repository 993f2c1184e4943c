/*
 * Works out where the marker of each curve goes and paints it on the overlay. Marks derives lines,
 * dots and labels from the readout's current state in client coordinates; RegionOf turns them into
 * the overlay area they cover. Refresh asks Qt to repaint the old and new areas, and paintEvent
 * then calls Marks again, so no geometry is kept but the last region. The readout must have its
 * marker, readings and lines in step before either runs.
 */
#include "readout/readout_overlay.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainter>

#include "platform/canvas.h"

namespace {

int Column(const ReadoutAxis& axis, const PlotBox& box, double position)
{
    // Adding 0.5 before floor rounds to the nearest pixel, also left of zero, where a plain cast
    // would round towards zero. An axis from 0 to 90 across columns 100 to 300 puts 45 at 200. The
    // axis ends must differ.
    return static_cast<int>(std::floor((position - axis.min) * (box.right - box.left) / (axis.max - axis.min) +
                                       box.left + 0.5));
}

int Row(const ReadoutCurve& curve, double value)
{
    // Rows grow downwards, so top minus bottom is negative and larger values move up. With 0 at
    // row 200 and 1 at row 100, the value 0.25 gives 175.5 and lands on row 175.
    return static_cast<int>(std::floor((value - curve.min) * (curve.box.top - curve.box.bottom) /
                                       (curve.max - curve.min) +
                                       curve.box.bottom + 0.5));
}

} // namespace

std::vector<ReadoutOverlay::Mark> ReadoutOverlay::Marks() const
{
    std::vector<Mark> marks;
    if (!readout_->marker_)
        return marks;
    const ChartReadings& readings = readout_->readings_;
    const std::size_t i = *readout_->marker_;
    const std::vector<std::string>& lines = readout_->lines_;
    const QFontMetrics metrics(font());
    // geometry() is relative to the parent, the same coordinates as the plot boxes, so labels can
    // be held inside it directly.
    const QRect area = geometry();
    for (std::size_t c = 0; c < readings.curves.size(); ++c) {
        const ReadoutCurve& curve = readings.curves[c];
        const ReadoutAxis& axis = readings.axes[curve.axis];
        Mark mark;
        const int x = Column(axis, curve.box, axis.positions[i]);
        mark.dot = QPoint(x, Row(curve, curve.values[i]));
        mark.line = QLine(x, curve.box.top, x, curve.box.bottom);
        if (c == 0 && !readings.band.isEmpty())
            mark.bandLine = QLine(x, readings.band.top(), x, readings.band.bottom());
        mark.text = QString::fromStdString(lines[c]);
        // Beside the dot, above it; on the left where the right has no room.
        QRect label(0, 0, metrics.horizontalAdvance(mark.text) + 8, metrics.height() + 4);
        label.moveTopLeft(QPoint(x + 8, mark.dot.y() - label.height() - 4));
        if (label.right() > area.right())
            label.moveRight(x - 8);
        // The inner max keeps the upper bound from falling below the lower one when the label is
        // taller than the overlay, as std::clamp requires.
        label.moveTop(std::clamp(label.top(), area.top(), std::max(area.top(), area.bottom() - label.height())));
        // Done last, so a label too wide for either side starts at the left edge and loses its end
        // rather than its beginning.
        label.moveLeft(std::max(label.left(), area.left()));
        mark.label = label;
        marks.push_back(mark);
    }
    return marks;
}

QRegion ReadoutOverlay::RegionOf(const std::vector<Mark>& marks) const
{
    QRegion region;
    auto lineArea = [](const QLine& line) {
        return QRect(QPoint(line.x1() - 1, std::min(line.y1(), line.y2()) - 1),
                     QPoint(line.x1() + 1, std::max(line.y1(), line.y2()) + 1));
    };
    for (const Mark& mark : marks) {
        region += lineArea(mark.line);
        if (!mark.bandLine.isNull())
            region += lineArea(mark.bandLine);
        // Reaches 6 pixels each way from the dot's centre, which covers the radius of 3.5 with its
        // outline and smoothed edge.
        region += QRect(mark.dot - QPoint(6, 6), QSize(13, 13));
        region += mark.label.adjusted(-1, -1, 1, 1);
    }
    return region.translated(-pos());
}

void ReadoutOverlay::Refresh()
{
    const QRegion now = RegionOf(Marks());
    // The old area must be repainted to erase the previous marker and the new one to draw the
    // next. While the marker is hidden the new area is empty, so just the old one is cleared.
    update(shown_ + now);
    shown_ = now;
}

void ReadoutOverlay::paintEvent(QPaintEvent*)
{
    const ChartReadings& readings = readout_->readings_;
    QPainter painter(this);
    painter.translate(-pos()); // client coordinates, as the pass draws
    // Lines as thick as the chart's own: whole device pixels at any screen ratio.
    const int weight = kit::LineWeightAt(devicePixelRatioF());
    auto linePen = [weight](const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
        QPen pen(colour, weight, style);
        // A cosmetic pen keeps its width in device pixels whatever the painter's scale.
        pen.setCosmetic(true);
        return pen;
    };
    if (hasFocus() && !readings.curves.empty()) {
        const PlotBox& box = readings.curves.front().box;
        painter.setPen(linePen(Qt::darkGray, Qt::DotLine));
        // Drawn before a brush is set, so the focus frame stays an outline and does not fill over
        // the chart.
        painter.drawRect(QRect(QPoint(box.left - 3, box.top - 3), QPoint(box.right + 3, box.bottom + 3)));
    }
    const QColor markerColour(200, 0, 0);
    for (const Mark& mark : Marks()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(linePen(markerColour));
        painter.drawLine(mark.line);
        if (!mark.bandLine.isNull())
            painter.drawLine(mark.bandLine);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(markerColour);
        // The half pixel moves the centre from the pixel's corner to its middle, in line with the
        // marker line.
        painter.drawEllipse(QPointF(mark.dot.x() + 0.5, mark.dot.y() + 0.5), 3.5, 3.5);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(linePen(QColor(64, 64, 64)));
        painter.setBrush(QColor(255, 255, 225));
        // An outline extends one pixel past the rectangle's width and height, so the rectangle is
        // shrunk to keep the border inside the label.
        painter.drawRect(mark.label.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(mark.label, Qt::AlignCenter, mark.text);
    }
}
