/*
 * Turns the program's arguments into an exit code, or into nothing when the windows should open.
 * The arguments are parsed first, then the language is set, and only then is anything printed or
 * refused, so that messages come out in the chosen language. Help and version are answered next;
 * after them the first positional argument picks fit or export, whose reader checks the options
 * before its runner starts. Refusals travel as exceptions from any depth to the handlers at the
 * end, which write one line to stderr and choose the exit code.
 */
#include "app/command_line.h"

#include <exception>
#include <optional>
#include <string>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "app/about.h"
#include "app/command_help.h"
#include "app/export_request.h"
#include "app/export_run.h"
#include "app/fit_run.h"
#include "app/language.h"
#include "app/system.h"
#include "platform/kit.h"

// The text is looked up in the language current at the call, so call it after RunCommandLine has
// set one. It has no newline at its end.
std::string NoDisplayMessage()
{
    return kit::Tr("CommandLine",
                   "velorin: χρειάζεται γραφικό περιβάλλον (δεν βρέθηκε οθόνη)· εικόνες και δεδομένα χωρίς οθόνη "
                   "βγαίνουν με «velorin export» (δείτε velorin --help).");
}

std::optional<int> RunCommandLine(int argc, char** argv)
{
    // The parser skips the first element as the program's name, so the list has to begin with it.
    const QStringList arguments = ProgramArguments(argc, argv);

    QCommandLineParser parser;
    // With this mode -scale means --scale instead of a run of one-letter options. It also makes
    // -oFILE an unknown option; the file goes in the next argument or after '='.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("language"), QStringLiteral("el|en"));
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("export"));
    // A value name, the third string, is what makes an option take a value. The descriptions would
    // appear only in Qt's own help, and HelpText is printed instead.
    parser.addOptions({
        {QStringLiteral("set"), QStringLiteral("input"), QStringLiteral("NAME=VALUE")},
        {QStringLiteral("size"), QStringLiteral("client size"), QStringLiteral("WxH")},
        {QStringLiteral("scale"), QStringLiteral("device pixel ratio"), QStringLiteral("N")},
        {QStringLiteral("time"), QStringLiteral("simulation time"), QStringLiteral("T")},
        {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("file"), QStringLiteral("FILE")},
        {QStringLiteral("keep"), QStringLiteral("kept curve"), QStringLiteral("NAME=VALUE[,NAME=VALUE...]")},
        {QStringLiteral("data"), QStringLiteral("measured points"), QStringLiteral("FILE")},
        {QStringLiteral("screen-distance"), QStringLiteral("slit-screen distance"), QStringLiteral("L")},
        {QStringLiteral("free"), QStringLiteral("fitted inputs"), QStringLiteral("NAME[,NAME...]")},
        {QStringLiteral("format"), QStringLiteral("result format"), QStringLiteral("text|json")},
        language,
    });

    // parse() reports failure by its result, where process() would print and exit by itself.
    const bool parsed = parser.parse(arguments);
    // The language comes first, so that even a refusal of the rest is said in it.
    std::optional<kit::Language> chosen;
    if (parser.isSet(language))
        chosen = kit::LanguageOfCode(parser.value(language).toStdString());
    // An unknown code leaves chosen empty, so the refusal of that code below is worded in the
    // system's language.
    kit::SetLanguage(chosen.value_or(SystemLanguage()));

    try {
        if (!parsed) {
            const QStringList unknown = parser.unknownOptionNames();
            if (!unknown.isEmpty())
                Refuse(kit::Fill(kit::Tr("CommandLine", "άγνωστη επιλογή «%1» (δείτε velorin --help)"),
                                 {unknown.front().toStdString()}));
            // Qt words the rest itself, in the language of the translators an
            // application object holds.
            int coreArgc = 1;
            // The application keeps a reference to its argc, so coreArgc is a variable declared
            // before it and outlives it.
            QCoreApplication core(coreArgc, argv);
            kit::InstallTranslators();
            // The first parse worded its error before any translator was installed; parsing again
            // words it anew.
            parser.parse(arguments);
            Refuse(parser.errorText().toStdString());
        }
        if (parser.isSet(language) && !chosen)
            Refuse(kit::Fill(kit::Tr("CommandLine", "--language: άγνωστη γλώσσα «%1» (%2)"),
                             {parser.value(language).toStdString(), kit::LanguageCodes()}));
        // This comes before the positional arguments are looked at, so "velorin export --help"
        // prints the help although the window is missing.
        if (parser.isSet(help)) {
            WriteText(stdout, HelpText());
            return 0;
        }
        if (parser.isSet(version)) {
            WriteText(stdout, "velorin " + VelorinVersion() + "\n");
            return 0;
        }
        const QStringList positional = parser.positionalArguments();
        if (positional.isEmpty()) {
            // Nothing but the language: the windows open.
            if (parser.optionNames().size() == parser.values(language).size())
                return std::nullopt;
            Refuse(kit::Tr("CommandLine", "λείπει η εντολή (δείτε velorin --help)"));
        }
        if (positional.front() == QLatin1String("fit"))
            return RunFit(ReadFitCommand(parser, positional));
        if (positional.front() != QLatin1String("export"))
            Refuse(kit::Fill(kit::Tr("CommandLine", "άγνωστη εντολή «%1» (δείτε velorin --help)"),
                             {positional.front().toStdString()}));
        // What only fit takes.
        for (const char* option : {"data", "screen-distance", "free", "format"})
            if (parser.isSet(QString::fromLatin1(option)))
                Refuse(kit::Fill(kit::Tr("CommandLine", "export: η επιλογή --%1 είναι μόνο για το velorin fit"),
                                 {option}));
        return RunExport(ReadRequest(parser, positional));
    } catch (const UsageError& error) {
        // UsageError does not derive from std::exception, so it needs a handler of its own. It can
        // also come from a run already started: --size is held against the window's minimum only
        // once the window exists.
        WriteText(stderr, "velorin: " + error.message + "\n");
        return kExitUsage;
    } catch (const std::exception& error) {
        WriteText(stderr, "velorin: " + std::string(error.what()) + "\n");
        return kExitWriteFailed;
    }
}
