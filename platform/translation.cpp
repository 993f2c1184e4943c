#include "platform/translation.h"

#include <memory>

#include <QCoreApplication>
#include <QTranslator>

namespace kit {

namespace {

struct Translations {
    Language language = Language::Greek;
    // The program's own texts, where the language is not the one in the code.
    std::unique_ptr<QTranslator> program;
    // Qt's texts (file dialog, message box, a field's menu), which Qt ships in English only.
    std::unique_ptr<QTranslator> qt;
};

Translations& Current()
{
    static Translations translations;
    return translations;
}

std::unique_ptr<QTranslator> Load(const char* name)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromLatin1(name), QStringLiteral(":/i18n")))
        return nullptr;
    return translator;
}

void Uninstall(const Translations& translations)
{
    if (!QCoreApplication::instance())
        return;
    if (translations.program)
        QCoreApplication::removeTranslator(translations.program.get());
    if (translations.qt)
        QCoreApplication::removeTranslator(translations.qt.get());
}

} // namespace

bool SetLanguage(Language language)
{
    Translations& current = Current();
    Uninstall(current);
    current = Translations{};
    current.language = language;
    bool loaded = true;
    if (language == Language::English) {
        current.program = Load("velorin_en");
        loaded = current.program != nullptr;
    } else {
        current.qt = Load("qt_el");
        loaded = current.qt != nullptr;
    }
    InstallTranslators();
    return loaded;
}

Language CurrentLanguage() { return Current().language; }

std::optional<Language> LanguageOfCode(std::string_view code)
{
    // The language part of a tag such as "en-GB" or "el_GR".
    const std::string_view language = code.substr(0, code.find_first_of("-_"));
    if (language == "el")
        return Language::Greek;
    if (language == "en")
        return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) { return language == Language::English ? "en" : "el"; }

QString QTr(const char* context, const char* source)
{
    if (const QTranslator* program = Current().program.get()) {
        const QString translated = program->translate(context, source);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

std::string Tr(const char* context, const char* source) { return QTr(context, source).toStdString(); }

std::string Fill(const std::string& pattern, std::initializer_list<std::string> args)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            text += *(args.begin() + index);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

void InstallTranslators()
{
    if (!QCoreApplication::instance())
        return;
    const Translations& current = Current();
    if (current.program)
        QCoreApplication::installTranslator(current.program.get());
    if (current.qt)
        QCoreApplication::installTranslator(current.qt.get());
}

} // namespace kit
