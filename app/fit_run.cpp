/*
 * Turns the options after `fit` into a FitCommand, then carries it out on the simulation's own
 * window, kept offscreen. ReadFitCommand refuses bad options before any window is made. RunFit
 * prepares the window, answers its requests for a file name and a screen distance through two
 * sinks, and has it load and fit the points. Failures arrive as text in the run's shared
 * `messages`, which is looked at after each step. The result is read from the window's
 * MeasuredPoints and printed by Text or Json, both fed by PrintedValues.
 */
#include "app/fit_run.h"

#include <algorithm>
#include <cmath>

#include <QCommandLineParser>
#include <QRegularExpression>

#include "app/export_run.h"
#include "app/simulations.h"
#include "app/system.h"
#include "export/chart_export.h"
#include "platform/kit.h"
#include "readout/curve_analysis.h"
#include "sims/common/simulation.h"

namespace {

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// A number for a script: '.' as the decimal point, every digit a double holds.
std::string JsonNumber(double value)
{
    // Seventeen significant digits read back as the same double, so 0.1 prints as
    // 0.10000000000000001. JSON has no infinity or NaN, hence null.
    return std::isfinite(value) ? QString::number(value, 'g', 17).toStdString() : "null";
}

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // A quote or backslash gets a backslash in front: a"b becomes a\"b.
        if (c == '"' || c == '\\')
            out += '\\';
        // Where char is signed, the bytes of UTF-8 Greek are negative; without the cast they would
        // count as control characters and turn into spaces. Real control characters do become
        // spaces, as JSON forbids them raw in a string.
        if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// What is printed: the fit inputs by their command-line names, then the peak,
// the background and the centre.
struct Printed {
    std::string name;
    double value;
    double uncertainty;
    // Kept at its given value rather than fitted; only a fit input can be held.
    bool held;
    // Brings its own leading space where one is wanted: " mm", but "°". Only Text prints it.
    std::string unit; // after the value, where it has one
};

std::string UnitName(measurements::LengthUnit unit)
{
    switch (unit) {
    case measurements::LengthUnit::Micrometre:
        return "µm";
    case measurements::LengthUnit::Millimetre:
        return "mm";
    case measurements::LengthUnit::Centimetre:
        return "cm";
    case measurements::LengthUnit::Metre:
        return "m";
    // No default label, so a compiler that checks enum switches can point here when a unit is
    // added.
    case measurements::LengthUnit::None:
        break;
    }
    return {};
}

// Needs points.fit to be set; RunFit checks that before printing. The JSON names stay fixed while
// the text ones are translated, so a script does not depend on the language.
std::vector<Printed> PrintedValues(const Simulation& window, const MeasuredPoints& points, bool json)
{
    const measurements::FitResult& fit = *points.fit;
    std::vector<Printed> printed;
    const std::vector<std::string> inputs = window.FitInputs();
    for (std::size_t k = 0; k < inputs.size(); ++k)
        printed.push_back({inputs[k], fit.values[k], fit.uncertainties[k], !fit.free[k], {}});
    // The fit's values hold the window's inputs first, then peak, background and centre: with two
    // inputs these three are at 2, 3 and 4.
    const std::size_t n = inputs.size();
    const bool position = points.placement == measurements::Placement::Position;
    printed.push_back({json ? "peak" : kit::Tr("FitCommand", "μέγιστη ένταση"), fit.values[n], fit.uncertainties[n],
                       false, {}});
    printed.push_back({json ? "background" : kit::Tr("FitCommand", "υπόβαθρο"), fit.values[n + 1],
                       fit.uncertainties[n + 1], false, {}});
    printed.push_back({json ? (position ? "centre_position" : "centre_deg")
                            : (position ? kit::Tr("FitCommand", "κέντρο (θέση)") : kit::Tr("FitCommand", "κέντρο (γωνία)")),
                       fit.values[n + 2], fit.uncertainties[n + 2], false,
                       position ? " " + UnitName(points.positionUnit) : "°"});
    return printed;
}

std::string Text(const Simulation& window, const MeasuredPoints& points)
{
    const measurements::FitResult& fit = *points.fit;
    std::string text;
    for (const Printed& p : PrintedValues(window, points, false))
        text += p.name + " = " + ValueWithUncertainty(p.value, p.uncertainty, p.held) + p.unit + "\n";
    text += kit::Fill(kit::Tr("FitCommand", "χ²ᵣ = %1, R² = %2, %3 σημεία\n"),
                      {ReadoutValue(fit.reducedChiSquare), kit::FormatFloat(fit.rSquared, kit::NumberFormat::Fixed, 15, 4),
                       std::to_string(fit.pointsUsed)});
    return text;
}

// Built by hand, with the parameters as one object keyed by name. Unlike Text, it also reports the
// lines of the file that were ignored.
std::string Json(const Simulation& window, const MeasuredPoints& points)
{
    const measurements::FitResult& fit = *points.fit;
    std::string json = "{\"window\": " + JsonString(std::string(window.Name())) +
                       ", \"file\": " + JsonString(points.fileName.toStdString()) + ", \"parameters\": {";
    bool first = true;
    for (const Printed& p : PrintedValues(window, points, true)) {
        json += std::string(first ? "" : ", ") + JsonString(p.name) + ": {\"value\": " + JsonNumber(p.value) +
                ", \"uncertainty\": " + JsonNumber(p.uncertainty) + ", \"held\": " + (p.held ? "true" : "false") +
                "}";
        first = false;
    }
    json += "}, \"reduced_chi_square\": " + JsonNumber(fit.reducedChiSquare) +
            ", \"r_squared\": " + JsonNumber(fit.rSquared) + ", \"points\": " + std::to_string(fit.pointsUsed) +
            ", \"ignored_lines\": " + std::to_string(points.table.ignoredLines) + "}\n";
    return json;
}

} // namespace

