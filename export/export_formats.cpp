#include "export/export_formats.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/float_chars.h"
#include "platform/translation.h"

namespace {

std::string FailureMessage(const QString& path, const std::string& reason)
{
    return kit::Fill(kit::Tr("ExportFormats", "Δεν ήταν δυνατή η αποθήκευση του αρχείου %1: %2."),
                     {QuotedPath(path).toStdString(), reason});
}

// The reason of a failed open, write or rename, from the system's error code
// where it is known, else from Qt's description. The folder is known to exist.
std::string FailureReason(int code, const QFileDevice& file)
{
    switch (code) {
    case ENOENT:
        // The folder is there but makes no file by that name (/proc, a vanished mount).
        return kit::Fill(kit::Tr("ExportFormats", "ο φάκελος δεν δέχεται νέο αρχείο (%1)"),
                         {QString::fromLocal8Bit(std::strerror(code)).toStdString()});
    case EACCES:
    case EPERM:
        return kit::Tr("ExportFormats", "δεν επιτρέπεται η εγγραφή εκεί");
    case EROFS:
        return kit::Tr("ExportFormats", "ο δίσκος δέχεται μόνο ανάγνωση");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return kit::Tr("ExportFormats", "ο δίσκος είναι γεμάτος");
    case EFBIG:
        return kit::Tr("ExportFormats", "το αρχείο ξεπερνά το επιτρεπόμενο μέγεθος");
    case EISDIR:
        return kit::Tr("ExportFormats", "υπάρχει φάκελος με αυτό το όνομα");
    case ENAMETOOLONG:
        return kit::Tr("ExportFormats", "το όνομα είναι πολύ μεγάλο");
    default:
        break;
    }
    const QString said = file.errorString();
    for (const int known : {ENOSPC, EFBIG, EACCES, ENOENT, EROFS}) {
        if (said.contains(QString::fromLocal8Bit(std::strerror(known)), Qt::CaseInsensitive))
            return FailureReason(known, file);
    }
    return kit::Fill(kit::Tr("ExportFormats", "σφάλμα εγγραφής (%1)"), {said.toStdString()});
}

} // namespace

QString QuotedPath(const QString& path) { return kit::QTr("ExportFormats", "«%1»").arg(QDir::toNativeSeparators(path)); }

QRect RectangleArea(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

ExportFormat FormatOfFileName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ExportFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ExportFormat::Svg;
    if (suffix == QLatin1String("csv"))
        return ExportFormat::Csv;
    return ExportFormat::Unknown;
}

std::string RoundTripText(long double value, bool extended)
{
    char text[64];
    const auto result = extended ? kit::FloatToChars(text, text + sizeof text, value)
                                 : kit::FloatToChars(text, text + sizeof text, static_cast<float>(value));
    return std::string(text, result.ptr);
}

QByteArray CsvOfColumns(const std::vector<SampleColumn>& columns)
{
    std::string csv;
    std::size_t rows = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        csv += (c ? "," : "") + columns[c].name;
        rows = std::max(rows, columns[c].values.size());
    }
    csv += '\n';
    csv.reserve(csv.size() + rows * columns.size() * 14);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c)
                csv += ',';
            if (row < columns[c].values.size())
                csv += RoundTripText(columns[c].values[row], columns[c].extended);
        }
        csv += '\n';
    }
    return QByteArray::fromStdString(csv);
}

std::string WriteFileSafely(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.isDir())
        return FailureMessage(path, kit::Tr("ExportFormats", "υπάρχει φάκελος με αυτό το όνομα"));
    if (!info.absoluteDir().exists())
        return FailureMessage(path, kit::Fill(kit::Tr("ExportFormats", "ο φάκελος %1 δεν υπάρχει"),
                                              {QuotedPath(info.absolutePath()).toStdString()}));

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FailureMessage(path, FailureReason(errno, file));
    errno = 0;
    // The last part of the bytes sits in Qt's buffer until a flush, and
    // commit() ignores a failed flush: flush and check it first, or a full
    // disk would leave a cut-short file in the old one's place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int code = errno;
        file.cancelWriting();
        return FailureMessage(path, FailureReason(code, file));
    }
    errno = 0;
    if (!file.commit())
        return FailureMessage(path, FailureReason(errno, file));
    return {};
}
