/*
 * Turns the program's arguments into an exit code, or into nothing when the windows should open.
 * RunCommandLine parses the options, settles the language and passes an export to ReadRequest,
 * which checks it into an ExportRequest. Export then starts Qt on its offscreen platform, and
 * Prepare fills in the fields of a real window form and runs its handlers, so the exported file
 * comes from the window's own code. Bad arguments travel as a UsageError thrown by Refuse and
 * printed in RunCommandLine, while messages raised by the window are collected by a sink in
 * Export.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include "app/language.h"
#include "app/qt_messages.h"
#include "app/system.h"
#include "app/windows.h"
#include "export/chart_export.h"
#include "export/export_formats.h"
#include "platform/kit.h"
#include "sims/common/kept_curves.h"
#include "sims/common/window_rules.h"
#include "sims/double_slit/double_slit_window.h"
#include "sims/polarization/polarization_window.h"
#include "sims/radar_doppler/radar_doppler_window.h"
#include "sims/single_slit/single_slit_window.h"
#include "sims/standing_waves/standing_waves_window.h"

#ifndef VELORIN_VERSION
// Must stay a string literal: --version joins it to its neighbours by literal concatenation.
#define VELORIN_VERSION "0"
#endif

// Worded in the chosen language because main calls RunCommandLine, which sets the language, before
// it asks for this text.
std::string NoDisplayMessage()
{
    return kit::Tr("CommandLine",
                   "velorin: χρειάζεται γραφικό περιβάλλον (δεν βρέθηκε οθόνη)· εικόνες και δεδομένα χωρίς οθόνη "
                   "βγαίνουν με «velorin export» (δείτε velorin --help).");
}

namespace {

// Covers a failed write and also a std::exception that reaches RunCommandLine.
constexpr int kExitWriteFailed = 1;
// Shared by refusals of the arguments and by messages the window raises while Prepare fills it in.
constexpr int kExitUsage = 2;
// HelpText states the same range in words, so the two change together.
constexpr int kMaxScale = 4;
constexpr int kMaxDevicePixels = 8192; // per side: keeps a picture's memory bounded
// Bounds the work of one --time run, and keeps the rounded double far inside the range of long
// long for the cast in ReadRequest.
constexpr long long kMaxTicks = 100000;

// The windows, inputs and limits here are plain text, not built from Windows(), kMaxScale or
// kMostKeptCurves, so a change to those has to be repeated here.
std::string HelpText()
{
    return kit::Tr("CommandLine", R"(Χρήση:
  velorin [--language el|en]   ανοίγει το πρόγραμμα
  velorin --help | --version
  velorin export ΠΑΡΑΘΥΡΟ [--set ΟΝΟΜΑ=ΤΙΜΗ]... [--keep ΟΝΟΜΑ=ΤΙΜΗ[,ΟΝΟΜΑ=ΤΙΜΗ]...]...
                 [--size ΠΛΑΤΟΣxΥΨΟΣ] [--scale N] [--time T] -o ΑΡΧΕΙΟ

Η εντολή export γράφει, χωρίς οθόνη, ό,τι θα έδειχνε ή θα εξήγαγε το παράθυρο:
την εικόνα (.png, .svg) ή τα δεδομένα της (.csv), ανάλογα με την κατάληξη του ΑΡΧΕΙΟΥ.

ΠΑΡΑΘΥΡΟ      ΟΝΟΜΑ (όσα δεν δίνονται παίρνουν τις αρχικές τιμές του παραθύρου)
  single-slit     lambda, d, min, max
  double-slit     lambda, d, D, min, max
  polarization    detector
  standing-waves  lambda
  radar           speed (km/h, ακέραιος 0-500), length (0.5m, 100km, 500km, 1000km)

Επιλογές:
  --set ΟΝΟΜΑ=ΤΙΜΗ  μία είσοδος του παραθύρου· με '.' ως υποδιαστολή
  --keep ΟΝΟΜΑ=ΤΙΜΗ[,ΟΝΟΜΑ=ΤΙΜΗ]...
                    κρατά για σύγκριση την καμπύλη αυτών των εισόδων (οι άλλες όπως
                    με --set), όπως η «Κράτηση καμπύλης»· το πολύ 3 (μια 4η δεν γίνεται
                    δεκτή), μόνο για single-slit (lambda, d), double-slit (lambda, d, D)
                    και polarization (detector)
  --size ΠxΥ        μέγεθος της περιοχής του παραθύρου σε λογικά pixel (προεπιλογή: το σχεδιασμένο)
  --scale N         πυκνότητα pixel της εικόνας PNG, ακέραιος 1-4 (προεπιλογή 1)
  --time T          χρόνος προσομοίωσης του καρέ, μόνο για standing-waves και radar
                    (προεπιλογή: το πρώτο καρέ μετά την έναρξη)
  -o, --output ΑΡΧΕΙΟ  το αρχείο που γράφεται
  -h, --help        αυτή η βοήθεια
  -v, --version     η έκδοση
  --language el|en  η γλώσσα των παραθύρων και των μηνυμάτων (προεπιλογή: η πρώτη
                    γλώσσα του συστήματος που έχει το πρόγραμμα, αλλιώς ελληνικά)

Κωδικοί εξόδου: 0 επιτυχία, 1 το αρχείο δεν γράφτηκε (το παλιό μένει ως ήταν),
2 λάθος παράθυρο, επιλογή, όνομα ή τιμή (δεν γράφεται αρχείο).

Παραδείγματα:
  velorin export single-slit --set lambda=5 --set d=8 -o single_slit.png
  velorin export single-slit --keep lambda=4 --keep lambda=6 --set lambda=8 -o compare.csv
  velorin export radar --set speed=300 --set length=100km --time 5e-10 -o radar.csv
)");
}

// A usage or input error: one line on stderr, exit 2.
struct UsageError {
    // Without the program's name in front, which RunCommandLine adds when it prints.
    std::string message;
};

// Being noreturn lets the code after a check rely on it, for instance when ReadRequest
// dereferences the window after its null test.
[[noreturn]] void Refuse(const std::string& message) { throw UsageError{message}; }

// A number as the command line gives it: '.' as the decimal point, the whole
// text, whatever the locale.
double ParseNumber(const std::string& what, const QString& text)
{
    // Spaces around the number are dropped for reading, but the messages quote the text as it was
    // given.
    const std::string s = text.trimmed().toStdString();
    double value = 0;
    // from_chars stops at the first character it cannot use, so `end` tells whether the whole text
    // was a number: "5nm" stops at the n and "2,5" at the comma, and both are refused below.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    const bool whole = !s.empty() && end == s.data() + s.size();
    // For a number out of range `end` still lies past the matched text, so "1e999" counts as whole
    // and gets a message of its own instead of "not a number".
    if (whole && error == std::errc::result_out_of_range) {
        // Read again with the wider type only to say which way it is out of range.
        long double wide = 0;
        std::from_chars(s.data(), s.data() + s.size(), wide);
        // A magnitude of 1 separates the two ways out of range: 1e400 lies far above it, 1e-400
        // far below.
        Refuse(kit::Fill(std::fabs(wide) >= 1 ? kit::Tr("CommandLine", "%1: «%2» είναι πολύ μεγάλος αριθμός")
                                              : kit::Tr("CommandLine", "%1: «%2» είναι πολύ κοντά στο 0"),
                         {what, text.toStdString()}));
    }
    // from_chars accepts "inf" and "nan" without an error, so the isfinite test is what refuses
    // them.
    if (!whole || error != std::errc() || !std::isfinite(value))
        Refuse(kit::Fill(kit::Tr("CommandLine", "%1: «%2» δεν είναι αριθμός"), {what, text.toStdString()}));
    return value;
}

// Reads through ParseNumber, so a whole value in another notation passes: "3e2" gives 300, while
// "2.5" fails the floor test.
int ParseWholeNumber(const std::string& what, const QString& text, int min, int max)
{
    const double value = ParseNumber(what, text);
    if (value != std::floor(value) || value < min || value > max)
        Refuse(kit::Fill(kit::Tr("CommandLine", "%1: πρέπει να είναι ακέραιος από %2 έως %3"),
                         {what, std::to_string(min), std::to_string(max)}));
    // The range test has to come before this cast, as converting a double that does not fit an int
    // is undefined.
    return static_cast<int>(value);
}

// What the command knows of a window: its name on the command line, its
// inputs, and whether it animates.
struct WindowKind {
    // Prepare compares this same text to choose the form, so a renamed window has to be renamed
    // there too.
    const char* name;
    // The names --set accepts. Prepare has to connect each one to a field, or it would be accepted
    // and then have no effect.
    QStringList inputs;
    // Simulation time of one tick. A value above 0 also marks the window as animated, which
    // decides its minimum size, whether --time is allowed and whether Prepare advances ticks.
    double timeStep;    // 0 for the plotting windows
    QStringList keeps;  // the inputs a kept curve has its own of; none where curves are not kept
};

// The table is a function-local static, so the pointer to an entry that ReadRequest stores in the
// request stays valid after the call.
const std::vector<WindowKind>& Windows()
{
    static const std::vector<WindowKind> windows = {
        {"single-slit", {"lambda", "d", "min", "max"}, 0, {"lambda", "d"}},
        {"double-slit", {"lambda", "d", "D", "min", "max"}, 0, {"lambda", "d", "D"}},
        {"polarization", {"detector"}, 0, {"detector"}},
        {"standing-waves", {"lambda"}, standing_waves::kTimeStep, {}},
        {"radar", {"speed", "length"}, static_cast<double>(radar_doppler::kTimeStep), {}},
    };
    return windows;
}

// One NAME=VALUE pair that has passed its checks. The text is kept beside the number because
// Prepare types the text into edit fields, while the speed spinner takes the number; length is
// chosen by its text and leaves the number at 0.
struct Input {
    QString name;
    QString value;
    double number = 0; // the value as checked, for the numeric inputs
};

// The checked form of the command line. ReadRequest returns it with a window and a non-empty
// output, and Export and Prepare rely on both without testing again.
struct ExportRequest {
    const WindowKind* window = nullptr;
    // In the order given, repeats included; InputOf settles which one counts.
    std::vector<Input> inputs;
    std::vector<std::vector<Input>> keeps; // one list of inputs per kept curve, oldest first
    // Client area in logical pixels; when absent the form keeps its designed size.
    std::optional<QSize> size;
    int scale = 1;
    long long ticks = 1; // the first frame after a start
    QString output;
};

std::string Names(const QStringList& names) { return names.join(QStringLiteral(", ")).toStdString(); }

// The order of the checks matters: the window comes first because it decides which inputs, kept
// curves, minimum size and time step apply, and the scale is read before the pixel limit that
// multiplies by it. The first problem found throws, so one message is printed however many
// mistakes there are.
ExportRequest ReadRequest(const QCommandLineParser& parser, const QStringList& positional)
{
    ExportRequest request;
    // positional[0] is the word "export", already checked by RunCommandLine, so a valid request
    // has exactly two entries.
    if (positional.size() < 2) {
        QStringList names;
        for (const WindowKind& kind : Windows())
            names << QString::fromLatin1(kind.name);
        Refuse(kit::Fill(kit::Tr("CommandLine", "export: λείπει το παράθυρο (%1)"), {Names(names)}));
    }
    if (positional.size() > 2)
        Refuse(kit::Fill(kit::Tr("CommandLine", "export: περίσσιο όρισμα «%1»"), {positional[2].toStdString()}));
    for (const WindowKind& kind : Windows())
        if (positional[1] == QLatin1String(kind.name))
            request.window = &kind;
    if (!request.window)
        Refuse(kit::Fill(kit::Tr("CommandLine",
                                 "άγνωστο παράθυρο «%1» (single-slit, double-slit, polarization, standing-waves, radar)"),
                         {positional[1].toStdString()}));
    const WindowKind& window = *request.window;

    for (const QString& set : parser.values(QStringLiteral("set"))) {
        const qsizetype equals = set.indexOf(QLatin1Char('='));
        // Refuses both a missing '=' (index -1) and an empty name (index 0). A missing value, as
        // in "d=", passes here and is refused by the value checks below.
        if (equals <= 0)
            Refuse(kit::Fill(kit::Tr("CommandLine", "--set: αναμένεται ΟΝΟΜΑ=ΤΙΜΗ, δόθηκε «%1»"), {set.toStdString()}));
        Input input{set.left(equals), set.mid(equals + 1)};
        // The match is exact and case counts: double-slit has both d and D as different inputs.
        if (!window.inputs.contains(input.name))
            Refuse(kit::Fill(kit::Tr("CommandLine", "το παράθυρο %1 δεν έχει είσοδο «%2» (%3)"),
                             {window.name, input.name.toStdString(), Names(window.inputs)}));
        // length is a choice among fixed texts, not a number. The list has to agree with the texts
        // Prepare turns into radio buttons, where an unmatched one would select the half-metre
        // length.
        if (input.name == QLatin1String("length")) {
            if (!QStringList{"0.5m", "100km", "500km", "1000km"}.contains(input.value))
                Refuse(kit::Fill(kit::Tr("CommandLine", "length: «%1» δεν είναι ένα από 0.5m, 100km, 500km, 1000km"),
                                 {input.value.toStdString()}));
        } else if (input.name == QLatin1String("speed")) {
            input.number = ParseWholeNumber("speed", input.value, 0, 500);
        } else {
            input.number = ParseNumber(input.name.toStdString(), input.value);
        }
        // A repeated name is stored, not refused, unlike a repeat inside one --keep.
        request.inputs.push_back(input);
    }

    for (const QString& keep : parser.values(QStringLiteral("keep"))) {
        // Past this test the window has a keep handler in Prepare, which leaves keepCurve empty
        // for the windows refused here.
        if (window.keeps.isEmpty())
            Refuse(kit::Fill(kit::Tr("CommandLine", "--keep: στο παράθυρο %1 δεν κρατιούνται καμπύλες"), {window.name}));
        std::vector<Input> kept;
        // split keeps empty pieces, so a trailing or doubled comma yields a piece without '=' and
        // is refused. The same happens to a decimal comma: "lambda=4,5" splits into "lambda=4" and
        // "5".
        for (const QString& pair : keep.split(QLatin1Char(','))) {
            const qsizetype equals = pair.indexOf(QLatin1Char('='));
            if (equals <= 0)
                Refuse(kit::Fill(kit::Tr("CommandLine", "--keep: αναμένεται ΟΝΟΜΑ=ΤΙΜΗ, δόθηκε «%1»"),
                                 {pair.toStdString()}));
            Input input{pair.left(equals), pair.mid(equals + 1)};
            if (!window.keeps.contains(input.name))
                Refuse(kit::Fill(kit::Tr("CommandLine", "--keep: μια κρατημένη καμπύλη του %1 δέχεται μόνο %2, όχι «%3»"),
                                 {window.name, Names(window.keeps), input.name.toStdString()}));
            // Names are unique within one curve, so the order in which Prepare applies them makes
            // no difference. Different --keep options may of course repeat a name, as "--keep
            // lambda=4 --keep lambda=6" does.
            for (const Input& earlier : kept)
                if (earlier.name == input.name)
                    Refuse(kit::Fill(kit::Tr("CommandLine", "--keep: το «%1» δίνεται δύο φορές στην ίδια καμπύλη"),
                                     {input.name.toStdString()}));
            input.number = ParseNumber(input.name.toStdString(), input.value);
            kept.push_back(input);
        }
        request.keeps.push_back(kept);
    }
    // Counted here so that too many curves end as a usage error before a window is created.
    if (request.keeps.size() > kMostKeptCurves)
        Refuse(kit::Fill(kit::Tr("CommandLine", "--keep: το πολύ %1 καμπύλες"), {std::to_string(kMostKeptCurves)}));

    if (parser.isSet(QStringLiteral("size"))) {
        const QString text = parser.value(QStringLiteral("size"));
        // Six digits a side keep toInt, and the later products with the scale, inside an int:
        // 999999 x 4 is 3999996. Signs, spaces and fractions do not match.
        static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,6})[xX]([0-9]{1,6})$"));
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch())
            Refuse(kit::Fill(kit::Tr("CommandLine", "--size: αναμένεται ΠΛΑΤΟΣxΥΨΟΣ σε pixel, δόθηκε «%1»"),
                             {text.toStdString()}));
        request.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    if (parser.isSet(QStringLiteral("scale")))
        request.scale = ParseWholeNumber("--scale", parser.value(QStringLiteral("scale")), 1, kMaxScale);
    if (request.size) {
        const MinimumSize minimum = window.timeStep > 0 ? kAnimatedWindowMinimum : kPlottingWindowMinimum;
        // The minimum is an outer size; the command takes the client size.
        const QSize least(minimum.width - 8, minimum.height - 34);
        if (request.size->width() < least.width() || request.size->height() < least.height())
            Refuse(kit::Fill(kit::Tr("CommandLine", "--size: το μικρότερο μέγεθος του παραθύρου %1 είναι %2x%3"),
                             {window.name, std::to_string(least.width()), std::to_string(least.height())}));
        // The limit applies to device pixels, so the largest logical side shrinks as the scale
        // grows: 8192 at scale 1, 2048 at scale 4.
        if (request.size->width() * request.scale > kMaxDevicePixels ||
            request.size->height() * request.scale > kMaxDevicePixels)
            Refuse(kit::Fill(kit::Tr("CommandLine", "--size: η εικόνα ξεπερνά τα %1 pixel ανά πλευρά"),
                             {std::to_string(kMaxDevicePixels)}));
    }
    if (parser.isSet(QStringLiteral("time"))) {
        // Also guards the division below, which needs a step above 0.
        if (window.timeStep <= 0)
            Refuse(kit::Fill(kit::Tr("CommandLine", "--time: το παράθυρο %1 δεν έχει κίνηση"), {window.name}));
        const double time = ParseNumber("--time", parser.value(QStringLiteral("time")));
        // A time between two frames goes to the nearest one: 2.6 steps becomes tick 3, and 0.4
        // steps becomes 0 and is refused.
        const double ticks = std::round(time / window.timeStep);
        // The first frame is one step after the start; a time that rounds to
        // no step would export empty panels.
        if (ticks < 1 || ticks > kMaxTicks)
            Refuse(kit::Fill(kit::Tr("CommandLine", "--time: πρέπει να είναι από %1 (το πρώτο καρέ) έως %2"),
                             {QString::number(window.timeStep).toStdString(),
                              QString::number(kMaxTicks * window.timeStep).toStdString()}));
        request.ticks = static_cast<long long>(ticks);
    }

    request.output = parser.value(QStringLiteral("output"));
    if (request.output.isEmpty())
        Refuse(kit::Tr("CommandLine", "export: λείπει το αρχείο εξόδου (-o ΑΡΧΕΙΟ)"));
    // Checked before the window is built, so an unknown ending counts as a usage error and not as
    // a failed write.
    if (FormatOfFileName(request.output) == ExportFormat::Unknown)
        Refuse(kit::Fill(kit::Tr("CommandLine", "-o: άγνωστη κατάληξη αρχείου «%1» (.png, .svg ή .csv)"),
                         {request.output.toStdString()}));
    return request;
}

// The input given last for `name`, as a later --set overrides an earlier one;
// null if it was not given.
const Input* InputOf(const ExportRequest& request, const char* name)
{
    const Input* given = nullptr;
    for (const Input& input : request.inputs)
        if (input.name == QLatin1String(name))
            given = &input;
    // Points into request.inputs, so it holds as long as that vector is not changed.
    return given;
}

// The text a user would type for a checked number: the digits as given, with
// the program's decimal separator. The window reads it with its own
// locale-independent reader, so it gets the number that was checked.
std::string EditText(const Input& input)
{
    std::string text = input.value.trimmed().toStdString();
    // With a decimal comma "2.5" is typed as "2,5". The trim above is the one ParseNumber applies,
    // so the field receives the text that was checked.
    std::replace(text.begin(), text.end(), '.', kit::DecimalSeparator());
    return text;
}

// Creates the window, enters the inputs as a user would, keeps the curves
// asked for and runs its pass (and its ticks); returns the window's export.
ChartExport* Prepare(const ExportRequest& request, kit::Form*& form)
{
    const std::string window = request.window->name;
    ChartExport* chart = nullptr;
    // The window's fields by their names on the command line, and its «Κράτηση καμπύλης».
    std::vector<std::pair<const char*, kit::Edit*>> edits;
    // Stays empty for standing-waves and radar, whose requests carry no kept curves, so the loop
    // that would call it does not run.
    std::function<void()> keepCurve;
    if (window == "single-slit") {
        // CreateForm fills the global pointer, so the form's fields can be read from the next line
        // on. The other branches follow the same pattern.
        kit::App()->CreateForm(singleSlitWindow);
        // These names have to cover the window's inputs in Windows(), as the --set and --keep
        // loops below find the fields through them.
        edits = {{"d", singleSlitWindow->slitWidthEdit},
                 {"lambda", singleSlitWindow->wavelengthEdit},
                 {"min", singleSlitWindow->minAngleEdit},
                 {"max", singleSlitWindow->maxAngleEdit}};
        keepCurve = [] { singleSlitWindow->OnKeepCurve(); };
        form = singleSlitWindow;
        chart = singleSlitWindow->chartExport;
    } else if (window == "double-slit") {
        kit::App()->CreateForm(doubleSlitWindow);
        edits = {{"d", doubleSlitWindow->slitWidthEdit},
                 {"lambda", doubleSlitWindow->wavelengthEdit},
                 {"D", doubleSlitWindow->slitSeparationEdit},
                 {"min", doubleSlitWindow->minAngleEdit},
                 {"max", doubleSlitWindow->maxAngleEdit}};
        keepCurve = [] { doubleSlitWindow->OnKeepCurve(); };
        form = doubleSlitWindow;
        chart = doubleSlitWindow->chartExport;
    } else if (window == "polarization") {
        kit::App()->CreateForm(polarizationWindow);
        edits = {{"detector", polarizationWindow->detectorAngleEdit}};
        keepCurve = [] { polarizationWindow->OnKeepCurve(); };
        form = polarizationWindow;
        chart = polarizationWindow->chartExport;
    } else if (window == "standing-waves") {
        kit::App()->CreateForm(standingWavesWindow);
        edits = {{"lambda", standingWavesWindow->wavelengthEdit}};
        form = standingWavesWindow;
        chart = standingWavesWindow->chartExport;
    } else {
        // This branch takes radar without testing its name, so a new entry in Windows() needs a
        // branch of its own above.
        kit::App()->CreateForm(radarWindow);
        // Radar has a spinner and radio buttons instead of edit fields. Its inputs are therefore
        // set here, `edits` stays empty and the field loops below do nothing.
        if (const Input* speed = InputOf(request, "speed"))
            radarWindow->speedSpinner->SetPosition(static_cast<int>(speed->number));
        const Input* lengthInput = InputOf(request, "length");
        const QString length = lengthInput ? lengthInput->value : QString();
        // A missing length and "0.5m" both fall through to the half-metre button.
        kit::RadioButton* radio = length == QLatin1String("100km")    ? radarWindow->length100kmRadio
                              : length == QLatin1String("500km")  ? radarWindow->length500kmRadio
                              : length == QLatin1String("1000km") ? radarWindow->length1000kmRadio
                                                                  : radarWindow->lengthHalfMetreRadio;
        radio->SetChecked(true);
        form = radarWindow;
        chart = radarWindow->chartExport;
    }
    // What a user would type, for every field named by --set.
    std::vector<std::pair<kit::Edit*, std::string>> entered;
    // Records the text of every field, whether given by --set or not, as the state that each kept
    // curve starts from and that the final pass returns to.
    for (const auto& [name, edit] : edits) {
        if (const Input* input = InputOf(request, name))
            edit->SetText(EditText(*input));
        // Read back from the field, so one without --set contributes the text the form started
        // with.
        entered.emplace_back(edit, edit->Text());
    }
    // Set before the first pass, so that every paint works with the requested size. The position
    // is handed back as it was, and just the size changes.
    if (request.size)
        form->SetDesignedBounds(form->ClientWidget()->x(), form->ClientWidget()->y(), request.size->width(),
                                request.size->height());
    // What showing the window does: its paint handler, the pass or the start.
    auto pass = [form] { kit::RunGuarded(form, kit::HandlerKind::Input, [form] { form->OnPaint(); }); };
    // Each kept curve: its own inputs over the entered ones, a pass, and «Κράτηση καμπύλης».
    for (const std::vector<Input>& keep : request.keeps) {
        // Undoes the previous kept curve. With "--keep lambda=4 --keep d=2" the second curve has
        // d=2 and the entered lambda, not 4.
        for (const auto& [edit, text] : entered)
            edit->SetText(text);
        for (const Input& input : keep)
            for (const auto& [name, edit] : edits)
                if (input.name == QLatin1String(name))
                    edit->SetText(EditText(input));
        // The keep handler takes no arguments, so the curve's inputs have to be in the fields and
        // their pass has to be run before it is called.
        pass();
        kit::RunGuarded(form, kit::HandlerKind::Input, keepCurve);
    }
    // Puts the entered values back after the last kept curve, so the final pass computes the curve
    // asked for with --set.
    for (const auto& [edit, text] : entered)
        edit->SetText(text);
    pass();
    if (request.window->timeStep > 0) {
        // Straight to the frame asked for: only the last frame is drawn.
        const bool running = window == "radar" ? radarWindow->animationTimer->Enabled()
                                               : standingWavesWindow->animationTimer->Enabled();
        // If the pass did not start the animation there is nothing to advance, and Export looks at
        // the collected messages next.
        if (running)
            kit::RunGuarded(form, kit::HandlerKind::Timer, [&request, &window] {
                // Export runs no event loop of its own, so the ticks are given by hand, in a
                // single call. Without --time the count is 1.
                if (window == "radar")
                    radarWindow->AdvanceTicks(request.ticks);
                else
                    standingWavesWindow->AdvanceTicks(request.ticks);
            });
    }
    return chart;
}

// The order of the steps is fixed: Qt reads the environment when the application object is made,
// so the variables come first, and the message sink has to be in place before Prepare creates a
// window that might raise a message.
int Export(const ExportRequest& request)
{
    // No display needed, whatever the environment says; the picture's pixel
    // density is that of the offscreen screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // At scale 2 a client area of 600x400 has 1200x800 device pixels.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(request.scale));
    // Scaling settings inherited from the user's desktop would otherwise act along with the factor
    // above, and the picture's size would depend on the machine.
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    // Success prints nothing: Qt's own notes (fonts, runtime folder) stay
    // quiet; a fatal one still says what went wrong.
    InstallQtMessageHandler(QtMessages::Quiet);

    kit::Application application;
    kit::App()->Initialize();
    std::vector<std::string> messages;
    // Collects the text instead of opening a box, which nobody could see or close offscreen.
    kit::SetMessageSink([&messages](const kit::MessageRequest& box) {
        messages.push_back(box.text);
    });

    kit::Form* form = nullptr;
    ChartExport* chart = Prepare(request, form);
    // A window that would have shown a message (a refused or corrected input,
    // a value it cannot compute with) produces nothing.
    if (!messages.empty()) {
        // One message is enough to explain the refusal, and the first is the one the later ones
        // may follow from. Nothing has been written at this point.
        WriteText(stderr, messages.front() + "\n");
        return kExitUsage;
    }
    std::string failure;
    try {
        // A failure arrives in one of two ways, as a returned text or as a kit::Error; an empty
        // text means the file was written.
        failure = chart->WriteTo(request.output);
    } catch (const kit::Error& e) {
        failure = kit::ExceptionDisplayText(e.Message());
    }
    // The list was empty before the write, so a message in it now was raised by WriteTo and is
    // reported in place of its own text.
    if (!messages.empty())
        failure = messages.front();
    if (!failure.empty()) {
        WriteText(stderr, "velorin: " + failure + "\n");
        return kExitWriteFailed;
    }
    return 0;
}

} // namespace

std::optional<int> RunCommandLine(int argc, char** argv)
{
    const QStringList arguments = ProgramArguments(argc, argv);

    QCommandLineParser parser;
    // Makes "-scale 2" mean "--scale 2" and not a row of one-letter options; -o keeps working as a
    // one-letter name.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("language"), QStringLiteral("el|en"));
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("export"));
    // These short English texts do not reach the user, as --help prints HelpText and not the
    // parser's generated help.
    parser.addOptions({
        {QStringLiteral("set"), QStringLiteral("input"), QStringLiteral("NAME=VALUE")},
        {QStringLiteral("size"), QStringLiteral("client size"), QStringLiteral("WxH")},
        {QStringLiteral("scale"), QStringLiteral("device pixel ratio"), QStringLiteral("N")},
        {QStringLiteral("time"), QStringLiteral("simulation time"), QStringLiteral("T")},
        {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("file"), QStringLiteral("FILE")},
        {QStringLiteral("keep"), QStringLiteral("kept curve"), QStringLiteral("NAME=VALUE[,NAME=VALUE...]")},
        language,
    });

    // parse() and not process(), which would print and end the program by itself on an error,
    // --help or --version.
    const bool parsed = parser.parse(arguments);
    // The language comes first, so that even a refusal of the rest is said in it.
    std::optional<kit::Language> chosen;
    if (parser.isSet(language))
        chosen = kit::LanguageOfCode(parser.value(language).toStdString());
    // An unknown code leaves `chosen` empty, so its refusal further down is worded in the system's
    // language.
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
            // Lives until Refuse throws. This path does not reach Export, so it does not meet the
            // application object created there.
            QCoreApplication core(coreArgc, argv);
            kit::InstallTranslators();
            // Parsed a second time so that errorText is worded again, now that the translators are
            // installed.
            parser.parse(arguments);
            Refuse(parser.errorText().toStdString());
        }
        if (parser.isSet(language) && !chosen)
            Refuse(kit::Fill(kit::Tr("CommandLine", "--language: άγνωστη γλώσσα «%1» (%2)"),
                             {parser.value(language).toStdString(), kit::LanguageCodes()}));
        // Tested before the command, so "velorin export --help" prints the help although no window
        // is named.
        if (parser.isSet(help)) {
            WriteText(stdout, HelpText());
            return 0;
        }
        if (parser.isSet(version)) {
            WriteText(stdout, "velorin " VELORIN_VERSION "\n");
            return 0;
        }
        const QStringList positional = parser.positionalArguments();
        // optionNames has one entry for each occurrence of an option, so equal counts mean that
        // nothing but --language was given. "--language en" compares 1 with 1 and opens the
        // windows; "--language en --scale 2" compares 2 with 1 and is refused.
        if (positional.isEmpty()) {
            // Nothing but the language: the windows open.
            if (parser.optionNames().size() == parser.values(language).size())
                return std::nullopt;
            Refuse(kit::Tr("CommandLine", "λείπει η εντολή (δείτε velorin --help)"));
        }
        if (positional.front() != QLatin1String("export"))
            Refuse(kit::Fill(kit::Tr("CommandLine", "άγνωστη εντολή «%1» (δείτε velorin --help)"),
                             {positional.front().toStdString()}));
        // ReadRequest finishes before Export begins, so a refused request leaves the environment
        // untouched and creates no window.
        return Export(ReadRequest(parser, positional));
    } catch (const UsageError& error) {
        WriteText(stderr, "velorin: " + error.message + "\n");
        return kExitUsage;
    } catch (const std::exception& error) {
        // UsageError does not derive from std::exception, so refusals do not end up here with the
        // other exit code.
        WriteText(stderr, "velorin: " + std::string(error.what()) + "\n");
        return kExitWriteFailed;
    }
}
