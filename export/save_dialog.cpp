#include "export/save_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTreeView>
#include <QStandardPaths>

#include "platform/dialogs.h"
#include "platform/hook.h"

namespace {

// The extension a filter such as "Εικόνα PNG (*.png)" names, without the dot.
QString SuffixOfFilter(const QString& filter)
{
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0)
        return {};
    // For "Εικόνα PNG (*.png)" the star is at 12 and the bracket at 17, so 3 characters from 14
    // give "png".
    return filter.mid(star + 2, filter.indexOf(QLatin1Char(')'), star) - star - 2);
}

QString AskRealDialog(const SaveNameRequest& request)
{
    const std::unique_ptr<QFileDialog> dialog = MakeSaveDialog(request);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().front();
}

QString& LastFolder()
{
    static QString folder;
    return folder;
}

} // namespace

std::unique_ptr<QFileDialog> MakeSaveDialog(const SaveNameRequest& request)
{
    auto dialog = std::make_unique<QFileDialog>(nullptr, request.title, QString(),
                                                request.filters.join(QStringLiteral(";;")));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(request.suggestedPath);
    // The dialog adds the chosen type's extension itself, so it asks before
    // replacing the file of that full name.
    dialog->setDefaultSuffix(SuffixOfFilter(request.filters.value(0)));
    QFileDialog* raw = dialog.get();
    QObject::connect(raw, &QFileDialog::filterSelected, raw,
                     [raw](const QString& filter) { raw->setDefaultSuffix(SuffixOfFilter(filter)); });
    // Qt's widths suit English: Greek sizes and types ("185 KiB", «Αρχείο png»)
    // would be cut. Each loaded folder widens the size, type and date columns to
    // what they hold; the user may still narrow them.
    if (auto* model = raw->findChild<QFileSystemModel*>()) {
        QObject::connect(model, &QFileSystemModel::directoryLoaded, raw, [raw] {
            if (auto* details = raw->findChild<QTreeView*>())
                for (int column = 1; column < details->model()->columnCount(); ++column) {
                    const int before = details->columnWidth(column);
                    details->resizeColumnToContents(column);
                    details->setColumnWidth(column, std::max(before, details->columnWidth(column)));
                }
        });
    }
    return dialog;
}

bool DownloadInstead(const QString& title, const std::vector<DownloadOption>& options)
{
#ifdef __EMSCRIPTEN__
    if (options.size() == 1) {
        QFileDialog::saveFileContent(options.front().bytes, options.front().fileName);
        return true;
    }
    QWidget* owner = QApplication::activeWindow();
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, title, QMessageBox::Cancel, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Its shortcuts work again as the question closes.
    if (owner)
        QObject::connect(box, &QMessageBox::finished, owner, [owner] { kit::GiveKeyboardBack(owner); });
    // A dialog, not the sheet a window-modal box becomes, which the page would fill.
    box->setWindowModality(Qt::WindowModal);
    box->setWindowFlags((box->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    for (const DownloadOption& option : options) {
        QPushButton* button = box->addButton(option.label, QMessageBox::AcceptRole);
        if (!box->defaultButton())
            box->setDefaultButton(button);
        QObject::connect(button, &QPushButton::clicked, box,
                         [option] { QFileDialog::saveFileContent(option.bytes, option.fileName); });
    }
    box->open();
    return true;
#else
    (void)title;
    (void)options;
    return false;
#endif
}

QString LastSaveFolder() { return LastFolder(); }

void RememberSaveFolder(const QString& folder) { LastFolder() = folder; }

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
    // writableLocation() may name a folder that does not exist, so it is checked before use.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

} // namespace

QString DefaultPictureFolder() { return FolderOr(QStandardPaths::PicturesLocation); }

QString DefaultDataFolder() { return FolderOr(QStandardPaths::DocumentsLocation); }
