/*
 * Turns a chart's samples and the record of how a figure was made into bytes and text, and puts
 * finished bytes on disk. RoundTripText fills the CSV cells, while FigureCommand builds one
 * command line that FigureSummary, the PNG text pairs and the SVG metadata all carry, so a change
 * to its form shows up in all three. A record without a window name gives an empty command, and
 * each of them then leaves the command out. FigurePngText and WithFigureRecord touch no file, and
 * WriteFileSafely knows nothing of formats: it takes bytes and reports failure as translated text.
 */
#include "export/export_formats.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include "platform/convert.h"
#include "platform/float_chars.h"
#include "platform/translation.h"

namespace {

// The reason is a translated fragment without a full stop, since the sentence around it adds one.
std::string FailureMessage(const QString& path, const std::string& reason)
{
    return kit::Fill(kit::Tr("ExportFormats", "Δεν ήταν δυνατή η αποθήκευση του αρχείου %1: %2."),
                     {QuotedPath(path).toStdString(), reason});
}

// The reason of a failed open, write or rename, from the system's error code
// where it is known, else from Qt's description. The folder is known to exist.
std::string FailureReason(int code, const QFileDevice& file)
{
    // A code of 0, meaning that the failed call left errno alone, matches no case and goes on to
    // Qt's description below.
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
    // Not every platform defines a quota error, hence the guard; an exhausted quota reads the same
    // to the user as a full disk.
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
    // Looks for the system's own wording of a known error inside Qt's text, then calls itself with
    // that code. Each code in this list has its own case above, so the recursion ends after one
    // step; a code added here without a case would recurse forever.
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
    // QRect built from two points includes both corners, while the far edges given here are
    // exclusive, hence the minus 1. Corners (10, 20) and (4, 8) give the points (4, 8) and (9,
    // 19), so 6 pixels wide and 12 high; equal x values give width 0.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

ExportFormat FormatOfFileName(const QString& path)
{
    // Only the part after the last dot counts: "run.svg.PNG" is a PNG, and a name without a dot is
    // Unknown.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ExportFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ExportFormat::Svg;
    if (suffix == QLatin1String("csv"))
        return ExportFormat::Csv;
    return ExportFormat::Unknown;
}

std::string RoundTripText(long double value, bool isDouble)
{
    // A double's own digits: as a wider type it would show its binary noise
    // (0.1 as 0.10000000000000000555), and differ from one system to the next.
    char text[64];
    // Samples are stored widened to long double, which is exact, so casting back to the narrower
    // type recovers the original value and its short digits. The flag must match the column's real
    // type: a double passed as a float would lose digits.
    const auto result = isDouble ? kit::FloatToChars(text, text + sizeof text, static_cast<double>(value))
                                 : kit::FloatToChars(text, text + sizeof text, static_cast<float>(value));
    // The characters end at result.ptr; the buffer has no terminating zero, so the length has to
    // come from there.
    return std::string(text, result.ptr);
}

QByteArray CsvOfColumns(const std::vector<SampleColumn>& columns)
{
    std::string csv;
    std::size_t rows = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Names are written as they stand, without CSV quoting, so a name must hold no comma,
        // quote or line break. The same pass finds the longest column, which sets the number of
        // rows.
        csv += (c ? "," : "") + columns[c].name;
        rows = std::max(rows, columns[c].values.size());
    }
    csv += '\n';
    // Only a capacity estimate: 3 columns of 100 rows reserve 4200 bytes beyond the header. A
    // longer text still fits, at the price of another allocation.
    csv.reserve(csv.size() + rows * columns.size() * 14);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The comma is written before the length check, so each row has as many cells as the
            // header even where a column has run out. Columns a = 1, 2 and b = 3 give the rows
            // "1,3" and "2,".
            if (c)
                csv += ',';
            if (row < columns[c].values.size())
                csv += RoundTripText(columns[c].values[row], columns[c].doubles);
        }
        csv += '\n';
    }
    return QByteArray::fromStdString(csv);
}

