/*
 * Loads a table of measured points, lays them over a window's curve, fits the curve's parameters
 * to them and gives the result as text, readout and export columns. Loading fills the
 * MeasuredPoints of the window's MeasurementState with the table and starting parameters;
 * FitMeasurements replaces those parameters. Both end in Place, which turns the table into the
 * angles and relative intensities that drawing and readout use. The file name and the distance L
 * are asked through replaceable hooks. A load or fit that fails leaves the earlier points as they
 * were.
 */
#include "sims/common/measured_points.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeySequence>
#include <QLineEdit>

#include "charts/pixel_map.h"
#include "export/chart_export.h"
#include "export/export_formats.h"
#include "platform/canvas.h"
#include "platform/convert.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/guard.h"
#include "platform/hook.h"
#include "platform/translation.h"
#include "readout/curve_analysis.h"

namespace {

using measurements::FitOutcome;
using measurements::LengthUnit;
using measurements::TableError;

// Null when none of the program's windows is active; the dialog then has no owner.
QWidget* DialogParent()
{
    return QApplication::activeWindow();
}

QString TableFilter() { return kit::QTr("Measurements", "Πίνακες μετρήσεων (*.csv *.txt *.tsv *.dat)"); }

QString AskRealOpenName(const QString& title)
{
    QFileDialog dialog(DialogParent(), title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({TableFilter(), kit::QTr("Measurements", "Όλα τα αρχεία (*)")});
    // Cancelling gives an empty path, which LoadMeasurements takes as a silent end.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

// The dialog asking for L, not yet shown, with its value field and unit list.
struct DistanceDialog {
    // Owns the field and the list below as its children, so both pointers hold only as long as the
    // dialog lives.
    std::unique_ptr<QDialog> dialog;
    QLineEdit* value = nullptr;
    QComboBox* unit = nullptr;
};

DistanceDialog MakeScreenDistanceDialog()
{
    DistanceDialog made{std::make_unique<QDialog>(DialogParent())};
    QDialog* dialog = made.dialog.get();
    dialog->setWindowTitle(kit::QTr("Measurements", "Απόσταση σχισμής – οθόνης"));
    // With mm first in the list, the dialog opens at 1000 mm, that is 1 m.
    auto* value = new QLineEdit(QString::fromStdString(kit::FormatFloat(1000)), dialog);
    auto* unit = new QComboBox(dialog);
    // The order of these items is the order of the units array in ScreenDistanceOf, which is
    // indexed by the chosen row. Change both together.
    unit->addItem(kit::QTr("Measurements", "mm"));
    unit->addItem(kit::QTr("Measurements", "cm"));
    unit->addItem(kit::QTr("Measurements", "m"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* form = new QFormLayout(dialog);
    form->addRow(kit::QTr("Measurements", "L ="), value);
    form->addRow(kit::QTr("Measurements", "Μονάδα"), unit);
    form->addRow(buttons);
    made.value = value;
    made.unit = unit;
    return made;
}

// L as the accepted dialog gives it; a box when the value is unusable.
std::optional<ScreenDistance> ScreenDistanceOf(const QLineEdit* value, const QComboBox* unit)
{
    Extended typed = 0;
    // The negated comparison refuses NaN along with 0 and negative numbers; the last test refuses
    // infinity, which is greater than 0.
    if (!kit::TryParseFloat(value->text().toStdString(), typed) || !(typed > 0) || !std::isfinite(typed)) {
        kit::ShowMessage(kit::Tr("Measurements", "Η απόσταση L πρέπει να είναι αριθμός μεγαλύτερος από 0."));
        return std::nullopt;
    }
    const LengthUnit units[] = {LengthUnit::Millimetre, LengthUnit::Centimetre, LengthUnit::Metre};
    // With nothing chosen the index is −1, which the clamp turns into 0, millimetres.
    return ScreenDistance{static_cast<double>(typed), units[std::clamp(unit->currentIndex(), 0, 2)]};
}

std::optional<ScreenDistance> AskRealScreenDistance()
{
    const DistanceDialog made = MakeScreenDistanceDialog();
    if (made.dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog is closed by now but not deleted, so its children can still be read until `made`
    // goes out of scope.
    return ScreenDistanceOf(made.value, made.unit);
}

OpenNameSink& OpenNames()
{
    // Made at the first call, starting with the real dialog, so a replacement can be set however
    // early in the program's run.
    static OpenNameSink sink = AskRealOpenName;
    return sink;
}

ScreenDistanceSink& ScreenDistances()
{
    static ScreenDistanceSink sink = AskRealScreenDistance;
    return sink;
}

std::string Quoted(const QString& fileName)
{
    return QuotedPath(fileName).toStdString();
}

std::string TableMessage(const measurements::TableRead& read, const QString& fileName)
{
    const std::string file = Quoted(fileName);
    const std::string line = std::to_string(read.line);
    switch (read.error) {
    case TableError::TooLarge:
        return kit::Fill(kit::Tr("Measurements", "Το αρχείο %1 είναι μεγαλύτερο από 32 MB: δεν είναι πίνακας μετρήσεων."),
                         {file});
    case TableError::NotText:
        return kit::Fill(kit::Tr("Measurements", "Το αρχείο %1 δεν είναι αρχείο κειμένου."), {file});
    case TableError::NoNumbers:
        return kit::Fill(kit::Tr("Measurements", "Το αρχείο %1 δεν έχει γραμμές με αριθμούς."), {file});
    case TableError::OneColumn:
        return kit::Fill(kit::Tr("Measurements",
                                 "Το αρχείο %1 έχει μία στήλη αριθμών· χρειάζονται δύο: θέση ή γωνία, και ένταση."),
                         {file});
    // The line number comes first in the sentence though it is the second argument: the marks are
    // numbered, so a translation can place them in its own order.
    case TableError::NotFinite:
        return kit::Fill(kit::Tr("Measurements", "Η γραμμή %2 του %1 έχει τιμή που δεν είναι αριθμός."), {file, line});
    case TableError::BadUncertainty:
        return kit::Fill(kit::Tr("Measurements", "Η γραμμή %2 του %1 έχει αβεβαιότητα που δεν είναι μεγαλύτερη από 0."),
                         {file, line});
    // A good read has the empty message, which the callers take as nothing to show.
    case TableError::None:
        break;
    }
    return {};
}

// The callers derive `decimals` from a logarithm, so it can fall below 0 or grow very large. For
// 54321 FittedValueText asks for −1, and the clamp writes the number whole.
std::string Number(double value, int decimals)
{
    return kit::FormatFloat(value, kit::NumberFormat::Fixed, 15, std::clamp(decimals, 0, 12));
}

// Places the points by the parameters as they now stand.
void Place(MeasuredPoints& points)
{
    // Cleared before the check, so that with too few parameters no points are left standing at
    // their old places.
    points.placed.clear();
    const std::size_t n = points.parameters.size();
    if (n < 3)
        return;
    // The curve's own parameters come first, then these three in this order. A curve of two
    // parameters has n = 5, with the peak at index 2, the background at 3 and the centre at 4.
    const double peak = points.parameters[n - 3], background = points.parameters[n - 2], centre = points.parameters[n - 1];
    // The relative intensity puts the background at 0 and the peak's height above it at 1: with
    // background 10 and peak 100, a reading of 60 becomes 0.5. Points are added in the table's
    // order, so `placed` and the table share their indices, as AppendMeasuredColumns needs.
    for (std::size_t i = 0; i < points.table.positions.size(); ++i)
        points.placed.push_back(
            {measurements::AngleOf(points.placement, points.screenDistance, centre, points.table.positions[i]),
             (points.table.intensities[i] - background) / peak});
}

// Whether the fit held parameter k at its start.
bool Held(const measurements::FitResult& fit, std::size_t k)
{
    // An index that `free` does not cover counts as not held.
    return k < fit.free.size() && !fit.free[k];
}

} // namespace

OpenNameSink SetOpenNameSink(OpenNameSink sink)
{
    return kit::ReplaceHook(OpenNames(), std::move(sink), OpenNameSink(AskRealOpenName));
}

ScreenDistanceSink SetScreenDistanceSink(ScreenDistanceSink sink)
{
    return kit::ReplaceHook(ScreenDistances(), std::move(sink), ScreenDistanceSink(AskRealScreenDistance));
}

std::optional<FitCurve> CurveOfFields(const std::function<FitCurve()>& read)
{
    // The InputError that ReadInput raises is a kit::Error, so an unusable field ends here in a
    // box. Exceptions of other types pass on to the caller.
    try {
        return read();
    } catch (const kit::Error&) {
        kit::ShowMessage(kit::Tr("Measurements", "Οι τιμές των πεδίων δεν είναι ακόμη δεκτές: διορθώστε τις πρώτα."));
        return std::nullopt;
    }
}

// Builds the points in a local value and moves it into the state as the last step, so an early
// return keeps the earlier points. The answer has three forms: loaded, a message saying why not,
// or neither when the question for L was cancelled.
MeasurementsLoad LoadMeasurementsFrom(MeasurementState& state, const FitCurve& curve, const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    // A missing file has size 0 and passes this test; opening it then fails and gives the proper
    // reason.
    if (file.size() > static_cast<qint64>(measurements::kMaxTableBytes)) {
        measurements::TableRead tooLarge;
        tooLarge.error = TableError::TooLarge;
        return {.message = TableMessage(tooLarge, fileName)};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        const std::string reason = !file.exists() ? kit::Tr("Measurements", "δεν υπάρχει")
                                   : file.error() == QFileDevice::PermissionsError
                                       ? kit::Tr("Measurements", "δεν επιτρέπεται η ανάγνωσή του")
                                       : file.errorString().toStdString();
        return {.message = kit::Fill(kit::Tr("Measurements", "Το αρχείο %1 δεν διαβάζεται: %2."),
                                     {Quoted(fileName), reason})};
    }
    // One byte past the limit is asked for, so a file that grew after the size test arrives as too
    // long and not cut to look whole, while the memory taken stays bounded.
    const QByteArray bytes = file.read(static_cast<qint64>(measurements::kMaxTableBytes) + 1);
    const measurements::TableRead read = measurements::ReadTable(std::string_view(bytes.constData(), bytes.size()));
    if (read.error != TableError::None)
        return {.message = TableMessage(read, fileName)};

    MeasuredPoints points;
    points.table = read.table;
    points.fileName = fileName;
    points.names = curve.names;
    // A window that takes angles only reads the first column as angles whatever the table calls
    // it, and an angle table needs no L. In both cases the placement keeps its default.
    const bool positions = !curve.anglesOnly && read.table.abscissa != measurements::Abscissa::Angle;
    if (positions) {
        // L is asked once and kept in the state, so later tables of positions load without the
        // question.
        if (!state.distance) {
            state.distance = ScreenDistances()();
            if (!state.distance)
                return {}; // cancelled: nothing to say, nothing changed
        }
        // The table's own unit wins; positions without one are taken in the unit L was given in.
        const LengthUnit unit = read.table.unit == LengthUnit::None ? state.distance->unit : read.table.unit;
        points.placement = measurements::Placement::Position;
        // L has to be in the same unit as the positions, as the two go together into the angle.
        // For L = 1.5 m and positions in mm this is 1.5 / 0.001 = 1500.
        points.screenDistance = state.distance->Metres() / measurements::MetresPer(unit);
        points.positionUnit = unit;
    }
    const measurements::FitPoints fitPoints{points.table.positions, points.table.intensities,
                                            points.table.uncertainties};
    // Needed before Place, which reads the peak, background and centre from the end of this list.
    points.parameters = measurements::StartFromPoints(*curve.shape, curve.start, fitPoints, curve.centreFromData);
    points.shape = curve.shape;
    Place(points);
    // The new points carry no fit, so the result for the former table goes away with it.
    state.points = std::move(points);
    return {.loaded = true, .message = {}};
}

bool LoadMeasurements(MeasurementState& state, const FitCurve& curve)
{
    const QString path = OpenNames()(kit::QTr("Measurements", "Φόρτωση μετρήσεων"));
    if (path.isEmpty())
        return false;
    const MeasurementsLoad load = LoadMeasurementsFrom(state, curve, path);
    // A cancelled question for L has no message, so it ends as quietly as a cancelled file dialog.
    if (!load.message.empty())
        kit::ShowMessage(load.message);
    return load.loaded;
}

#ifdef __EMSCRIPTEN__

namespace {

// The picked file's bytes in the page's own file system, under its own name,
// so that the reader gives the same messages; more than the size limit is
// never kept, only enough to be told too large. Empty when it cannot be written.
QString StorePicked(const QString& name, const QByteArray& bytes)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("velorin-picked"));
    if (!QDir().mkpath(folder))
        return {};
    // Cut down to the bare file name, so the copy lands in this folder even if the picked name
    // holds directories. A file picked again under the same name overwrites the earlier copy.
    const QString path = QDir(folder).filePath(QFileInfo(name).fileName());
    QFile file(path);
    // The one extra byte makes the copy longer than the limit, which is what the size test in
    // LoadMeasurementsFrom looks for.
    const qint64 kept = std::min<qint64>(bytes.size(), static_cast<qint64>(measurements::kMaxTableBytes) + 1);
    // A write that stops short counts as failure: a table cut in the middle could still read as a
    // good one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.constData(), kept) != kept)
        return {};
    return path;
}

// Whether loading the table will ask for L: a readable table of positions, with none given yet.
bool AsksDistance(const MeasurementState& state, const FitCurve& curve, const QByteArray& bytes)
{
    // This must agree with the choice of positions in LoadMeasurementsFrom. If it said no where
    // the load needs L, the load would open the dialog that waits. A table too large answers no,
    // so the load can refuse it without asking for L first.
    if (state.distance || curve.anglesOnly || bytes.size() > static_cast<qsizetype>(measurements::kMaxTableBytes))
        return false;
    // The table is read here just to learn its kind and whether it is readable; the load reads it
    // again from the stored copy.
    const measurements::TableRead read = measurements::ReadTable(std::string_view(bytes.constData(), bytes.size()));
    return read.error == TableError::None && read.table.abscissa != measurements::Abscissa::Angle;
}

} // namespace

void LoadMeasurementsThen(MeasurementState& state, const FitCurve& curve, std::function<void()> loaded)
{
    // The page cannot wait in a dialog: the file, and L, arrive later, and the
    // rest of the load then runs guarded, as the command that asked for it.
    kit::GuardedWindow* form = kit::CurrentHandlerWindow();
    // `curve` and `loaded` are copied because the caller has returned by the time the file
    // arrives. `state` is held by reference, so it must live until the picker and the dialog are
    // done.
    auto finish = [&state, curve, loaded, form](const QString& path) {
        kit::RunGuarded(form, kit::HandlerKind::Input, [&] {
            const MeasurementsLoad load = LoadMeasurementsFrom(state, curve, path);
            if (!load.message.empty())
                kit::ShowMessage(load.message);
            if (load.loaded && loaded)
                loaded();
        });
    };
    // Returns at once; the function below runs when the user has picked or cancelled.
    QFileDialog::getOpenFileContent(TableFilter(), [&state, curve, form, finish](const QString& name,
                                                                                 const QByteArray& bytes) {
        if (name.isEmpty())
            return; // cancelled
        const QString path = StorePicked(name, bytes);
        if (path.isEmpty()) {
            kit::RunGuarded(form, kit::HandlerKind::Input, [&] {
                kit::ShowMessage(kit::Fill(kit::Tr("Measurements", "Το αρχείο %1 δεν διαβάζεται: %2."),
                                           {Quoted(name), kit::Tr("Measurements", "δεν επιτρέπεται η ανάγνωσή του")}));
            });
            return;
        }
        if (!AsksDistance(state, curve, bytes)) {
            finish(path);
            return;
        }
        DistanceDialog made = MakeScreenDistanceDialog();
        // Released because open() does not wait: the dialog has to outlive this function, and from
        // here on it deletes itself when closed.
        QDialog* dialog = made.dialog.release();
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Connected apart from the handler below, so the owner gets the keyboard back after a
        // cancel as well.
        if (QWidget* owner = dialog->parentWidget())
            QObject::connect(dialog, &QDialog::finished, owner, [owner] { kit::GiveKeyboardBack(owner); });
        QObject::connect(dialog, &QDialog::finished, dialog,
                         [&state, value = made.value, unit = made.unit, path, finish, form](int result) {
            if (result != QDialog::Accepted)
                return;
            std::optional<ScreenDistance> distance;
            // For an unusable value ScreenDistanceOf has shown its box and `distance` stays empty.
            // The load ends there, and the file has to be picked again.
            kit::RunGuarded(form, kit::HandlerKind::Input, [&] { distance = ScreenDistanceOf(value, unit); });
            if (!distance)
                return;
            // Set before `finish`, so that LoadMeasurementsFrom finds L in the state and does not
            // ask for it.
            state.distance = distance;
            finish(path);
        });
        dialog->open();
    });
}

#else

// The dialogs wait here, so the load is over when LoadMeasurements returns, and `loaded` runs
// before this function does. After a failure or a cancel it is not called.
void LoadMeasurementsThen(MeasurementState& state, const FitCurve& curve, std::function<void()> loaded)
{
    if (LoadMeasurements(state, curve) && loaded)
        loaded();
}

#endif

// Fits from the fields' present values and changes the state only when the fit has converged; each
// other outcome shows its box and returns nothing. The values returned are the curve's own
// parameters, without the peak, background and centre.
std::optional<std::vector<double>> FitMeasurements(MeasurementState& state, const FitCurve& curve,
                                                   const std::vector<bool>& free)
{
    MeasuredPoints& points = state.points;
    if (!points.Loaded()) {
        kit::ShowMessage(kit::Tr("Measurements", "Δεν έχουν φορτωθεί μετρήσεις για προσαρμογή."));
        return std::nullopt;
    }
    measurements::FitRequest request;
    request.placement = points.placement;
    request.screenDistance = points.screenDistance;
    request.start = points.parameters;
    // The fields' values replace the first parameters, while the peak, background and centre keep
    // what the load or the last fit gave them. With two fields and five parameters, indices 0 and
    // 1 are replaced and 2 to 4 stay. `curve.start` must not be longer than the parameters.
    std::copy(curve.start.begin(), curve.start.end(), request.start.begin());
    // Parameters that `free` does not reach stay free. It may be shorter than the parameters but
    // not longer, as it is copied over the front of this list.
    request.free.assign(request.start.size(), true);
    std::copy(free.begin(), free.end(), request.free.begin());
    const measurements::FitResult result = measurements::Fit(
        *curve.shape, {points.table.positions, points.table.intensities, points.table.uncertainties}, request);
    switch (result.outcome) {
    case FitOutcome::Converged:
        break;
    case FitOutcome::TooFewPoints: {
        // Counts the peak, background and centre too: two curve parameters with one held, and
        // `free` naming just those two, give 1 + 3 = 4.
        const auto freeCount = std::count(request.free.begin(), request.free.end(), true);
        kit::ShowMessage(kit::Fill(
            kit::Tr("Measurements", "Τα σημεία (%1) δεν είναι περισσότερα από τις ελεύθερες παραμέτρους (%2)· τίποτα δεν άλλαξε."),
            {std::to_string(result.pointsUsed), std::to_string(freeCount)}));
        return std::nullopt;
    }
    case FitOutcome::NotConverged:
        kit::ShowMessage(kit::Tr("Measurements", "Η προσαρμογή δεν συνέκλινε· τίποτα δεν άλλαξε."));
        return std::nullopt;
    case FitOutcome::Undetermined: {
        const measurements::ExtraParameters extra = measurements::ExtraIndices(*curve.shape);
        // Indices below the number of names are the curve's own parameters. The extra ones are
        // told apart by ExtraIndices, and what is neither peak nor background is the centre.
        std::string name = result.undetermined < curve.names.size() ? curve.names[result.undetermined]
                           : result.undetermined == extra.peak       ? kit::Tr("Measurements", "η μέγιστη ένταση")
                           : result.undetermined == extra.background ? kit::Tr("Measurements", "το υπόβαθρο")
                                                                     : kit::Tr("Measurements", "το κέντρο");
        kit::ShowMessage(kit::Fill(
            kit::Tr("Measurements", "Οι μετρήσεις δεν αρκούν για να προσδιοριστεί %1· τίποτα δεν άλλαξε."), {name}));
        return std::nullopt;
    }
    case FitOutcome::BadInput:
        kit::ShowMessage(kit::Tr("Measurements", "Η προσαρμογή δεν ξεκινά από τις τιμές των πεδίων· τίποτα δεν άλλαξε."));
        return std::nullopt;
    }
    // These four change together: the texts pair names with fitted values by index, and
    // AppendMeasuredColumns evaluates the shape at these parameters.
    points.parameters = result.values;
    points.names = curve.names;
    points.shape = curve.shape;
    points.fit = result;
    // The table is unchanged, but the fitted peak, background and centre move its points on the
    // chart.
    Place(points);
    return std::vector<double>(result.values.begin(), result.values.begin() + curve.names.size());
}

std::optional<std::pair<double, double>> AngleSpan(const MeasuredPoints& points)
{
    if (points.placed.empty())
        return std::nullopt;
    // Searched by angle, as the points stand in the table's order, which need not be sorted. A
    // single point gives a span of no width, which DrawMeasuredPoints refuses as a range.
    const auto [low, high] = std::minmax_element(points.placed.begin(), points.placed.end(),
                                                 [](const PlacedPoint& a, const PlacedPoint& b) { return a.angle < b.angle; });
    return std::pair{low->angle, high->angle};
}

// Both ends of the angle range count as inside. A NaN fails the comparisons, so such a point is
// not shown.
bool Shows(const PlacedPoint& point, double angleMin, double angleMax)
{
    // A little room above the top: a noisy point at the peak still shows.
    return point.angle >= angleMin && point.angle <= angleMax && point.relative >= -0.05 && point.relative <= 1.15;
}

std::string FittedValueText(double value, double uncertainty)
{
    int decimals = 4;
    int most = 12;
    // The logarithm of 0 is not finite and could not become an int, so 0 and values that are not
    // finite keep the defaults above.
    if (value != 0 && std::isfinite(value)) {
        const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
        decimals = 3 - magnitude;
        most = 9 - magnitude; // ten figures at most, whatever the uncertainty
    }
    // Room for two significant figures of the uncertainty: 0.0042 has magnitude −3, so 1 + 3 = 4
    // decimals.
    if (uncertainty > 0 && std::isfinite(uncertainty))
        decimals = std::max(decimals, 1 - static_cast<int>(std::floor(std::log10(uncertainty))));
    return Number(value, std::min(decimals, most));
}

std::string ValueWithUncertainty(double value, double uncertainty, bool held)
{
    // A held parameter was not estimated, so it gets a word in place of an uncertainty; the 0 lets
    // the value alone set the decimals.
    if (held)
        return kit::Fill(kit::Tr("Measurements", "%1 (σταθερό)"), {FittedValueText(value, 0)});
    // The logarithm below needs a positive, finite uncertainty. Without one the value alone sets
    // the decimals.
    if (!(uncertainty > 0) || !std::isfinite(uncertainty))
        return FittedValueText(value, 0) + " ± 0";
    // The uncertainty sets the decimals for both numbers, so their last digits line up: 1.23456
    // with 0.0042 becomes 1.2346 ± 0.0042. For 350 this is −1, which Number raises to 0.
    const int decimals = 1 - static_cast<int>(std::floor(std::log10(uncertainty)));
    return Number(value, decimals) + " ± " + Number(uncertainty, decimals);
}

int DrawMeasuredPoints(kit::Canvas* canvas, const MeasuredPoints& points, const RectLTRB& plot, double angleMin,
                       double angleMax)
{
    // A range without width, or with a NaN end, gives no scale to place points by; the answer is
    // then 0 even if there are points.
    if (points.placed.empty() || !(angleMax > angleMin))
        return 0;
    // Pen and brush are saved whole and put back after the loop, so what is drawn next keeps its
    // own look.
    const kit::Pen pen = canvas->pen;
    const kit::Brush brush = canvas->brush;
    canvas->pen = kit::Pen{};
    canvas->pen.color = kit::kBlack;
    canvas->brush.color = kit::kWhite;
    int outside = 0;
    for (const PlacedPoint& point : points.placed) {
        if (!Shows(point, angleMin, angleMax)) {
            // Counts the points left undrawn, whether for their angle or their height;
            // MeasurementsLine takes such a count.
            ++outside;
            continue;
        }
        const int x = ValueToPixel<double>(point.angle, angleMin, angleMax, plot.left, plot.right);
        // Bottom comes before top because pixel rows grow downwards: relative 0 lies on the plot's
        // lower edge and 1 on its upper.
        const int y = ValueToPixel<double>(point.relative, 0.0, 1.0, plot.bottom, plot.top);
        // A hollow square: told apart from every curve's line, also in grey.
        canvas->Rectangle(x - 2, y - 2, x + 3, y + 3);
    }
    canvas->pen = pen;
    canvas->brush = brush;
    return outside;
}

void AppendMeasuredColumns(const MeasuredPoints& points, std::vector<SampleColumn>& columns)
{
    // The loop below reads both lists by one index, so they must be of equal length. Place leaves
    // `placed` empty when there are too few parameters, and then no columns are added.
    if (points.placed.size() != points.table.positions.size() || points.placed.empty())
        return;
    // The headings are fixed and not translated, so an exported file has the same columns in each
    // language.
    SampleColumn angles{"measured_theta_deg", {}, true}, intensities{"measured_intensity", {}, true};
    SampleColumn fitted{"fitted_intensity", {}, true}, residuals{"residual", {}, true};
    for (std::size_t i = 0; i < points.table.positions.size(); ++i) {
        const double x = points.table.positions[i];
        angles.values.push_back(points.placed[i].angle);
        intensities.values.push_back(points.table.intensities[i]);
        if (points.fit && points.shape) {
            // The model is taken at the raw position and compared with the raw intensity, not with
            // the relative one the chart draws. A reading of 60 against a model of 57.5 leaves a
            // residual of 2.5.
            const double model = measurements::ModelIntensity(*points.shape, points.placement, points.screenDistance,
                                                              points.parameters, x);
            fitted.values.push_back(model);
            residuals.values.push_back(points.table.intensities[i] - model);
        }
    }
    columns.push_back(std::move(angles));
    columns.push_back(std::move(intensities));
    // Without a fit these two are left out altogether and not added empty.
    if (points.fit && points.shape) {
        columns.push_back(std::move(fitted));
        columns.push_back(std::move(residuals));
    }
}

ReadoutPoints MeasuredReadout(const MeasuredPoints& points, double angleMin, double angleMax)
{
    ReadoutPoints readout;
    if (points.placed.empty())
        return readout;
    // Set only when there are points. If they all lie outside the range, the readout has its name
    // but no values.
    readout.name = kit::Tr("Measurements", "μέτρηση");
    // The points the chart draws, no others.
    for (const PlacedPoint& point : points.placed)
        if (Shows(point, angleMin, angleMax)) {
            readout.positions.push_back(point.angle);
            readout.values.push_back(point.relative);
        }
    return readout;
}

// The count is that of the whole table, with the undrawn points told after it: 12 points with 2
// outside read "□ 12 σημεία, 2 εκτός".
std::string MeasurementsLine(const MeasuredPoints& points, int outside)
{
    if (!points.Loaded())
        return {};
    const std::size_t count = points.table.positions.size();
    std::string line = kit::Fill(count == 1 ? kit::Tr("Measurements", "□ %1 σημείο") : kit::Tr("Measurements", "□ %1 σημεία"),
                                 {std::to_string(count)});
    if (outside > 0)
        line += kit::Fill(kit::Tr("Measurements", ", %1 εκτός"), {std::to_string(outside)});
    // Until there is a fit the line tells how the file was read; afterwards the fitted values take
    // that room, and MeasurementsSentences still tells both.
    if (!points.fit) {
        const int ignored = points.table.ignoredLines;
        if (ignored > 0)
            line += ", " + kit::Fill(ignored == 1 ? kit::Tr("Measurements", "1 γραμμή αγνοήθηκε")
                                                  : kit::Tr("Measurements", "%1 γραμμές αγνοήθηκαν"),
                                     {std::to_string(ignored)});
        if (points.table.runCount > 1)
            line += ", " + kit::Fill(kit::Tr("Measurements", "%1 από %2"),
                                     {points.table.runName, std::to_string(points.table.runCount)});
        return line;
    }
    const measurements::FitResult& fit = *points.fit;
    // Names and values are paired by index. The fitted values go on with the peak, background and
    // centre, which have no name in this list, so the loop stops before them.
    for (std::size_t k = 0; k < points.names.size() && k < fit.values.size(); ++k)
        line += "; " + points.names[k] + " = " + ValueWithUncertainty(fit.values[k], fit.uncertainties[k], Held(fit, k));
    line += kit::Fill(kit::Tr("Measurements", "; χ²ᵣ = %1, R² = %2"),
                      {ReadoutValue(fit.reducedChiSquare), Number(fit.rSquared, 3)});
    return line;
}

// Each sentence begins with a space, so the text can follow other sentences directly, and without
// measurements it adds nothing. It does not mention points outside the chart's range, as it is not
// given the range.
std::string MeasurementsSentences(const MeasuredPoints& points)
{
    if (!points.Loaded())
        return {};
    const std::size_t count = points.table.positions.size();
    std::string text = " " + kit::Fill(kit::Tr("Measurements", "Μετρήσεις από το %1: %2 σημεία."),
                                       {Quoted(points.fileName), std::to_string(count)});
    if (points.table.ignoredLines > 0)
        text += " " + kit::Fill(points.table.ignoredLines == 1 ? kit::Tr("Measurements", "1 γραμμή αγνοήθηκε.")
                                                               : kit::Tr("Measurements", "%1 γραμμές αγνοήθηκαν."),
                                {std::to_string(points.table.ignoredLines)});
    if (points.table.runCount > 1)
        text += " " + kit::Fill(kit::Tr("Measurements", "Διαβάστηκε το %1 από %2 σειρές μετρήσεων."),
                                {points.table.runName, std::to_string(points.table.runCount)});
    if (points.fit) {
        const measurements::FitResult& fit = *points.fit;
        std::string values;
        // The same pairing by index as in MeasurementsLine, so the chart's line and these
        // sentences give the same numbers.
        for (std::size_t k = 0; k < points.names.size() && k < fit.values.size(); ++k)
            values += (values.empty() ? "" : "; ") + points.names[k] + " = " +
                      ValueWithUncertainty(fit.values[k], fit.uncertainties[k], Held(fit, k));
        text += " " + kit::Fill(kit::Tr("Measurements", "Προσαρμογή: %1· χ²ᵣ = %2, R² = %3, %4 σημεία."),
                                {values, ReadoutValue(fit.reducedChiSquare), Number(fit.rSquared, 3),
                                 std::to_string(fit.pointsUsed)});
    }
    return text;
}

// Nothing here touches a MeasurementState: loading, fitting and clearing are left to the three
// callbacks, which are moved into the commands.
void AddMeasurementCommands(ChartExport* chartExport, std::function<void()> load, std::function<void()> fit,
                            std::function<void()> clear)
{
    chartExport->StartCommandGroup();
    chartExport->AddCommand(kit::QTr("Measurements", "Φόρτωση μετρήσεων…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                            std::move(load));
    chartExport->AddCommand(kit::QTr("Measurements", "Προσαρμογή"), QKeySequence(Qt::CTRL | Qt::Key_F), std::move(fit));
    chartExport->AddCommand(kit::QTr("Measurements", "Καθαρισμός μετρήσεων"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), std::move(clear));
}
