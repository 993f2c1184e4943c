#pragma once
// The browser page's live region: Qt has no accessibility bridge there, so
// what a message box or the chart would tell a screen reader is also written
// into an element of the page that screen readers read out. Elsewhere it
// does nothing.
#include <string>

#ifdef __EMSCRIPTEN__
void SayInPage(const std::string& text);
#else
inline void SayInPage(const std::string&) {}
#endif
