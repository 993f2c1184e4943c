#include "export/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/hook.h"

namespace {

QString AskRealDialog(const SaveNameRequest& request)
{
    QString selected = request.filters.isEmpty() ? QString() : request.filters.front();
    QString path = QFileDialog::getSaveFileName(nullptr, request.title, request.suggestedPath,
                                                request.filters.join(QStringLiteral(";;")), &selected);
    // A name typed without an extension takes the one of the chosen type.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        const qsizetype star = selected.indexOf(QStringLiteral("*."));
        if (star >= 0)
            path += selected.mid(star + 1, selected.indexOf(QLatin1Char(')'), star) - star - 1);
    }
    return path;
}

} // namespace

SaveNameSink& SaveNames()
{
    static SaveNameSink sink = AskRealDialog;
    return sink;
}

SaveNameSink SetSaveNameSink(SaveNameSink sink)
{
    return kit::ReplaceHook(SaveNames(), std::move(sink), SaveNameSink(AskRealDialog));
}

namespace {

QString FolderOr(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

} // namespace

QString DefaultPictureFolder() { return FolderOr(QStandardPaths::PicturesLocation); }

QString DefaultDataFolder() { return FolderOr(QStandardPaths::DocumentsLocation); }
