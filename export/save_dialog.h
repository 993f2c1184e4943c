#pragma once
// Asking for the name of the file to save, and where the dialog starts.
#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFileDialog;

// The file name a save dialog would get, and the sink that answers it (an
// empty QString means cancelled). Tests replace the real dialog with a sink.
struct SaveNameRequest {
    QString title;
    QString suggestedPath;
    QStringList filters; // first one selected
};
using SaveNameSink = std::function<QString(const SaveNameRequest&)>;
// Installs `sink` (an empty one restores the real dialog); returns the previous one.
SaveNameSink SetSaveNameSink(SaveNameSink sink);

// The save dialog the real sink runs, not yet shown.
std::unique_ptr<QFileDialog> MakeSaveDialog(const SaveNameRequest& request);

// Default folders: the user's pictures and documents, or the home folder.
QString DefaultPictureFolder();
QString DefaultDataFolder();

// The folder of the last file saved during this run (empty before the first):
// the next dialog starts there.
QString LastSaveFolder();
void RememberSaveFolder(const QString& folder);

// A browser page saves by download, with no save dialog: there this offers
// the only option as a download at once, or asks (without waiting) which of
// several to download, and returns true; elsewhere it does nothing and
// returns false.
struct DownloadOption {
    QString label; // the button that chooses it
    QByteArray bytes;
    QString fileName;
};
bool DownloadInstead(const QString& title, const std::vector<DownloadOption>& options);

// The installed sink, the real dialog unless a test replaced it; ChartExport
// asks it for every name.
SaveNameSink& SaveNames();
