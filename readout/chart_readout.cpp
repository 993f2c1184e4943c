#include "readout/chart_readout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <QAccessible>
#include <QColor>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLine>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QWidget>

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/guard.h"
#include "platform/translation.h"
#include "readout/curve_analysis.h"
#include "platform/page_live_region.h"
#include "readout/readout_accessible.h"

// Qt's key for Μ, which the M key gives with a Greek keyboard layout.
constexpr int kGreekMu = 0x039C;

// The widget over the chart: takes the pointer and the keys and paints the
// marker after the form has presented its surface.
class ReadoutOverlay : public QWidget, public AccessibleChart {
public:
    ReadoutOverlay(ChartReadout* readout, QWidget* parent) : QWidget(parent), readout_(readout)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    std::string AccessibleTitle() const override { return readout_->Title(); }
    std::string AccessibleDescription() const override { return readout_->Description(); }
    std::string AccessibleReading() const override { return readout_->Text(); }

    // Repaints where the marker was and where it is now, nothing else.
    void Refresh();
    // The whole overlay moved or resized: Qt repaints all of it.
    void Forget() { shown_ = QRegion(); }
    std::vector<QRect> LabelAreas() const
    {
        std::vector<QRect> areas;
        for (const Mark& mark : Marks())
            areas.push_back(mark.label);
        return areas;
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint client = Form()->FromWindow(mapToParent(event->position().toPoint()));
        placedByPointer_ = true;
        Run([&] { readout_->PointAt(client.x(), client.y()); });
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || event->modifiers() != Qt::ShiftModifier) {
            event->ignore();
            return;
        }
        const QPoint client = Form()->FromWindow(mapToParent(event->position().toPoint()));
        Run([&] { readout_->PointSecondAt(client.x(), client.y()); });
        event->accept();
    }
    void leaveEvent(QEvent*) override
    {
        // A marker the keys placed stays when the pointer leaves, or when a menu or dialog takes it away.
        if (placedByPointer_)
            Run([&] { readout_->Hide(); });
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        placedByPointer_ = false;
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int direction = event->key() == Qt::Key_Left ? -1 : 1;
            // Plain arrows are a paused animation's steps first; Ctrl+arrow always moves the marker.
            const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
            Run([&] {
                const auto& step = readout_->animationKeys_.step;
                if (plain && step && step(direction))
                    return;
                shift ? readout_->MoveByHundredth(direction) : readout_->MoveBy(direction);
            });
            break;
        }
        case Qt::Key_Space: {
            const auto& pause = readout_->animationKeys_.pause;
            if (event->modifiers() != Qt::NoModifier || !pause) {
                event->ignore();
                return;
            }
            bool taken = false;
            Run([&] { taken = pause(); });
            if (!taken) {
                event->ignore();
                return;
            }
            break;
        }
        case Qt::Key_Home:
            Run([&] { readout_->MoveToEnd(false); });
            break;
        case Qt::Key_End:
            Run([&] { readout_->MoveToEnd(true); });
            break;
        case Qt::Key_Escape:
            if (!readout_->Marker() && !readout_->SecondMarker()) {
                event->ignore();
                return;
            }
            Run([&] { readout_->Clear(); });
            break;
        case Qt::Key_M:
        case kGreekMu: // the same key with a Greek layout
            if (!readout_->Marker() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
                event->ignore();
                return;
            }
            Run([&] { readout_->DropSecond(); });
            break;
        case Qt::Key_F10:
            if (event->modifiers() != Qt::ShiftModifier) {
                event->ignore();
                return;
            }
            Run([&] { RequestMenu(); });
            break;
        case Qt::Key_Menu:
            Run([&] { RequestMenu(); });
            break;
        default:
            event->ignore();
            return;
        }
        event->accept();
    }
    // Qt sends one for the menu key on some platforms (xcb, before the key
    // itself); the menu opens once, as the one asked for by the key does.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (event->reason() != QContextMenuEvent::Keyboard) {
            event->ignore(); // the pointer's: the form opens it where it was clicked
            return;
        }
        Run([&] { RequestMenu(); });
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent*) override;

