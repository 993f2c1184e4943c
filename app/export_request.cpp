/*
 * Reads and checks the arguments of a command that works on one window, before that window is
 * made. The window is found first, because its own list of inputs decides which names and values
 * --set and --keep may give and whether --time applies. Each value is split at its '=', matched to
 * an input and checked by that input's kind; the result collects in one request that the runner
 * later enters into the window. The first thing found wrong throws, so a returned request has
 * passed every check here, though the window's least size is still to be tested.
 */
#include "app/export_request.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <QCommandLineParser>
#include <QRegularExpression>

#include "export/export_formats.h"
#include "platform/float_chars.h"
#include "platform/kit.h"
#include "app/simulations.h"
#include "sims/common/kept_curves.h"
#include "sims/common/simulation.h"

// It never returns, so callers go on as if their check held, for example using a pointer just
// tested for null.
void Refuse(const std::string& message) { throw UsageError{message}; }

namespace {

constexpr int kMaxScale = 4;
// Compared with the size times the scale: 2048 at scale 4 is 8192 and passes, 2049 gives 8196 and
// is refused.
constexpr int kMaxDevicePixels = 8192; // per side: keeps a picture's memory bounded
// Limits how many steps the runner advances the simulation to reach the frame asked for.
constexpr long long kMaxTicks = 100000;

} // namespace

double ParseNumber(const std::string& what, const QString& text)
{
    const std::string s = text.trimmed().toStdString();
    double value = 0;
    const auto [end, error] = kit::FloatFromChars(s.data(), s.data() + s.size(), value);
    // Reading stops at the first character that is not part of the number, so "5mm" ends early and
    // is not whole. The test for empty is needed because an empty text also ends where it begins.
    const bool whole = !s.empty() && end == s.data() + s.size();
    if (whole && error == std::errc::result_out_of_range) {
        // Read again with the wider type only to say which way it is out of range.
        long double wide = 0;
        kit::FloatFromChars(s.data(), s.data() + s.size(), wide);
        Refuse(kit::Fill(std::fabs(wide) >= 1 ? kit::Tr("CommandLine", "%1: «%2» είναι πολύ μεγάλος αριθμός")
                                              : kit::Tr("CommandLine", "%1: «%2» είναι πολύ κοντά στο 0"),
                         {what, text.toStdString()}));
    }
    // isfinite turns away "inf" and "nan", which from_chars style readers accept as numbers.
    if (!whole || error != std::errc() || !std::isfinite(value))
        Refuse(kit::Fill(kit::Tr("CommandLine", "%1: «%2» δεν είναι αριθμός"), {what, text.toStdString()}));
    return value;
}

namespace {

int ParseWholeNumber(const std::string& what, const QString& text, int min, int max)
{
    const double value = ParseNumber(what, text);
    // The text was read as a double, so "3e2" counts as 300 and "2.5" is refused. Testing the
    // range here also keeps the cast below within int.
    if (value != std::floor(value) || value < min || value > max)
        Refuse(kit::Fill(kit::Tr("CommandLine", "%1: πρέπει να είναι ακέραιος από %2 έως %3"),
                         {what, std::to_string(min), std::to_string(max)}));
    return static_cast<int>(value);
}

std::string Names(const QStringList& names) { return names.join(QStringLiteral(", ")).toStdString(); }

// The names of a window's inputs, of all or only those a kept curve has its own of.
QStringList InputNames(const Simulation& window, bool keptOnly)
{
    QStringList names;
    for (const NamedInput& input : window.Inputs())
        if (input.kept || !keptOnly)
            names << QString::fromStdString(input.name);
    return names;
}

// Checks a value as its input takes it: a number, a whole number in its
// range, or one of its choices.
void CheckValue(const NamedInput& kind, GivenInput& input)
{
    // The numeric kinds store the parsed number in the input, and EditText later enters a whole
    // number from it. A choice leaves number at 0 and must equal one of the listed texts exactly,
    // with no trimming and the same case.
    switch (kind.kind) {
    case InputKind::Choice:
        if (std::find(kind.choices.begin(), kind.choices.end(), input.value.toStdString()) == kind.choices.end()) {
            std::string choices;
            for (const std::string& choice : kind.choices)
                choices += (choices.empty() ? "" : ", ") + choice;
            Refuse(kit::Fill(kit::Tr("CommandLine", "%1: «%2» δεν είναι ένα από %3"),
                             {kind.name, input.value.toStdString(), choices}));
        }
        break;
    case InputKind::WholeNumber:
        input.number = ParseWholeNumber(kind.name, input.value, kind.least, kind.most);
        break;
    case InputKind::Number:
        input.number = ParseNumber(kind.name, input.value);
        break;
    }
}

} // namespace

