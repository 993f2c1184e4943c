#include "readout/readout_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/hook.h"
#include "readout/readout_overlay.h"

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
    explicit ReadoutAccessible(ReadoutOverlay* overlay) : QAccessibleWidget(overlay, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override
    {
        const ChartReadout* readout = static_cast<ReadoutOverlay*>(widget())->Readout();
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(readout->Title());
        case QAccessible::Description:
            return QString::fromStdString(readout->Description());
        case QAccessible::Value:
            return QString::fromStdString(readout->Text());
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* ReadoutAccessibleFactory(const QString&, QObject* object)
{
    if (auto* overlay = dynamic_cast<ReadoutOverlay*>(object))
        return new ReadoutAccessible(overlay);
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
