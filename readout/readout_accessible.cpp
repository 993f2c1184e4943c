/*
 * Presents a chart widget to assistive technology and reports when its reading changes. Qt asks
 * the installed factory for an accessible object, and ReadoutAccessible answers by querying the
 * widget's AccessibleChart side on each call, so it holds no copy that could go stale. Changes
 * travel the other way: AnnounceReading builds one text event and Announce delivers it. The event
 * sink is the only replaceable state, shared by all charts.
 */
#include "readout/readout_accessible.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/hook.h"
#include "platform/page_live_region.h"

namespace {

AccessibleEventSink& EventSink()
{
    // Created on first use, so it exists even if a sink is set during static initialisation.
    static AccessibleEventSink sink;
    return sink;
}

} // namespace

void Announce(QAccessibleEvent* event)
{
#ifdef __EMSCRIPTEN__
    // The reading as it now reads; the description goes to the page after every pass.
    if (event->type() == QAccessible::TextInserted)
        SayInPage(static_cast<QAccessibleTextInsertEvent*>(event)->textInserted().toStdString());
    else if (event->type() == QAccessible::TextUpdated)
        SayInPage(static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted().toStdString());
#endif
    // The event belongs to the caller, and AnnounceReading keeps its events on the stack, so a
    // sink must copy what it wants to keep.
    if (EventSink())
        EventSink()(event);
    else
        QAccessible::updateAccessibility(event);
}

AccessibleEventSink SetAccessibleEventSink(AccessibleEventSink sink)
{
    return kit::ReplaceHook(EventSink(), std::move(sink), AccessibleEventSink());
}

// The texts are not compared, so call this only when the reading has changed. An empty `before`
// makes an insertion and an empty `after` a removal; otherwise the whole text is replaced from
// offset 0.
void AnnounceReading(QWidget* chart, const std::string& before, const std::string& after)
{
    const QString removed = QString::fromStdString(before);
    const QString inserted = QString::fromStdString(after);
    // Qt's AT-SPI bridge turns these into text-changed signals; a chart has
    // no value interface, so a ValueChanged event would only be dropped.
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(chart, 0, inserted);
        Announce(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(chart, 0, removed);
        Announce(&event);
    } else {
        QAccessibleTextUpdateEvent event(chart, 0, removed, inserted);
        Announce(&event);
    }
}

namespace {

// The reading is read-only text with neither caret nor selection: what a
// screen reader speaks when the chart has the focus or its text changes.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadoutAccessible(QWidget* widget, const AccessibleChart* chart)
        : QAccessibleWidget(widget, QAccessible::Chart), chart_(chart)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the conversion to void*: the text interface is the second base
        // and may lie at another address than the object itself.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(chart_->AccessibleTitle());
        case QAccessible::Description:
            return QString::fromStdString(chart_->AccessibleDescription());
        case QAccessible::Value:
            return Reading();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    // QAccessibleTextInterface
    QString text(int startOffset, int endOffset) const override
    {
        const QString reading = Reading();
        // The start is clamped first so that it can serve as the lower bound for the end. With ten
        // characters, (4, 99) gives the last six and (6, 2) gives an empty text.
        const int start = std::clamp(startOffset, 0, static_cast<int>(reading.size()));
        const int end = std::clamp(endOffset, start, static_cast<int>(reading.size()));
        return reading.mid(start, end - start);
    }
    // Counts UTF-16 units, the same measure as the offsets above, not the bytes of the UTF-8
    // reading: "θ" is one here but two bytes there.
    int characterCount() const override { return static_cast<int>(Reading().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as one stretch without attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString Reading() const { return QString::fromStdString(chart_->AccessibleReading()); }

    // Not owned: the factory passes the same object as widget and as chart.
    const AccessibleChart* chart_;
};

QAccessibleInterface* ReadoutAccessibleFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // AccessibleChart is not a QObject, so qobject_cast cannot find it; dynamic_cast crosses from
    // one base to the other.
    auto* chart = dynamic_cast<AccessibleChart*>(object);
    if (widget && chart)
        return new ReadoutAccessible(widget, chart);
    // A null result lets Qt go on to its other factories for ordinary widgets.
    return nullptr;
}

} // namespace

void InstallAccessibleFactoryOnce()
{
    // The initialiser of a local static runs once, so later calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(ReadoutAccessibleFactory);
        return true;
    }();
    (void)installed;
}