ExportRequest ReadRequest(const QCommandLineParser& parser, const QStringList& positional)
{
    ExportRequest request;
    // Put into messages shared by the commands, and tested at the end, where only export demands
    // an output file.
    const std::string command = positional.front().toStdString();
    QStringList windowNames;
    for (const Simulation* simulation : Simulations())
        windowNames << QString::fromUtf8(simulation->Name().data(), static_cast<qsizetype>(simulation->Name().size()));
    // The first positional argument is the command itself, so exactly two are right. Both counts
    // are checked before element 1 is read.
    if (positional.size() < 2)
        Refuse(kit::Fill(kit::Tr("CommandLine", "%1: λείπει το παράθυρο (%2)"), {command, Names(windowNames)}));
    if (positional.size() > 2)
        Refuse(kit::Fill(kit::Tr("CommandLine", "%1: περίσσιο όρισμα «%2»"), {command, positional[2].toStdString()}));
    request.window = SimulationNamed(positional[1].toStdString());
    if (!request.window)
        Refuse(kit::Fill(kit::Tr("CommandLine", "άγνωστο παράθυρο «%1» (%2)"),
                         {positional[1].toStdString(), Names(windowNames)}));
    const Simulation& window = *request.window;
    const std::string windowName(window.Name());

    // The same name may come twice: both are stored in order, and InputOf takes the last, so
    // "--set d=4 --set d=8" enters 8.
    for (const QString& set : parser.values(QStringLiteral("set"))) {
        const qsizetype equals = set.indexOf(QLatin1Char('='));
        // Catches a missing '=' (-1) and an empty name (0) together. For "lambda=5" the index is
        // 6, giving the name "lambda" and the value "5".
        if (equals <= 0)
            Refuse(kit::Fill(kit::Tr("CommandLine", "--set: αναμένεται ΟΝΟΜΑ=ΤΙΜΗ, δόθηκε «%1»"), {set.toStdString()}));
        GivenInput input{set.left(equals), set.mid(equals + 1)};
        const NamedInput* kind = window.Input(input.name.toStdString());
        if (!kind)
            Refuse(kit::Fill(kit::Tr("CommandLine", "το παράθυρο %1 δεν έχει είσοδο «%2» (%3)"),
                             {windowName, input.name.toStdString(), Names(InputNames(window, false))}));
        // Must precede the push_back, which stores a copy: the checked number is written into
        // input here.
        CheckValue(*kind, input);
        request.inputs.push_back(input);
    }

    for (const QString& keep : parser.values(QStringLiteral("keep"))) {
        if (!window.KeepsCurves())
            Refuse(kit::Fill(kit::Tr("CommandLine", "--keep: στο παράθυρο %1 δεν κρατιούνται καμπύλες"), {windowName}));
        std::vector<GivenInput> kept;
        // One --keep is one curve: "lambda=6,d=4" makes two inputs of the same curve. A trailing
        // comma leaves an empty last pair, which is refused for lacking '='.
        for (const QString& pair : keep.split(QLatin1Char(','))) {
            const qsizetype equals = pair.indexOf(QLatin1Char('='));
            if (equals <= 0)
                Refuse(kit::Fill(kit::Tr("CommandLine", "--keep: αναμένεται ΟΝΟΜΑ=ΤΙΜΗ, δόθηκε «%1»"),
                                 {pair.toStdString()}));
            GivenInput input{pair.left(equals), pair.mid(equals + 1)};
            const NamedInput* kind = window.Input(input.name.toStdString());
            if (!kind || !kind->kept)
                Refuse(kit::Fill(kit::Tr("CommandLine", "--keep: μια κρατημένη καμπύλη του %1 δέχεται μόνο %2, όχι «%3»"),
                                 {windowName, Names(InputNames(window, true)), input.name.toStdString()}));
            // Unlike --set, a repeated name within one curve is an error; separate --keep options
            // may repeat names freely.
            for (const GivenInput& earlier : kept)
                if (earlier.name == input.name)
                    Refuse(kit::Fill(kit::Tr("CommandLine", "--keep: το «%1» δίνεται δύο φορές στην ίδια καμπύλη"),
                                     {input.name.toStdString()}));
            CheckValue(*kind, input);
            kept.push_back(input);
        }
        request.keeps.push_back(kept);
    }
    // Counted after all have been read, so a faulty input in a surplus curve is reported before
    // the surplus itself.
    if (request.keeps.size() > kMostKeptCurves)
        Refuse(kit::Fill(kit::Tr("CommandLine", "--keep: το πολύ %1 καμπύλες"), {std::to_string(kMostKeptCurves)}));

    if (parser.isSet(QStringLiteral("size"))) {
        const QString text = parser.value(QStringLiteral("size"));
        // At most six digits a side keeps toInt within range, and even 999999 times the largest
        // scale fits in an int.
        static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,6})[xX]([0-9]{1,6})$"));
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch())
            Refuse(kit::Fill(kit::Tr("CommandLine", "--size: αναμένεται ΠΛΑΤΟΣxΥΨΟΣ σε pixel, δόθηκε «%1»"),
                             {text.toStdString()}));
        request.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    // Read before the size is judged, since the limit applies to the size multiplied by the scale.
    if (parser.isSet(QStringLiteral("scale")))
        request.scale = ParseWholeNumber("--scale", parser.value(QStringLiteral("scale")), 1, kMaxScale);
    // The least size depends on the window's controls: checked once it is made.
    if (request.size) {
        if (request.size->width() * request.scale > kMaxDevicePixels ||
            request.size->height() * request.scale > kMaxDevicePixels)
            Refuse(kit::Fill(kit::Tr("CommandLine", "--size: η εικόνα ξεπερνά τα %1 pixel ανά πλευρά"),
                             {std::to_string(kMaxDevicePixels)}));
    }
    if (parser.isSet(QStringLiteral("time"))) {
        // Besides refusing windows without motion, this keeps the division below from having a
        // step of zero.
        if (window.TimeStep() <= 0)
            Refuse(kit::Fill(kit::Tr("CommandLine", "--time: το παράθυρο %1 δεν έχει κίνηση"), {windowName}));
        const double time = ParseNumber("--time", parser.value(QStringLiteral("time")));
        // The time goes to the nearest step: with a step of 0.5, 1.3 gives 2.6 and so 3 ticks,
        // while 0.2 gives 0.4, rounds to 0 and is refused.
        const double ticks = std::round(time / window.TimeStep());
        // The first frame is one step after the start; a time that rounds to
        // no step would export empty panels.
        if (ticks < 1 || ticks > kMaxTicks)
            Refuse(kit::Fill(kit::Tr("CommandLine", "--time: πρέπει να είναι από %1 (το πρώτο καρέ) έως %2"),
                             {QString::number(window.TimeStep()).toStdString(),
                              QString::number(kMaxTicks * window.TimeStep()).toStdString()}));
        // Converted only after the range test on the double, so a huge time cannot overflow the
        // integer.
        request.ticks = static_cast<long long>(ticks);
    }

    request.output = parser.value(QStringLiteral("output"));
    if (request.output.isEmpty() && command == "export")
        Refuse(kit::Tr("CommandLine", "export: λείπει το αρχείο εξόδου (-o ΑΡΧΕΙΟ)"));
    // An unknown extension is refused here, before the window is made and the simulation run. An
    // empty name gets this far only for a command other than export.
    if (!request.output.isEmpty() && FormatOfFileName(request.output) == ExportFormat::Unknown)
        Refuse(kit::Fill(kit::Tr("CommandLine", "-o: άγνωστη κατάληξη αρχείου «%1» (.png, .svg ή .csv)"),
                         {request.output.toStdString()}));
    return request;
}