std::string WriteFileSafely(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    // These two checks come before the open so that the message can name the exact cause.
    // FailureReason also relies on the second one: its ENOENT text takes for granted that the
    // folder exists.
    if (info.isDir())
        return FailureMessage(path, kit::Tr("ExportFormats", "υπάρχει φάκελος με αυτό το όνομα"));
    if (!info.absoluteDir().exists())
        return FailureMessage(path, kit::Fill(kit::Tr("ExportFormats", "ο φάκελος %1 δεν υπάρχει"),
                                              {QuotedPath(info.absolutePath()).toStdString()}));

    QSaveFile file(path);
    // A successful call need not reset errno, so it is cleared before each step; otherwise a code
    // left by earlier work could be reported as the reason for this failure.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FailureMessage(path, FailureReason(errno, file));
    errno = 0;
    // The last part of the bytes sits in Qt's buffer until a flush, and
    // commit() ignores a failed flush: flush and check it first, or a full
    // disk would leave a cut-short file in the old one's place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Saved before cancelWriting(), whose own system calls may overwrite errno.
        const int code = errno;
        file.cancelWriting();
        return FailureMessage(path, FailureReason(code, file));
    }
    errno = 0;
    // Until this point the bytes are only in the temporary file; the commit is what puts them
    // under the requested name. Returning without it discards them and leaves an existing file as
    // it was.
    if (!file.commit())
        return FailureMessage(path, FailureReason(errno, file));
    return {};
}