std::optional<ScreenDistance> ParseScreenDistance(const QString& text)
{
    // Filters characters and splits off the unit: "100 cm" gives "100" and "cm". Something like
    // "1e" still matches, so judging the number is left to ParseNumber.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9.eE+-]+)\\s*(mm|cm|m)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double value = ParseNumber("--screen-distance", match.captured(1));
    // Written as a negation so that NaN is turned down along with zero and negatives.
    if (!(value > 0))
        return std::nullopt;
    const QString unit = match.captured(2);
    return ScreenDistance{value, unit == QLatin1String("mm")   ? measurements::LengthUnit::Millimetre
                                 : unit == QLatin1String("cm") ? measurements::LengthUnit::Centimetre
                                                               : measurements::LengthUnit::Metre};
}

FitCommand ReadFitCommand(const QCommandLineParser& parser, const QStringList& positional)
{
    FitCommand command;
    command.window = ReadRequest(parser, positional);
    const Simulation& window = *command.window.window;
    const std::vector<std::string> inputs = window.FitInputs();
    // A window without fit inputs cannot be fitted; the refusal lists those that can.
    if (inputs.empty()) {
        std::vector<std::string> takers;
        for (const Simulation* simulation : Simulations())
            if (!simulation->FitInputs().empty())
                takers.emplace_back(simulation->Name());
        Refuse(kit::Fill(kit::Tr("CommandLine", "fit: το παράθυρο %1 δεν παίρνει μετρήσεις (%2)"),
                         {std::string(window.Name()), Joined(takers)}));
    }
    command.data = parser.value(QStringLiteral("data"));
    if (command.data.isEmpty())
        Refuse(kit::Tr("CommandLine", "fit: λείπει το αρχείο των μετρήσεων (--data ΑΡΧΕΙΟ)"));
    if (parser.isSet(QStringLiteral("screen-distance"))) {
        const QString text = parser.value(QStringLiteral("screen-distance"));
        command.distance = ParseScreenDistance(text);
        if (!command.distance)
            Refuse(kit::Fill(kit::Tr("CommandLine",
                                     "--screen-distance: αναμένεται αριθμός μεγαλύτερος από 0 με μονάδα mm, cm ή m, "
                                     "δόθηκε «%1»"),
                             {text.toStdString()}));
    }
    // Without --free every input is fitted; with it, only the named ones. For inputs a and b, no
    // option gives {true, true} and `--free b` gives {false, true}. Repeated options and comma
    // lists add up.
    command.free.assign(inputs.size(), !parser.isSet(QStringLiteral("free")));
    for (const QString& list : parser.values(QStringLiteral("free")))
        for (const QString& name : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto at = std::find(inputs.begin(), inputs.end(), name.trimmed().toStdString());
            // Refuse must not return here, or the line after it would index past the end.
            if (at == inputs.end())
                Refuse(kit::Fill(kit::Tr("CommandLine", "--free: το παράθυρο %1 προσαρμόζει μόνο %2, όχι «%3»"),
                                 {std::string(window.Name()), Joined(inputs), name.toStdString()}));
            command.free[static_cast<std::size_t>(at - inputs.begin())] = true;
        }
    const QString format = parser.value(QStringLiteral("format"));
    if (!format.isEmpty() && format != QLatin1String("text") && format != QLatin1String("json"))
        Refuse(kit::Fill(kit::Tr("CommandLine", "--format: «%1» δεν είναι ένα από text, json"), {format.toStdString()}));
    command.json = format == QLatin1String("json");
    return command;
}

