/*
 * Shows a page of text as HTML in a separate, non-modal window that belongs to another window.
 * ShowPage looks for an existing page window among the owner's direct children by object name,
 * creates one if there is none, then refills, raises and focuses it. Closing only hides the
 * widget, since nothing asks Qt to delete it on close, so the next call with the same key finds it
 * again. The owner frees it through Qt's parent-child ownership.
 */
#include "platform/page_window.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/accessible_role.h"
#include "platform/guard.h"

namespace kit {

namespace {

constexpr int kPageWidth = 560, kPageHeight = 520, kMargin = 12;

class PageWindowWidget : public QWidget {
public:
    explicit PageWindowWidget(QWidget* owner) : QWidget(owner, Qt::Window)
    {
        // A window of its own: the owner stays usable, and it closes with its owner.
        setWindowModality(Qt::NonModal);
        SetAccessibleRole(this, QAccessible::Window); // a window to a screen reader, as every form is
        text_ = new QTextBrowser(this);
        text_->setOpenLinks(false); // no network, nothing to follow
        // The second flag adds a text cursor, so a passage can be selected without a mouse.
        text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        text_->document()->setDocumentMargin(kMargin);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text_);
        setFocusProxy(text_);
        resize(kPageWidth, kPageHeight);
        // A page about a window goes when the window does: none is left behind about nothing.
        owner->installEventFilter(this);
    }

    QTextBrowser* Text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Not a minimised owner's (spontaneous) hiding: only a close or hide the program asked for.
        if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
            RunGuarded(nullptr, HandlerKind::Close, [this] { close(); });
        // False lets the owner still handle the event; true would swallow it.
        return false;
    }

    // The text holds the focus, so a key arrives here only when the text leaves it unaccepted.
    // Escape with a modifier goes to the base class and does not close the window.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            RunGuarded(nullptr, HandlerKind::Input, [this] { close(); });
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    QTextBrowser* text_;
};

} // namespace

QString PageHtml(const Page& page)
{
    QString html = QStringLiteral("<h2>") + QString::fromStdString(page.title).toHtmlEscaped() + QStringLiteral("</h2>");
    // Tracks whether a list is open, so tags are written only where a run of items starts or ends:
    // Text, Item, Item, Text gives one p, a ul holding two li, then a p.
    bool inList = false;
    for (const PageBlock& block : page.blocks) {
        const QString text = QString::fromStdString(block.text).toHtmlEscaped();
        const bool item = block.kind == PageBlock::Kind::Item;
        if (item && !inList)
            html += QStringLiteral("<ul>");
        if (!item && inList)
            html += QStringLiteral("</ul>");
        inList = item;
        switch (block.kind) {
        case PageBlock::Kind::Heading:
            html += QStringLiteral("<h3>") + text + QStringLiteral("</h3>");
            break;
        case PageBlock::Kind::Text:
            html += QStringLiteral("<p>") + text + QStringLiteral("</p>");
            break;
        case PageBlock::Kind::Formula:
            html += QStringLiteral("<p style=\"margin-left:24px\"><b>") + text + QStringLiteral("</b></p>");
            break;
        case PageBlock::Kind::Item:
            html += QStringLiteral("<li>") + text + QStringLiteral("</li>");
            break;
        }
    }
    // A page whose last block is an item leaves the loop with its list still open.
    if (inList)
        html += QStringLiteral("</ul>");
    return html;
}

QWidget* PageWindow(const QWidget* owner, const QString& key)
{
    if (!owner)
        return nullptr;
    // Another child may carry the same object name, so the type is checked as well.
    for (QWidget* child : owner->findChildren<QWidget*>(key, Qt::FindDirectChildrenOnly))
        if (dynamic_cast<PageWindowWidget*>(child))
            return child;
    return nullptr;
}

QTextBrowser* PageText(const QWidget* pageWindow)
{
    // A null pointer or any other kind of widget fails the cast and gives null.
    const auto* page = dynamic_cast<const PageWindowWidget*>(pageWindow);
    return page ? page->Text() : nullptr;
}

QWidget* ShowPage(QWidget* owner, const QString& key, const Page& page)
{
    // The static cast holds because PageWindow returns only widgets that passed its dynamic_cast,
    // or null.
    auto* window = static_cast<PageWindowWidget*>(PageWindow(owner, key));
    if (!window) {
        window = new PageWindowWidget(owner);
        window->setObjectName(key);
    }
    const QString title = QString::fromStdString(page.title);
    window->setWindowTitle(title);
    // A screen reader names the text by the page's title.
    window->Text()->setAccessibleName(title);
    window->Text()->setHtml(PageHtml(page));
    window->show();
    window->raise();
    window->activateWindow();
    window->Text()->setFocus(Qt::OtherFocusReason);
    return window;
}

} // namespace kit