private:
    kit::Form* Form() const { return readout_->form_; }
    // The labels' font in designed pixels: the painter's scale gives it the zoom.
    QFont DesignFont() const { return kit::ToQFont(Form()->Font()); }
    void Run(const std::function<void()>& handler) { kit::RunGuarded(readout_->form_, kit::HandlerKind::Input, handler); }
    // The form owns the context menu: it gets the request as from the
    // keyboard, at the marker, or at the chart's corner while none is shown.
    void RequestMenu();

    // What the marker draws for one curve, in client coordinates.
    struct Mark {
        QLine line;     // across the plot box
        QLine bandLine; // across the band, for the first curve
        QPoint dot;     // on the curve
        QRect label;
        QString text;
        bool second = false; // the second marker's, drawn dashed in blue
        bool hasDot = true;  // the difference's label has neither dot nor line
    };
    // The marks of one marker at sample i, one per curve, stacked clear of `marks`.
    void AddMarks(std::vector<Mark>& marks, std::size_t i, const std::vector<std::string>& lines, bool second) const;
    std::vector<Mark> Marks() const;
    void PaintFocusMark(QPainter* painter) const;
    QRegion RegionOf(const std::vector<Mark>& marks) const; // in overlay coordinates

    ChartReadout* readout_;
    QRegion shown_; // where the marker was last painted
    bool placedByPointer_ = false;
};

namespace {

int Column(const ReadoutAxis& axis, const RectLTRB& box, double position)
{
    return static_cast<int>(std::floor((position - axis.min) * (box.right - box.left) / (axis.max - axis.min) +
                                       box.left + 0.5));
}

// Inside the plot box, which no title, scale or axis name enters: beside the
// dot and above it; below it where the box has no room above, on the left
// where it has none on the right.
// Curves in one box that read close together (a kept curve beside the live
// one) would put their labels on top of each other: a label that meets an
// earlier one goes below it, or above where the box ends first.
template <class Mark>
void StackClearOf(QRect& label, const std::vector<Mark>& earlier, const RectLTRB& box)
{
    auto clash = [&label, &earlier] {
        return std::find_if(earlier.begin(), earlier.end(),
                            [&label](const Mark& mark) { return mark.label.intersects(label); });
    };
    const QRect placed = label;
    for (auto hit = clash(); hit != earlier.end(); hit = clash())
        label.moveTop(hit->label.bottom() + 2);
    if (label.bottom() <= box.bottom)
        return;
    label = placed;
    for (auto hit = clash(); hit != earlier.end(); hit = clash())
        label.moveBottom(hit->label.top() - 2);
    if (label.top() < box.top)
        label = placed; // no room either way: as placed
}

QRect LabelPlace(QSize size, QPoint dot, const RectLTRB& box)
{
    QRect label(QPoint(dot.x() + 8, dot.y() - 4 - size.height()), size);
    if (label.right() > box.right)
        label.moveRight(dot.x() - 8);
    if (label.top() < box.top)
        label.moveTop(dot.y() + 5);
    // A box smaller than the label keeps its top-left corner.
    label.moveLeft(std::max(box.left, std::min(label.left(), box.right - label.width() + 1)));
    label.moveTop(std::max(box.top, std::min(label.top(), box.bottom - label.height() + 1)));
    return label;
}

int Row(const ReadoutCurve& curve, double value)
{
    return static_cast<int>(std::floor((value - curve.min) * (curve.box.top - curve.box.bottom) /
                                       (curve.max - curve.min) +
                                       curve.box.bottom + 0.5));
}

} // namespace

void ReadoutOverlay::AddMarks(std::vector<Mark>& marks, std::size_t i, const std::vector<std::string>& lines,
                              bool second) const
{
    const ChartReadings& readings = readout_->readings_;
    const QFontMetrics metrics(DesignFont());
    for (std::size_t c = 0; c < readings.curves.size() && c < lines.size(); ++c) {
        const ReadoutCurve& curve = readings.curves[c];
        const ReadoutAxis& axis = readings.axes[curve.axis];
        Mark mark;
        mark.second = second;
        const int x = Column(axis, curve.box, axis.positions[i]);
        mark.dot = QPoint(x, Row(curve, curve.values[i]));
        mark.line = QLine(x, curve.box.top, x, curve.box.bottom);
        if (c == 0 && !readings.band.isEmpty())
            mark.bandLine = QLine(x, readings.band.top(), x, readings.band.bottom());
        mark.text = QString::fromStdString(lines[c]);
        mark.label = LabelPlace(QSize(metrics.horizontalAdvance(mark.text) + 8, metrics.height() + 4), mark.dot,
                                curve.box);
        StackClearOf(mark.label, marks, curve.box);
        marks.push_back(mark);
    }
}

