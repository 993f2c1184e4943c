#pragma once
// A page of text in its own window beside the window it is about: help and
// «Σχετικά». Never modal: the window it explains takes input while it is open.
#include <string>
#include <vector>

#include <QString>

class QTextBrowser;
class QWidget;

namespace kit {

struct PageBlock {
    enum class Kind { Heading, Text, Formula, Item };
    Kind kind = Kind::Text;
    std::string text; // plain text, in the chosen language
};

struct Page {
    std::string title;
    std::vector<PageBlock> blocks;
};

// The page as HTML, every text escaped; neighbouring items form one list.
QString PageHtml(const Page& page);

// Shows `page` in a top-level window of `owner`'s, named `key`: a second call
// with the same key shows the same window again (with the page's texts as
// they read now) rather than another. The text takes the keyboard; Escape
// closes the window, and so does the owner's closing. Returns the page window.
QWidget* ShowPage(QWidget* owner, const QString& key, const Page& page);
// The page window `key` of `owner`, open or closed; null until first shown.
QWidget* PageWindow(const QWidget* owner, const QString& key);
// Its text.
QTextBrowser* PageText(const QWidget* pageWindow);

} // namespace kit
