#include "readout/readout_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/hook.h"

namespace {

AccessibleEventSink& EventSink()
{
    static AccessibleEventSink sink;
    return sink;
}

} // namespace

void Announce(QAccessibleEvent* event)
{
    if (EventSink())
        EventSink()(event);
    else
        QAccessible::updateAccessibility(event);
}

AccessibleEventSink SetAccessibleEventSink(AccessibleEventSink sink)
{
    return kit::ReplaceHook(EventSink(), std::move(sink), AccessibleEventSink());
}

namespace {

class ReadoutAccessible : public QAccessibleWidget {
public:
    ReadoutAccessible(QWidget* widget, const AccessibleChart* chart)
        : QAccessibleWidget(widget, QAccessible::Chart), chart_(chart)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(chart_->AccessibleTitle());
        case QAccessible::Description:
            return QString::fromStdString(chart_->AccessibleDescription());
        case QAccessible::Value:
            return QString::fromStdString(chart_->AccessibleValue());
        default:
            return QAccessibleWidget::text(t);
        }
    }

private:
    const AccessibleChart* chart_;
};

QAccessibleInterface* ReadoutAccessibleFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    auto* chart = dynamic_cast<AccessibleChart*>(object);
    if (widget && chart)
        return new ReadoutAccessible(widget, chart);
    return nullptr;
}

} // namespace

void InstallAccessibleFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(ReadoutAccessibleFactory);
        return true;
    }();
    (void)installed;
}