std::vector<ReadoutOverlay::Mark> ReadoutOverlay::Marks() const
{
    std::vector<Mark> marks;
    const ChartReadings& readings = readout_->readings_;
    if (readout_->second_)
        AddMarks(marks, *readout_->second_, readout_->secondLines_, true);
    if (!readout_->marker_)
        return marks;
    const std::size_t i = *readout_->marker_;
    const std::vector<std::string>& lines = readout_->lines_;
    const QFontMetrics metrics(DesignFont());
    AddMarks(marks, i, lines, false);
    // The difference at the top of the first box, between the two markers.
    if (readout_->second_ && !readout_->differenceLine_.empty() && !readings.curves.empty()) {
        const ReadoutCurve& curve = readings.curves.front();
        const ReadoutAxis& axis = readings.axes[curve.axis];
        Mark mark;
        mark.hasDot = false;
        mark.text = QString::fromStdString(readout_->differenceLine_);
        const int middle = (Column(axis, curve.box, axis.positions[i]) +
                            Column(axis, curve.box, axis.positions[*readout_->second_])) / 2;
        const QSize size(metrics.horizontalAdvance(mark.text) + 8, metrics.height() + 4);
        mark.label = LabelPlace(size, QPoint(middle - size.width() / 2 - 8, curve.box.top + size.height() + 6),
                                curve.box);
        StackClearOf(mark.label, marks, curve.box);
        marks.push_back(mark);
    }
    // The nearest measured point: its dot where it is drawn, its label clear of the curves'.
    if (const std::optional<std::size_t> j = NearestPoint(readings, i); j && lines.size() > readings.curves.size()) {
        const ReadoutCurve& curve = readings.curves.front();
        const ReadoutAxis& axis = readings.axes[curve.axis];
        Mark mark;
        const int x = Column(axis, curve.box, readings.points.positions[*j]);
        mark.dot = QPoint(x, Row(curve, readings.points.values[*j]));
        mark.line = QLine(x, mark.dot.y(), x, mark.dot.y());
        mark.text = QString::fromStdString(lines[readings.curves.size()]);
        mark.label = LabelPlace(QSize(metrics.horizontalAdvance(mark.text) + 8, metrics.height() + 4), mark.dot,
                                curve.box);
        StackClearOf(mark.label, marks, curve.box);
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
        if (mark.hasDot) {
            region += lineArea(mark.line);
            if (!mark.bandLine.isNull())
                region += lineArea(mark.bandLine);
            region += QRect(mark.dot - QPoint(6, 6), QSize(13, 13));
        }
        region += mark.label.adjusted(-1, -1, 1, 1);
    }
    // Designed pixels to the window's, one pixel more all round for the rounding.
    QRegion shown;
    for (const QRect& rect : region)
        shown += Form()->ToWindow(rect).adjusted(-1, -1, 1, 1);
    return shown.translated(-pos());
}

void ReadoutOverlay::Refresh()
{
    const QRegion now = RegionOf(Marks());
    update(shown_ + now);
    shown_ = now;
}

// Around every plot box: black, with a white rim outside it, so that it
// stands out at least 3:1 on the white panels and on navy or maroon alike.
// Drawn in whole device pixels, so it stays sharp at any screen ratio.
void ReadoutOverlay::PaintFocusMark(QPainter* painter) const
{
    const double screen = devicePixelRatioF(), ratio = screen * Form()->Zoom();
    const int weight = kit::LineWeightAt(ratio);
    auto device = [ratio](int logical) { return static_cast<int>(std::floor(logical * ratio + 0.5)); };
    painter->save();
    QTransform windowPixels; // the window's device pixels onto this widget
    windowPixels.translate(-pos().x(), -pos().y());
    windowPixels.scale(1 / screen, 1 / screen);
    painter->setWorldTransform(windowPixels);
    painter->setRenderHint(QPainter::Antialiasing, false);
    std::vector<QRect> framed;
    for (const ReadoutCurve& curve : readout_->readings_.curves) {
        const QRect box(QPoint(device(curve.box.left), device(curve.box.top)),
                        QPoint(device(curve.box.right), device(curve.box.bottom)));
        if (std::find(framed.begin(), framed.end(), box) != framed.end())
            continue;
        framed.push_back(box);
        // Two pixels clear of the box, so the curve's extremes stay in sight.
        const QRect mark = box.adjusted(-4 * weight, -4 * weight, 4 * weight, 4 * weight);
        kit::FillFrame(painter, mark.adjusted(-weight, -weight, weight, weight), weight, Qt::white);
        kit::FillFrame(painter, mark, 2 * weight, Qt::black);
    }
    painter->restore();
}