// Returns kExitUsage when the request or its data is refused, kExitWriteFailed when the fit gives
// no result or the export cannot be written, otherwise 0.
int RunFit(const FitCommand& command)
{
    // Declared first so that it outlives the window's use below; `messages` refers into it.
    OffscreenRun run(command.window.scale);
    std::vector<std::string>& messages = run.messages;
    kit::Form* form = nullptr;
    ChartExport* chart = PrepareWindow(command.window, form, messages);
    // `chart` may be null when there is a message, so this return also guards its use at the end.
    if (!messages.empty()) {
        WriteText(stderr, "velorin: " + messages.front() + "\n");
        return kExitUsage;
    }
    const Simulation& window = *command.window.window;
    bool distanceAsked = false;
    const OpenNameSink files = SetOpenNameSink([&command](const QString&) { return command.data; });
    // Notes that the window asked, which later tells a missing distance from other reasons for
    // nothing being loaded.
    const ScreenDistanceSink distances = SetScreenDistanceSink([&command, &distanceAsked] {
        distanceAsked = true;
        return command.distance;
    });
    kit::RunGuarded(form, kit::HandlerKind::Input, [&window] { window.LoadMeasurements(); });
    std::optional<std::string> refusal;
    // The window's own message comes before the hint about the distance.
    if (!messages.empty())
        refusal = messages.front();
    else if (!window.Measured()->Loaded() && distanceAsked)
        refusal = kit::Tr("CommandLine",
                          "fit: οι μετρήσεις δίνουν θέσεις πάνω στην οθόνη· δώστε και την απόσταση σχισμής-οθόνης "
                          "(--screen-distance, π.χ. 1000mm)");
    if (!refusal)
        kit::RunGuarded(form, kit::HandlerKind::Input, [&window, &command] { window.FitMeasurements(command.free); });
    // The sinks refer to `command` and a local flag, so the earlier ones go back before any return
    // below.
    SetOpenNameSink(files);
    SetScreenDistanceSink(distances);
    if (refusal) {
        WriteText(stderr, "velorin: " + *refusal + "\n");
        return kExitUsage;
    }
    // A fit that did not converge, or that the points cannot decide, gives no result.
    if (!messages.empty() || !window.Measured()->fit) {
        WriteText(stderr, "velorin: " + (messages.empty() ? std::string() : messages.front()) + "\n");
        return kExitWriteFailed;
    }
    // Printed before the export is written, so the numbers are out even if that fails.
    WriteText(stdout, command.json ? Json(window, *window.Measured()) : Text(window, *window.Measured()));
    if (command.window.output.isEmpty())
        return 0;
    // WriteTo reports trouble either as returned text or as a kit::Error; both end up here, and
    // empty means success.
    std::string failure;
    try {
        failure = chart->WriteTo(command.window.output);
    } catch (const kit::Error& e) {
        failure = kit::ExceptionDisplayText(e.Message());
    }
    if (!failure.empty()) {
        WriteText(stderr, "velorin: " + failure + "\n");
        return kExitWriteFailed;
    }
    return 0;
}
