#pragma once
// The language a person reads. The texts in the code are the Greek ones, the
// designed language; another language is a Qt translation (.qm) built into
// the program. Numbers are not the language's business: they follow the
// locale (kit::DecimalSeparator).
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "platform/translatable.h"

namespace kit {

enum class Language { Greek, English };

// Loads the texts of `language`: for Greek, Qt's own texts (dialogs, menus)
// in Greek; for English, the program's texts in English. Installed in the
// application object now if there is one, else when it is made. False if a
// translation could not be loaded; without the program's texts the language
// stays the one they are written in.
bool SetLanguage(Language language);
Language CurrentLanguage();

// The language an ISO 639 code names ("el", "en", "en-GB", "el_GR"), if Velorin has it.
std::optional<Language> LanguageOfCode(std::string_view code);
// The code of a language: "el", "en".
const char* LanguageCode(Language language);
// Every language's code, for a message: "el, en".
std::string LanguageCodes();

// `source` (the Greek text, as written in the code) in the chosen language.
// Works before and without an application object, so the command line's
// messages follow the language too.
std::string Tr(const char* context, const char* source);
QString QTr(const char* context, const char* source);

// A translated pattern with %1, %2, … replaced by `args` in order, in one pass
// (a replacement that contains "%2" is not read again).
std::string Fill(const std::string& pattern, std::initializer_list<std::string> args);

// Puts the translators of the chosen language into the application object;
// the application object calls it when it is made.
void InstallTranslators();

} // namespace kit
