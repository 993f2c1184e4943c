#include "platform/translation.h"

#include <cctype>
#include <memory>
#include <string>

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

// What each language loads, from the program's resources. A new language is
// a line here and a value of Language.
struct LanguageFiles {
    Language language;
    const char* code;
    const char* program; // the program's texts; none for the language they are written in
    const char* qt;      // Qt's own texts where Qt ships none; none where it does or needs none
};
constexpr LanguageFiles kLanguages[] = {
    {Language::Greek, "el", nullptr, "qt_el"},
    {Language::English, "en", "velorin_en", nullptr},
};

const LanguageFiles& FilesOf(Language language)
{
    for (const LanguageFiles& files : kLanguages)
        if (files.language == language)
            return files;
    return kLanguages[0];
}

std::unique_ptr<QTranslator> Load(const char* name)
{
    if (!name)
        return nullptr;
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
    const LanguageFiles& files = FilesOf(language);
    current.program = Load(files.program);
    current.qt = Load(files.qt);
    if (files.program && !current.program) {
        // Without its texts the program speaks the language they are written in.
        SetLanguage(kLanguages[0].language);
        return false;
    }
    current.language = language;
    InstallTranslators();
    return !files.qt || current.qt;
}

Language CurrentLanguage() { return Current().language; }

std::optional<Language> LanguageOfCode(std::string_view code)
{
    // The language part of a tag such as "en-GB" or "el_GR", in any case.
    std::string language(code.substr(0, code.find_first_of("-_")));
    for (char& c : language)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const LanguageFiles& files : kLanguages)
        if (language == files.code)
            return files.language;
    return std::nullopt;
}

const char* LanguageCode(Language language) { return FilesOf(language).code; }

std::string LanguageCodes()
{
    std::string codes;
    for (const LanguageFiles& files : kLanguages)
        codes += (codes.empty() ? "" : ", ") + std::string(files.code);
    return codes;
}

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
