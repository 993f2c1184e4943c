#pragma once
// Pictures and data out of a window: what every window shares (the context
// menu and its shortcuts, the clipboard, and running the exports). Each
// window only declares what it has, through a ChartSource.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include "export/export_formats.h"
#include "platform/forms.h"

class QAction;
class QKeySequence;
class QMenu;
class QPoint;

struct ChartSource {
    std::function<ChartDescription()> describe;
    // Draws the picture once more through the form's canvas, which has a
    // vector target attached; `surfaceToo` tells the canvas whether the
    // drawing also goes to the surface (a full pass may redraw it; a replay of
    // an animation frame must not).
    std::function<void()> drawAgain;
    bool surfaceToo = true;
};

// Owned by its form: the context menu on the drawing area, the three actions
// with their shortcuts, and the exports they run.
class ChartExport : public kit::FormPart {
public:
    ChartExport(kit::Form* form, ChartSource source);
    ~ChartExport() override;

    ChartDescription Describe() const { return source_.describe(); }

    // The window's name on the command line, which the picture files name
    // in the command that makes them again.
    void SetWindowName(std::string name) { windowName_ = std::move(name); }
    // What a file of `format` says of the picture described.
    FigureRecord Figure(const ChartDescription& description, ExportFormat format) const;

    // The picture on the surface, at its device pixel ratio, with the
    // figure's record as its text.
    QImage Picture() const;
    // The same picture as a vector drawing: the drawing runs once more with
    // the canvas's vector target attached; the figure's record is its title,
    // description and metadata. Raises what the drawing raises.
    QByteArray PictureSvg();
    QByteArray DataCsv() const;
    // The bytes of `format` (Unknown, or nothing drawn, gives none).
    QByteArray Encode(ExportFormat format);

    // Writes `path` in the format its extension names; the empty string on
    // success, otherwise the message of the failure (also when nothing is drawn).
    std::string WriteTo(const QString& path);

    // The three menu commands; failures are reported in a message box.
    void SavePicture();
    void CopyPicture();
    void ExportData();

    // A command of the window's own in the context menu, after the exports:
    // its shortcut works wherever the window is active (also over an edit box's
    // own use of the keys), and it runs through the handler guard.
    QAction* AddCommand(const QString& text, const QKeySequence& keys, std::function<void()> command);
    // The commands added from now on stand apart in the menu, after a separator.
    void StartCommandGroup();

    QMenu* Menu() const { return menu_; }
    QAction* SavePictureAction() const { return save_; }
    QAction* CopyPictureAction() const { return copy_; }
    QAction* ExportDataAction() const { return data_; }
    // Opens the context menu at a client position if it lies on the drawing
    // area (an open one stays as it is); returns whether it is open.
    bool OpenMenuAt(const QPoint& clientPos);

private:
    QImage PictureOnSurface() const;
    QByteArray PictureSvgAtSurface();
    // What an export writes, all taken at one moment.
    struct Snapshot {
        ChartDescription description; // no columns: nothing drawn, nothing taken
        QByteArray png;
        QByteArray svg;
        QByteArray csv;
    };
    // The bytes of `format`; Unknown takes both picture formats.
    Snapshot Take(ExportFormat format);
    static std::string Write(const QString& path, ExportFormat format, const Snapshot& snapshot);
    void Run(const std::function<void()>& command);
    // Asks for a name in one of `formats` (the first is the default) and writes what was taken before asking.
    void SaveAs(const QString& title, const QStringList& filters, const std::vector<ExportFormat>& formats);

    kit::Form* form_;
    ChartSource source_;
    std::string windowName_;
    QMenu* menu_;
    QAction* save_;
    QAction* copy_;
    QAction* data_;
    class KeepWindowShortcuts;
    KeepWindowShortcuts* shortcuts_ = nullptr;
};
