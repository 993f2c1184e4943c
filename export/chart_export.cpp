/*
 * Turns the chart a window has drawn into PNG, SVG or CSV, and offers this through a context menu
 * and shortcuts. The constructor builds the actions; each one triggers its command through Run.
 * File saving passes through Take, which encodes everything into a Snapshot first, and then
 * through Write, while the clipboard takes its picture directly. A PNG is cut out of the form's
 * surface, whereas an SVG comes from running the source's drawAgain into a vector target. A
 * description without columns means that nothing was drawn, and the commands then report an error
 * instead of producing output.
 */
#include "export/chart_export.h"

#include <algorithm>

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include "export/save_dialog.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/guard.h"
#include "platform/translation.h"

namespace {

constexpr double kInchesPerMetre = 1.0 / 0.0254;
// Logical pixels per inch, used for both picture formats so that they state the same physical
// size.
constexpr int kDesignDpi = 96;

void ShowError(const std::string& text)
{
    kit::MessageRequest request;
    request.text = text;
    // The fixed caption serves when there is no application object to ask for a title.
    request.caption = kit::App() ? kit::App()->Title() : std::string("Velorin");
    request.icon = kit::MessageIcon::Error;
    kit::ShowMessageBox(request);
}

QByteArray EncodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::string NoData()
{
    return kit::Tr("ChartExport", "Δεν υπάρχουν δεδομένα για εξαγωγή: το παράθυρο δεν έχει σχεδιάσει καμπύλη.");
}

std::string NoPicture()
{
    return kit::Tr("ChartExport", "Δεν υπάρχει εικόνα για αποθήκευση: το παράθυρο δεν έχει σχεδιάσει καμπύλη.");
}

// A save dialog's filter: the translated name, then the pattern, which stays
// as it is because the dialog reads the extension from it.
QString Filter(const QString& name, const char* pattern)
{
    // SaveAs recovers the bare name by cutting at the last " (", so \"Name (*.png)\" must keep
    // this shape.
    return name + QStringLiteral(" (") + QLatin1String(pattern) + u')';
}

// The dot is part of the result, so it can be appended straight to a file stem. Unknown gives an
// empty string.
QString SuffixOf(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Png:
        return QStringLiteral(".png");
    case ExportFormat::Svg:
        return QStringLiteral(".svg");
    case ExportFormat::Csv:
        return QStringLiteral(".csv");
    case ExportFormat::Unknown:
        break;
    }
    return {};
}

} // namespace

// An edit box claims some keys for itself (Ctrl+E moves to the end of the
// line on X11); the window's three commands keep theirs wherever the focus is.
class ChartExport::KeepWindowShortcuts : public QObject {
public:
    explicit KeepWindowShortcuts(QWidget* window) : QObject(window), window_(window)
    {
        // Installed on the application because the event goes to whichever widget has the focus,
        // not to the window. Qt drops the filter when this object is destroyed with its parent
        // window.
        QCoreApplication::instance()->installEventFilter(this);
    }

    void Add(QAction* action) { actions_.push_back(action); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends ShortcutOverride before it runs a shortcut; a widget that accepts it receives
        // the key as ordinary input instead.
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Keys pressed in other windows pass untouched, since this filter sees the events of the
        // whole application.
        if (!widget || widget->window() != window_)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : actions_) {
            if (action->shortcut() == pressed) {
                event->ignore(); // not overridden: the shortcut runs
                // Returning true stops the event here, so the focused edit box never gets the
                // chance to accept it.
                return true;
            }
        }
        return false;
    }

private:
    QWidget* window_;
    // Not owned: the actions are children of the same window as this filter.
    std::vector<QAction*> actions_;
};

