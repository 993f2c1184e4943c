/*
 * Picks the language from an ordered list, passing over tags LanguageOfCode does not know and
 * falling back to Greek.
 */
#include "app/language.h"

#include <QLocale>

kit::Language LanguageFor(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages)
        if (const std::optional<kit::Language> language = kit::LanguageOfCode(tag.toStdString()))
            return *language;
    return kit::Language::Greek;
}

kit::Language SystemLanguage() { return LanguageFor(QLocale::system().uiLanguages()); }
