#pragma once
// Which language Velorin speaks: chosen once at start-up, before any window
// or message exists.
#include <QStringList>

#include "platform/translation.h"

// The first of `uiLanguages` (most preferred first, as QLocale::uiLanguages()
// gives them) that Velorin has, otherwise Greek.
kit::Language LanguageFor(const QStringList& uiLanguages);

// LanguageFor the system's UI languages.
kit::Language SystemLanguage();
