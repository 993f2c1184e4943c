#pragma once
// The readout's own widget, shared with its accessible object; windows reach
// it only through ChartReadout::Widget().
#include <functional>
#include <vector>

#include <QKeyEvent>
#include <QLine>
#include <QMouseEvent>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "platform/guard.h"
#include "readout/chart_readout.h"

// The widget over the chart: takes the pointer and the keys and paints the
// marker after the form has presented its surface.
class ReadoutOverlay : public QWidget {
public:
    ReadoutOverlay(ChartReadout* readout, QWidget* parent) : QWidget(parent), readout_(readout)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    ChartReadout* Readout() const { return readout_; }

    // Repaints where the marker was and where it is now, nothing else.
    void Refresh();
    // The whole overlay moved or resized: Qt repaints all of it.
    void Forget() { shown_ = QRegion(); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint client = mapToParent(event->position().toPoint());
        Run([&] { readout_->PointAt(client.x(), client.y()); });
    }
    void leaveEvent(QEvent*) override
    {
        Run([&] { readout_->Hide(); });
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int direction = event->key() == Qt::Key_Left ? -1 : 1;
            Run([&] { shift ? readout_->MoveByHundredth(direction) : readout_->MoveBy(direction); });
            break;
        }
        case Qt::Key_Home:
            Run([&] { readout_->MoveToEnd(false); });
            break;
        case Qt::Key_End:
            Run([&] { readout_->MoveToEnd(true); });
            break;
        case Qt::Key_Escape:
            if (!readout_->Marker()) {
                event->ignore();
                return;
            }
            Run([&] { readout_->Hide(); });
            break;
        default:
            event->ignore();
            return;
        }
        event->accept();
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
    void Run(const std::function<void()>& handler) { kit::RunGuarded(readout_->form_, kit::HandlerKind::Input, handler); }

    // What the marker draws for one curve, in client coordinates.
    struct Mark {
        QLine line;     // across the plot box
        QLine bandLine; // across the band, for the first curve
        QPoint dot;     // on the curve
        QRect label;
        QString text;
    };
    std::vector<Mark> Marks() const;
    QRegion RegionOf(const std::vector<Mark>& marks) const; // in overlay coordinates

    ChartReadout* readout_;
    QRegion shown_; // where the marker was last painted
};
