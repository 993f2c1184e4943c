#pragma once
// The pieces every simulation's help page is made of (`<name>_help.cpp`):
// the same three headings, and blocks of text already in the chosen language.
#include <string>
#include <utility>

#include "platform/page_window.h"

namespace help {

inline kit::PageBlock Heading(std::string text) { return {kit::PageBlock::Kind::Heading, std::move(text)}; }
inline kit::PageBlock Text(std::string text) { return {kit::PageBlock::Kind::Text, std::move(text)}; }
inline kit::PageBlock Formula(std::string text) { return {kit::PageBlock::Kind::Formula, std::move(text)}; }
inline kit::PageBlock Item(std::string text) { return {kit::PageBlock::Kind::Item, std::move(text)}; }

// "Βοήθεια: <the window's title>".
std::string Title(const std::string& windowTitle);
std::string DrawnHeading();
std::string InputsHeading();
std::string TryHeading();

} // namespace help