ChartExport::ChartExport(kit::Form* form, ChartSource source) : form_(form), source_(std::move(source))
{
    QWidget* window = form_->ClientWidget();
    // The menu and the filter must exist before the first command is added, because AddCommand
    // puts each action into both.
    menu_ = new QMenu(window);
    shortcuts_ = new KeepWindowShortcuts(window);
    auto addCommand = [this](const QString& text, QKeySequence keys, void (ChartExport::*command)()) {
        return AddCommand(text, keys, [this, command] { (this->*command)(); });
    };
    save_ = addCommand(kit::QTr("ChartExport", "Αποθήκευση εικόνας…"), QKeySequence(Qt::CTRL | Qt::Key_S),
                       &ChartExport::SavePicture);
    // Ctrl+Shift+C: plain Ctrl+C keeps copying text in an edit box.
    copy_ = addCommand(kit::QTr("ChartExport", "Αντιγραφή εικόνας"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                       &ChartExport::CopyPicture);
    data_ = addCommand(kit::QTr("ChartExport", "Εξαγωγή δεδομένων…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                       &ChartExport::ExportData);

    // With this policy Qt emits customContextMenuRequested instead of calling the widget's own
    // context menu handler. The position arrives in window coordinates and is converted for
    // OpenMenuAt.
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(window, &QWidget::customContextMenuRequested, menu_,
                     [this](const QPoint& pos) { OpenMenuAt(form_->FromWindow(pos)); });
}

// The menu, the actions and the shortcut filter are children of the form's client widget, so Qt
// deletes them with it and nothing is released here.
ChartExport::~ChartExport() = default;

QAction* ChartExport::AddCommand(const QString& text, const QKeySequence& keys, std::function<void()> command)
{
    QWidget* window = form_->ClientWidget();
    auto* action = new QAction(text, window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // Menu click and shortcut both trigger the action, so either way the command goes through Run
    // and its guard.
    QObject::connect(action, &QAction::triggered, window,
                     [this, command = std::move(command)] { Run(command); });
    window->addAction(action); // the shortcut works wherever the window is active
    menu_->addAction(action);
    shortcuts_->Add(action);
    return action;
}

void ChartExport::StartCommandGroup()
{
    if (!menu_->actions().isEmpty())
        menu_->addSeparator();
}

bool ChartExport::OpenMenuAt(const QPoint& clientPos)
{
    // Only columns from drawingLeft on belong to the drawing area; further left the request is
    // declined.
    if (clientPos.x() < Describe().drawingLeft)
        return false;
    // One key may ask twice (a platform's keyboard request and the key
    // itself): the open menu stays where it is.
    if (menu_->isVisible())
        return true;
    // The position goes from client to window to screen coordinates. popup() returns at once, so
    // the caller is not held while the menu is open.
    menu_->popup(form_->ClientWidget()->mapToGlobal(form_->ToWindow(clientPos)));
    return true;
}

void ChartExport::Run(const std::function<void()>& command) { kit::RunGuarded(form_, kit::HandlerKind::Input, command); }

#ifndef VELORIN_VERSION
// Used when the build does not define a version, so that the record's field still has a value.
#define VELORIN_VERSION "0"
#endif

FigureRecord ChartExport::Figure(const ChartDescription& description, ExportFormat format) const
{
    FigureRecord record;
    record.window = windowName_;
    record.title = form_->Caption();
    record.language = kit::LanguageCode(kit::CurrentLanguage());
    record.version = VELORIN_VERSION;
    record.inputs = description.inputs;
    record.kept = description.kept;
    record.time = description.time;
    record.measuredFile = description.measuredFile;
    record.measuredPoints = description.measuredPoints;
    // The size is in logical pixels and the device ratio is kept apart, so both are needed to get
    // the pixel count.
    record.size = QSize(form_->ClientWidth(), form_->ClientHeight());
    record.scale = form_->Canvas()->DeviceRatio();
    // A stem \"wave\" saved as PNG gives \"wave.png\"; without a stem the output name stays unset.
    if (!description.fileStem.empty())
        record.output = description.fileStem + SuffixOf(format).toStdString();
    return record;
}

QImage ChartExport::Picture() const
{
    if (form_->Zoom() == 1.0)
        return PictureOnSurface();
    // Zoomed, the window draws at more density than the picture has: drawn
    // again at the screen's own, the file is what it is unzoomed.
    QImage picture;
    // Both steps belong inside the callback: the surface must be drawn again and copied while the
    // form is unzoomed.
    form_->DrawUnzoomed([&] {
        source_.drawAgain();
        picture = PictureOnSurface();
    });
    return picture;
}

QImage ChartExport::PictureOnSurface() const
{
    const QImage& surface = form_->Surface();
    const kit::Canvas* canvas = form_->Canvas();
    const double ratio = canvas->DeviceRatio();
    const ChartDescription description = Describe();
    // Clipped to the client area, because QImage::copy would fill any part outside the surface
    // with blank pixels.
    const QRect rect = description.picture.intersected(QRect(0, 0, form_->ClientWidth(), form_->ClientHeight()));
    // The device pixels the logical rectangle covers, as the canvas maps them.
    const QRect device(QPoint(canvas->ToDevice(rect.left()), canvas->ToDevice(rect.top())),
                       QPoint(canvas->ToDevice(rect.left() + rect.width()) - 1,
                              canvas->ToDevice(rect.top() + rect.height()) - 1));
    // Both edges are mapped rather than the width, and the - 1 is there because QRect's corner is
    // inclusive. Where ToDevice doubles, logical columns 10 to 109 become 20 to 219, which is 200
    // pixels.
    QImage picture = surface.copy(device);
    picture.setDevicePixelRatio(ratio);
    // The density grows with the ratio, so the printed size stays the same: ratio 1 gives 3780
    // dots per metre and ratio 2 gives 7559 for twice as many pixels.
    const int dotsPerMetre = qRound(kDesignDpi * ratio * kInchesPerMetre);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    if (!description.columns.empty())
        for (const auto& [key, value] : FigurePngText(Figure(description, ExportFormat::Png)))
            picture.setText(key, value);
    return picture;
}

QByteArray ChartExport::PictureSvg()
{
    if (form_->Zoom() == 1.0)
        return PictureSvgAtSurface();
    // The canvas keeps to the surface's pixels in the vector drawing too: those of the screen, unzoomed.
    QByteArray svg;
    // No drawAgain is needed beforehand, unlike in Picture, because PictureSvgAtSurface does the
    // drawing itself.
    form_->DrawUnzoomed([&] { svg = PictureSvgAtSurface(); });
    return svg;
}

QByteArray ChartExport::PictureSvgAtSurface()
{
    // Description and record are fetched before drawAgain runs, so they tell of the state the
    // export started from.
    const ChartDescription description = Describe();
    const FigureRecord record = Figure(description, ExportFormat::Svg);
    const QRect rect = description.picture;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(rect.size());
    generator.setViewBox(rect); // client coordinates, as the pass draws them
    generator.setResolution(kDesignDpi);
    // None of Qt's: it writes them unescaped. Ours go in with the metadata.
    generator.setTitle(QString());
    generator.setDescription(QString());
    {
        // The block ends the painter before `bytes` is used, since QSvgGenerator completes the
        // document only when painting ends. The scope is declared after the painter and so is
        // destroyed first, while the painter it was given still exists.
        QPainter painter(&generator);
        kit::VectorTargetScope scope(form_->Canvas(), &painter, source_.surfaceToo);
        source_.drawAgain();
    }
    // The title, description and metadata are added to the finished text, after Qt has written its
    // part.
    return WithFigureRecord(bytes, record);
}

QByteArray ChartExport::DataCsv() const { return CsvOfColumns(Describe().columns); }

ChartExport::Snapshot ChartExport::Take(ExportFormat format)
{
    Snapshot snapshot;
    snapshot.description = Describe();
    // The byte arrays stay empty; callers recognise this case by the empty columns.
    if (snapshot.description.columns.empty())
        return snapshot; // nothing drawn: nothing to take
    // Unknown stands for \"picture, format not chosen yet\": both are encoded, as the user picks
    // the extension only later. CSV is taken only when asked for by name.
    if (format == ExportFormat::Png || format == ExportFormat::Unknown)
        snapshot.png = EncodePng(Picture());
    if (format == ExportFormat::Svg || format == ExportFormat::Unknown)
        snapshot.svg = PictureSvg();
    if (format == ExportFormat::Csv)
        snapshot.csv = CsvOfColumns(snapshot.description.columns);
    return snapshot;
}

QByteArray ChartExport::Encode(ExportFormat format)
{
    const Snapshot snapshot = Take(format);
    switch (format) {
    case ExportFormat::Png:
        return snapshot.png;
    case ExportFormat::Svg:
        return snapshot.svg;
    case ExportFormat::Csv:
        return snapshot.csv;
    case ExportFormat::Unknown:
        break;
    }
    return {};
}

std::string ChartExport::WriteTo(const QString& path)
{
    const ExportFormat format = FormatOfFileName(path);
    // Checked before Take, so a name with an unusable extension costs no drawing or encoding.
    if (format == ExportFormat::Unknown)
        return kit::Fill(kit::Tr("ChartExport",
                                 "Άγνωστος τύπος αρχείου %1: η κατάληξη πρέπει να είναι .png, .svg ή .csv."),
                         {QuotedPath(path).toStdString()});
    return Write(path, format, Take(format));
}

std::string ChartExport::Write(const QString& path, ExportFormat format, const Snapshot& snapshot)
{
    if (snapshot.description.columns.empty())
        return format == ExportFormat::Csv ? NoData() : NoPicture();
    switch (format) {
    case ExportFormat::Png:
        return WriteFileSafely(path, snapshot.png);
    case ExportFormat::Svg:
        return WriteFileSafely(path, snapshot.svg);
    case ExportFormat::Csv:
        return WriteFileSafely(path, snapshot.csv);
    case ExportFormat::Unknown:
        // Both callers turn Unknown away first. That matters because the empty string returned
        // below would read as success.
        break;
    }
    return {};
}

void ChartExport::SaveAs(const QString& title, const QStringList& filters, const std::vector<ExportFormat>& formats)
{
    // Everything is taken now, before the dialog opens: an animation runs on
    // behind it, and the file must hold the moment its name was given for.
    const bool data = formats.front() == ExportFormat::Csv;
    // `formats` must not be empty, and `filters` runs parallel to it. Data is taken as CSV alone,
    // pictures as PNG and SVG together.
    const Snapshot snapshot = Take(data ? ExportFormat::Csv : ExportFormat::Unknown);
    if (snapshot.description.columns.empty()) {
        ShowError(data ? NoData() : NoPicture());
        return;
    }
    // In a browser page, a download of one of the formats, named as the dialog would suggest.
    std::vector<DownloadOption> downloads;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const QString& filter = filters.value(static_cast<qsizetype>(i));
        const QByteArray& bytes = formats[i] == ExportFormat::Csv   ? snapshot.csv
                                  : formats[i] == ExportFormat::Svg ? snapshot.svg
                                                                    : snapshot.png;
        // The label is the filter without its pattern: \"Name (*.png)\" becomes \"Name\".
        downloads.push_back({filter.left(filter.lastIndexOf(QStringLiteral(" ("))), bytes,
                             QString::fromStdString(snapshot.description.fileStem) + SuffixOf(formats[i])});
    }
    if (DownloadInstead(title, downloads))
        return;
    // The folder of the last save wins; before there is one, data and pictures each have their own
    // default.
    const QString folder = LastSaveFolder().isEmpty() ? (data ? DefaultDataFolder() : DefaultPictureFolder())
                                                      : LastSaveFolder();
    QString suggested =
        QDir(folder).filePath(QString::fromStdString(snapshot.description.fileStem) + SuffixOf(formats.front()));
    QString path;
    // Typing \"wave\" becomes \"wave.png\". If that file is new, the loop ends; if it exists, the
    // dialog opens again with the full name suggested, so that overwriting is confirmed there.
    for (;;) {
        path = SaveNames()({title, suggested, filters});
        if (path.isEmpty())
            return; // cancelled
        // Any extension ends the loop, even an unsuitable one; the check against `formats` deals
        // with it afterwards.
        if (!QFileInfo(path).suffix().isEmpty())
            break;
        // A name without an extension takes the first format's; if that names
        // an existing file, the dialog did not ask about it: ask again.
        path += SuffixOf(formats.front());
        if (!QFileInfo::exists(path))
            break;
        suggested = path;
    }
    // Remembered before writing, so the next dialog starts in this folder even when the write
    // fails.
    RememberSaveFolder(QFileInfo(path).absolutePath());
    const ExportFormat format = FormatOfFileName(path);
    std::string failure;
    // Membership in `formats` is what counts, not just a known extension: a .csv name given for a
    // picture is refused, because the snapshot holds no CSV bytes then.
    if (std::find(formats.begin(), formats.end(), format) == formats.end())
        failure = kit::Fill(kit::Tr("ChartExport", "Άγνωστος τύπος αρχείου %1: η κατάληξη πρέπει να είναι %2."),
                            {QuotedPath(path).toStdString(),
                             data ? std::string(".csv") : kit::Tr("ChartExport", ".png ή .svg")});
    else
        failure = Write(path, format, snapshot);
    if (!failure.empty())
        ShowError(failure);
}

void ChartExport::SavePicture()
{
    // PNG comes first and is therefore the suggested extension and the one added to a bare name;
    // filters and formats must keep the same order.
    SaveAs(kit::QTr("ChartExport", "Αποθήκευση εικόνας"),
           {Filter(kit::QTr("ChartExport", "Εικόνα PNG"), "*.png"),
            Filter(kit::QTr("ChartExport", "Σχέδιο SVG"), "*.svg")},
           {ExportFormat::Png, ExportFormat::Svg});
}

void ChartExport::CopyPicture()
{
    // Tested here because Picture itself does not refuse: with no columns it would still copy the
    // surface, only without the record's text.
    if (Describe().columns.empty()) {
        ShowError(NoPicture());
        return;
    }
    QGuiApplication::clipboard()->setImage(Picture());
}

void ChartExport::ExportData()
{
    // CSV as the first format also makes SaveAs choose the data folder and the data wording of its
    // messages.
    SaveAs(kit::QTr("ChartExport", "Εξαγωγή δεδομένων"), {Filter(kit::QTr("ChartExport", "Δεδομένα CSV"), "*.csv")},
           {ExportFormat::Csv});
}