namespace {

// The shortest text that reads back to `value`, '.' as the decimal point.
std::string NumberText(double value)
{
    char text[32];
    const auto result = kit::FloatToChars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// One argument as a POSIX shell reads it back: plain where nothing in it is special.
std::string ShellWord(const std::string& word)
{
    // An empty word is not plain, because unquoted it would vanish from the command; it becomes
    // ''. Bytes of non-ASCII letters fall outside the ranges too, so a Greek file name is quoted.
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::strchr("_.,=+-:/@%", c) != nullptr;
    });
    if (plain)
        return word;
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so an apostrophe closes the quotes, adds an
    // escaped one and opens them again: it's becomes 'it'\''s'.
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// "lambda=6,d=4": a kept curve as --keep takes it.
std::string PairsText(const std::vector<FigureInput>& inputs)
{
    // Values keep '.' as their decimal point, which leaves the comma free to separate pairs: 4.5
    // and 6 give "lambda=4.5,d=6".
    std::string text;
    for (const FigureInput& input : inputs)
        text += (text.empty() ? "" : ",") + input.name + "=" + input.value;
    return text;
}

std::string SizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

// The scale --scale can give: a whole number of device pixels per pixel.
bool WholeScale(double scale) { return scale >= 1 && scale <= 4 && scale == static_cast<int>(scale); }

// "λ = 4,5; d = 6": as a person reads them, with the locale's decimal mark,
// apart with "; " where that mark is a comma.
std::string PeopleText(const std::vector<FigureInput>& inputs)
{
    const char mark = kit::DecimalSeparator();
    std::string text;
    for (const FigureInput& input : inputs) {
        // Works on a copy, as the record's value must keep '.' for the command and the metadata.
        std::string value = input.value;
        std::replace(value.begin(), value.end(), '.', mark);
        text += (text.empty() ? "" : (mark == ',' ? "; " : ", ")) + input.label + " = " + value + input.unit;
    }
    return text;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Text an XML 1.0 file can hold: control characters but tab and line ends have no escape there.
QString XmlText(const std::string& text)
{
    QString q = Q(text);
    q.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'; });
    return q;
}

} // namespace

// Collects the arguments unquoted and quotes them in one place at the end. The language goes
// before the word "export" and the other options after the window's name, for example: velorin
// --language el export single-slit --set lambda=4.5 --size 800x600 --scale 2.
std::string FigureCommand(const FigureRecord& record)
{
    if (record.window.empty())
        return {};
    std::vector<std::string> words{"velorin"};
    if (!record.language.empty())
        words.insert(words.end(), {"--language", record.language});
    words.insert(words.end(), {"export", record.window});
    for (const FigureInput& input : record.inputs)
        words.insert(words.end(), {"--set", input.name + "=" + input.value});
    // Each kept curve gets its own --keep, so that the inputs of two curves do not run together.
    for (const std::vector<FigureInput>& kept : record.kept)
        words.insert(words.end(), {"--keep", PairsText(kept)});
    if (!record.time.empty())
        words.insert(words.end(), {"--time", record.time});
    if (!record.size.isEmpty())
        words.insert(words.end(), {"--size", SizeText(record.size)});
    // Scale 2 adds "--scale 2"; 1 adds nothing, and neither does 1.5, which the option cannot
    // express. The picture's metadata still records the exact scale through NumberText.
    if (WholeScale(record.scale) && record.scale != 1)
        words.insert(words.end(), {"--scale", std::to_string(static_cast<int>(record.scale))});
    if (!record.output.empty())
        words.insert(words.end(), {"-o", record.output});
    std::string command;
    // Quoting applies to a whole argument, so a pair such as name=value stays one word even when
    // the value holds a space.
    for (const std::string& word : words)
        command += (command.empty() ? "" : " ") + ShellWord(word);
    return command;
}

std::string FigureSummary(const FigureRecord& record)
{
    // Without inputs a template without the colon is used, so the title is not left pointing at an
    // empty list.
    std::string summary = record.inputs.empty()
                              ? kit::Fill(kit::Tr("FigureRecord", "%1."), {record.title})
                              : kit::Fill(kit::Tr("FigureRecord", "%1: %2."), {record.title, PeopleText(record.inputs)});
    if (!record.kept.empty()) {
        std::string curves;
        // The parentheses keep the curves apart, since the inputs inside one may be joined by
        // commas as well: "(λ = 4, d = 6), (λ = 5, d = 6)".
        for (const std::vector<FigureInput>& kept : record.kept)
            curves += (curves.empty() ? "" : ", ") + ("(" + PeopleText(kept) + ")");
        summary += " " + kit::Fill(kit::Tr("FigureRecord", "Κρατημένες καμπύλες για σύγκριση: %1."), {curves});
    }
    if (!record.time.empty()) {
        std::string time = record.time;
        std::replace(time.begin(), time.end(), '.', kit::DecimalSeparator());
        summary += " " + kit::Fill(kit::Tr("FigureRecord", "Η στιγμή της κίνησης: t = %1 s."), {time});
    }
    // A count of 0 means that no measurements were drawn, and the file name is then ignored; the
    // PNG and SVG records use the same test.
    if (record.measuredPoints > 0)
        summary += " " + kit::Fill(kit::Tr("FigureRecord", "Μετρήσεις από το αρχείο «%1» (%2 σημεία), που η εντολή "
                                                           "δεν ξαναφέρνει."),
                                   {record.measuredFile, std::to_string(record.measuredPoints)});
    const std::string command = FigureCommand(record);
    summary += " " + (command.empty()
                          ? kit::Fill(kit::Tr("FigureRecord", "Velorin %1."), {record.version})
                          : kit::Fill(kit::Tr("FigureRecord", "Velorin %1· η ίδια εικόνα ξαναγίνεται με: %2"),
                                      {record.version, command}));
    return summary;
}

std::vector<std::pair<QString, QString>> FigurePngText(const FigureRecord& record)
{
    std::vector<std::pair<QString, QString>> text = {
        {QStringLiteral("Title"), Q(record.title)},
        {QStringLiteral("Description"), Q(FigureSummary(record))},
        {QStringLiteral("Software"), Q("Velorin " + record.version)},
    };
    // Keys without spaces or colons: Qt reads such a key back as part of the description.
    if (const std::string command = FigureCommand(record); !command.empty()) {
        // These entries are written only when there is a command, so a record without a window
        // name yields just the title, description and software.
        text.emplace_back(QStringLiteral("Source"), Q(command));
        text.emplace_back(QStringLiteral("Velorin.window"), Q(record.window));
        for (const FigureInput& input : record.inputs)
            text.emplace_back(Q("Velorin.input." + input.name), Q(input.value));
        // Numbered from 1 in the record's order, which gives each curve a distinct key:
        // Velorin.kept.1, Velorin.kept.2.
        for (std::size_t i = 0; i < record.kept.size(); ++i)
            text.emplace_back(Q("Velorin.kept." + std::to_string(i + 1)), Q(PairsText(record.kept[i])));
        if (!record.time.empty())
            text.emplace_back(QStringLiteral("Velorin.time"), Q(record.time));
        if (record.measuredPoints > 0) {
            text.emplace_back(QStringLiteral("Velorin.measured.file"), Q(record.measuredFile));
            text.emplace_back(QStringLiteral("Velorin.measured.points"), Q(std::to_string(record.measuredPoints)));
        }
        text.emplace_back(QStringLiteral("Velorin.size"), Q(SizeText(record.size)));
        text.emplace_back(QStringLiteral("Velorin.scale"), Q(NumberText(record.scale)));
        text.emplace_back(QStringLiteral("Velorin.language"), Q(record.language));
        text.emplace_back(QStringLiteral("Velorin.version"), Q(record.version));
    }
    // Qt reads a PNG's text back with its white space simplified: written so, it reads back as written.
    for (auto& [key, value] : text)
        value = value.simplified();
    return text;
}

QByteArray WithFigureRecord(const QByteArray& svg, const FigureRecord& record)
{
    // Where the root element's opening tag ends, past any '>' in a quoted value.
    qsizetype at = svg.indexOf("<svg");
    // `quote` is 0 outside a quoted value and otherwise the character that opened it, so an
    // apostrophe within double quotes does not end the value. In <svg a="x>y"> the first '>' is
    // passed over and the scan stops at the last one.
    for (char quote = 0; at >= 0 && at < svg.size(); ++at) {
        const char c = svg[at];
        if (quote)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            break;
    }
    // With no root tag, or one that never closes, there is no place for the record, and the
    // picture is returned unchanged.
    if (at < 0 || at >= svg.size())
        return svg;
    ++at;

    static const QString ns = QStringLiteral("urn:velorin:figure");
    QByteArray inserted;
    {
        // The writer lives in its own block so that it is done with `inserted` before the code
        // below edits that array. No XML declaration is started, because the fragment goes inside
        // an existing document.
        QXmlStreamWriter xml(&inserted);
        xml.setAutoFormatting(true);
        xml.writeTextElement(QStringLiteral("title"), XmlText(record.title));
        xml.writeTextElement(QStringLiteral("desc"), XmlText(FigureSummary(record)));
        xml.writeStartElement(QStringLiteral("metadata"));
        // Declared on the metadata element so that the elements below share the prefix "velorin";
        // without it Qt would make up a prefix of its own.
        xml.writeNamespace(ns, QStringLiteral("velorin"));
        xml.writeStartElement(ns, QStringLiteral("figure"));
        xml.writeAttribute(QStringLiteral("window"), XmlText(record.window));
        xml.writeAttribute(QStringLiteral("version"), XmlText(record.version));
        xml.writeAttribute(QStringLiteral("language"), XmlText(record.language));
        xml.writeAttribute(QStringLiteral("size"), Q(SizeText(record.size)));
        xml.writeAttribute(QStringLiteral("scale"), Q(NumberText(record.scale)));
        if (!record.time.empty())
            xml.writeAttribute(QStringLiteral("time"), XmlText(record.time));
        if (record.measuredPoints > 0) {
            xml.writeAttribute(QStringLiteral("measured-file"), XmlText(record.measuredFile));
            xml.writeAttribute(QStringLiteral("measured-points"), Q(std::to_string(record.measuredPoints)));
        }
        auto writeInputs = [&xml](const std::vector<FigureInput>& inputs) {
            for (const FigureInput& input : inputs) {
                // Attributes written next still belong to this element, whose tag stays open until
                // another element starts or ends: <velorin:input name="lambda" value="4.5"/>.
                xml.writeEmptyElement(ns, QStringLiteral("input"));
                xml.writeAttribute(QStringLiteral("name"), XmlText(input.name));
                xml.writeAttribute(QStringLiteral("value"), XmlText(input.value));
            }
        };
        // The figure's own inputs sit directly under the figure element, while those of a kept
        // curve are nested in a "kept" element, which is how a reader tells them apart.
        writeInputs(record.inputs);
        for (const std::vector<FigureInput>& kept : record.kept) {
            xml.writeStartElement(ns, QStringLiteral("kept"));
            writeInputs(kept);
            xml.writeEndElement();
        }
        const std::string command = FigureCommand(record);
        if (!command.empty())
            xml.writeTextElement(ns, QStringLiteral("command"), XmlText(command));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // Automatic formatting may start the fragment with a line break. It is dropped here because
    // the next step supplies exactly one, either the picture's own after the root tag or a new
    // one.
    while (inserted.startsWith('\n'))
        inserted.remove(0, 1);
    if (at < svg.size() && svg[at] == '\n')
        ++at;
    else
        inserted.prepend('\n');
    // Puts whatever followed the root tag on a line of its own after the record.
    if (!inserted.endsWith('\n'))
        inserted += '\n';
    QByteArray result = svg;
    // The position was found in `svg` and still holds here, because `result` is an unmodified copy
    // until this insertion.
    result.insert(at, inserted);
    return result;
}
