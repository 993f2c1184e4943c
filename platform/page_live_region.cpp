// Compiled for the browser build only.
#include "platform/page_live_region.h"

#include <emscripten/val.h>

void SayInPage(const std::string& text)
{
    using emscripten::val;
    // The page (packaging/web/index.html) holds the region; another page may not.
    val region = val::global("document").call<val>("getElementById", std::string("velorin-live"));
    if (region.isNull() || region.isUndefined())
        return;
    region.set("textContent", val(text));
}