void ReadoutOverlay::RequestMenu()
{
    QWidget* form = parentWidget();
    const std::vector<Mark> marks = Marks();
    const std::vector<ReadoutCurve>& curves = readout_->readings_.curves;
    QPoint at = geometry().center();
    if (!marks.empty())
        at = marks.front().dot;
    else if (!curves.empty())
        at = QPoint(curves.front().box.left, curves.front().box.top);
    at = Form()->ToWindow(at);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, form->mapToGlobal(at));
    QCoreApplication::sendEvent(form, &request);
}

void ReadoutOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(-pos());
    painter.scale(Form()->Zoom(), Form()->Zoom()); // client coordinates, as the pass draws
    painter.setFont(DesignFont());
    // Lines as thick as the chart's own: whole device pixels at any screen ratio and zoom.
    const int weight = kit::LineWeightAt(devicePixelRatioF() * Form()->Zoom());
    auto linePen = [weight](const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
        QPen pen(colour, weight, style);
        pen.setCosmetic(true);
        return pen;
    };
    if (hasFocus())
        PaintFocusMark(&painter);
    // The second marker dashed and blue: apart from the first in grey and for colour-blind eyes.
    const QColor markerColour(200, 0, 0), secondColour(0, 60, 200);
    for (const Mark& mark : Marks()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (mark.hasDot) {
            const QColor colour = mark.second ? secondColour : markerColour;
            painter.setPen(linePen(colour, mark.second ? Qt::DashLine : Qt::SolidLine));
            painter.drawLine(mark.line);
            if (!mark.bandLine.isNull())
                painter.drawLine(mark.bandLine);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(QPen(Qt::white, 1));
            painter.setBrush(colour);
            if (mark.second)
                painter.drawRect(QRectF(mark.dot.x() - 3, mark.dot.y() - 3, 7, 7));
            else
                painter.drawEllipse(QPointF(mark.dot.x() + 0.5, mark.dot.y() + 0.5), 3.5, 3.5);
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
        painter.setPen(linePen(QColor(64, 64, 64)));
        painter.setBrush(QColor(255, 255, 225));
        painter.drawRect(mark.label.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(mark.label, Qt::AlignCenter, mark.text);
    }
}

namespace {

// The control the keyboard reaches last.
QWidget* LastInTabOrder(const kit::Form* form)
{
    const std::vector<kit::Control*>& chain = form->TabChain();
    return chain.empty() ? nullptr : chain.back()->Widget();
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

std::vector<QRect> ChartReadout::LabelAreas() const { return overlay_->LabelAreas(); }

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
    area = form_->ToWindow(area);
    if (overlay_->geometry() != area) {
        overlay_->setGeometry(area);
        overlay_->Forget();
    }
}

void ChartReadout::PassDone()
{
    Read();
    // Only a reader that asked holds a description that may now be stale;
    // passes nobody asked about, and the same description again, stay silent.
    if (description_) {
        const std::string before = std::move(*description_);
        description_.reset();
        if (Description() != before) {
            QAccessibleEvent event(overlay_, QAccessible::DescriptionChanged);
            Announce(&event);
        }
    }
    Show(marker_, Heard::Silently);
#ifdef __EMSCRIPTEN__
    // No screen reader asks the page's chart for its description: each pass
    // writes it there, taken afresh so that nothing here counts as asked.
    SayInPage(source_.description ? source_.description() : std::string());
#endif
}

const std::string& ChartReadout::Description() const
{
    if (!description_)
        description_ = source_.description ? source_.description() : std::string();
    return *description_;
}

void ChartReadout::FrameDrawn()
{
    if (!marker_ && !second_)
        return; // nothing shows the values: read them when a marker does
    Read();
    // Read on demand: an animation announcing itself 60 times a second would
    // drown whatever else a screen reader has to say.
    Show(marker_, Heard::Silently);
}

void ChartReadout::FrameStepped()
{
    if (!marker_ && !second_)
        return;
    const std::string before = Text();
    Read();
    Show(marker_, Heard::Silently);
    // The marker stayed on its sample: only its values changed, and they are what was asked for.
    if (Text() != before)
        AnnounceReading(overlay_, before, Text());
}

void ChartReadout::Show(std::optional<std::size_t> marker, Heard heard) { Show(marker, second_, heard); }

void ChartReadout::Show(std::optional<std::size_t> marker, std::optional<std::size_t> second, Heard heard)
{
    const std::size_t count = SampleCount();
    for (std::optional<std::size_t>* m : {&marker, &second}) {
        if (*m && count == 0)
            m->reset();
        else if (*m)
            **m = std::min(**m, count - 1);
    }
    const bool moved = marker != marker_ || second != second_;
    // Only what is announced needs the old reading; frames show silently.
    const std::string before = heard == Heard::Aloud ? Text() : std::string();
    marker_ = marker;
    second_ = second;
    lines_ = marker_ ? ReadoutLines(readings_, *marker_) : std::vector<std::string>();
    differenceLine_ = marker_ && second_ ? DifferenceLine(readings_, *second_, *marker_) : std::string();
    secondLines_.clear();
    if (second_) {
        // The curves' labels alone: the nearest measured point is read at the first marker.
        secondLines_ = ReadoutLines(readings_, *second_);
        secondLines_.resize(std::min(secondLines_.size(), readings_.curves.size()));
        if (!secondLines_.empty())
            secondLines_.front() = kit::Tr("ChartReadout", "δείκτης 2") + ": " + secondLines_.front();
    }
    if (moved || marker_ || second_)
        overlay_->Refresh();
    if (moved && heard == Heard::Aloud)
        AnnounceReading(overlay_, before, Text());
}

std::optional<std::size_t> ChartReadout::SampleAt(int x, int y) const
{
    for (const ReadoutCurve& curve : readings_.curves) {
        const bool inBand = &curve == &readings_.curves.front() && readings_.band.contains(x, y);
        if (!curve.box.Contains(x, y) && !inBand)
            continue;
        const ReadoutAxis& axis = readings_.axes[curve.axis];
        const int span = std::max(1, curve.box.right - curve.box.left);
        const double position = axis.min + (x - curve.box.left) * (axis.max - axis.min) / span;
        return NearestSample(axis.positions, position);
    }
    return std::nullopt;
}

void ChartReadout::PointAt(int x, int y)
{
    if (!marker_ && !second_)
        Read(); // frames drawn meanwhile were not read
    Show(SampleAt(x, y), Heard::Aloud);
}

void ChartReadout::PointSecondAt(int x, int y)
{
    if (!marker_ && !second_)
        Read();
    Show(marker_, SampleAt(x, y), Heard::Aloud);
}

void ChartReadout::DropSecond()
{
    if (marker_)
        Show(marker_, marker_, Heard::Aloud);
}

void ChartReadout::Clear() { Show(std::nullopt, std::nullopt, Heard::Aloud); }

void ChartReadout::MoveBy(int samples)
{
    if (!marker_) {
        Read();
        Show(samples < 0 ? SampleCount() - 1 : 0, Heard::Aloud);
        return;
    }
    const long long target = static_cast<long long>(*marker_) + samples;
    Show(static_cast<std::size_t>(std::max(0LL, target)), Heard::Aloud);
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
    Show(last ? SampleCount() - 1 : 0, Heard::Aloud);
}

void ChartReadout::Hide() { Show(std::nullopt, Heard::Aloud); }

std::string ChartReadout::Text() const
{
    std::string text;
    auto add = [&text](const std::string& line) { text += (text.empty() ? "" : kReadoutSeparator) + line; };
    for (const std::string& line : lines_)
        add(line);
    if (!differenceLine_.empty())
        add(differenceLine_);
    for (const std::string& line : secondLines_)
        add(line);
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
