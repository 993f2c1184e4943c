// What a picture file says of itself: the command that makes it again, the
// description a person reads, and the SVG's metadata, escaped.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QXmlStreamReader>

#include "export/export_formats.h"
#include "platform/kit.h"

namespace {

// Checks the text that goes with an exported figure: the command, the description, the PNG entries
// and the SVG metadata. Each test starts from the record built here and alters its own copy. The
// command and the description are first compared with literal text; the PNG and SVG tests then
// take FigureCommand and FigureSummary as the expected values, so they rest on those earlier
// checks. Language and decimal mark are set through kit and outlive a call, so the tests that
// change them set them again at their end.
FigureRecord SlitRecord()
{
    FigureRecord record;
    record.window = "single-slit";
    record.title = "Περίθλαση από μονή σχισμή";
    record.language = "el";
    record.version = "0.1.0";
    // Each input gives a key, a value, a symbol and a unit. The command uses the first two, the
    // description the last three: the third entry becomes "--set min=-0.5" in one and "Θ min =
    // -0.5°" in the other.
    record.inputs = {{"lambda", "4.5", "λ", ""}, {"d", "6", "d", ""}, {"min", "-0.5", "Θ min", "°"}};
    record.size = QSize(698, 512);
    record.output = "single_slit_lambda4.5_d6.png";
    return record;
}

TEST(FigureRecordTest, TheCommandNamesEveryInputWithAPointWhateverTheLocale)
{
    struct Case {
        const char* name;
        // Applied to a fresh SlitRecord() on every pass, so no case sees the changes of another.
        std::function<void(FigureRecord&)> change;
        std::string command;
    };
    // Stops before the size because kept curves and the scale stand at different places after it:
    // --keep comes before --size, --scale between --size and -o.
    const std::string slit = "velorin --language el export single-slit --set lambda=4.5 --set d=6 --set min=-0.5";
    const std::vector<Case> cases = {
        {"a still window", [](FigureRecord&) {}, slit + " --size 698x512 -o single_slit_lambda4.5_d6.png"},
        {"kept curves, oldest first, each as --keep takes it",
         [](FigureRecord& r) { r.kept = {{{"lambda", "2", "λ", ""}, {"d", "6", "d", ""}}, {{"lambda", "8", "λ", ""}}}; },
         slit + " --keep lambda=2,d=6 --keep lambda=8 --size 698x512 -o single_slit_lambda4.5_d6.png"},
        {"an animation's moment",
         [](FigureRecord& r) {
             r.window = "radar";
             // The unit " km/h" stays out of the command, while "1000km" passes whole because
             // there the unit is part of the value.
             r.inputs = {{"speed", "120", "υ", " km/h"}, {"length", "1000km", "L", ""}};
             r.time = "7.77e-09";
         },
         "velorin --language el export radar --set speed=120 --set length=1000km --time 7.77e-09 --size 698x512 -o "
         "single_slit_lambda4.5_d6.png"},
        {"a whole scale is given", [](FigureRecord& r) { r.scale = 2; },
         slit + " --size 698x512 --scale 2 -o single_slit_lambda4.5_d6.png"},
        // --scale takes whole numbers only: the command cannot say 1.5.
        {"a fractional scale is left out", [](FigureRecord& r) { r.scale = 1.5; },
         slit + " --size 698x512 -o single_slit_lambda4.5_d6.png"},
        {"a word a shell would split is quoted",
         [](FigureRecord& r) {
             // Inside single quotes a shell has no escape for a single quote, so the word is
             // closed, \' is added and the quotes open again: x=a b'c becomes 'x=a b'\''c'. The
             // output name is quoted too, or the shell would expand $HOME.
             r.inputs = {{"x", "a b'c", "x", ""}};
             r.output = "$HOME.png";
         },
         "velorin --language el export single-slit --set 'x=a b'\\''c' --size 698x512 -o '$HOME.png'"},
        {"no window name, no command", [](FigureRecord& r) { r.window.clear(); }, ""},
    };
    // Both marks must give the same command. A comma in a number would also clash with --keep,
    // where it parts one input from the next.
    for (const char separator : {'.', ','}) {
        kit::SetDecimalSeparator(separator);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", decimal mark " + separator);
            FigureRecord record = SlitRecord();
            c.change(record);
            EXPECT_EQ(FigureCommand(record), c.command);
        }
    }
    kit::SetDecimalSeparator('.');
}

TEST(FigureRecordTest, TheDescriptionFollowsTheLanguageAndTheLocalesDecimalMark)
{
    // The restoring sits in a destructor because the ASSERT_TRUE in the loop returns from the test
    // when it fails, which would skip plain statements at the end.
    struct GreekBack {
        ~GreekBack()
        {
            kit::SetLanguage(kit::Language::Greek);
            kit::SetDecimalSeparator('.');
        }
    } greekBack;
    FigureRecord record = SlitRecord();
    record.kept = {{{"lambda", "2.5", "λ", ""}}};
    record.time = "0.7";
    record.measuredFile = "run.txt";
    record.measuredPoints = 12;
    // Taken once, before the language changes. It carries the record's own "--language el", so
    // even the English description must end with that same command.
    const std::string command = FigureCommand(record);
    // Title and symbols come from the record as they are, so the English text still opens in
    // Greek. With the decimal comma the inputs are parted by semicolons, "λ = 4,5; d = 6", and
    // with the point by commas.
    const struct {
        kit::Language language;
        char separator;
        std::string summary;
    } cases[] = {
        {kit::Language::Greek, ',',
         "Περίθλαση από μονή σχισμή: λ = 4,5; d = 6; Θ min = -0,5°. Κρατημένες καμπύλες για σύγκριση: (λ = 2,5). "
         "Η στιγμή της κίνησης: t = 0,7 s. Μετρήσεις από το αρχείο «run.txt» (12 σημεία), που η εντολή δεν "
         "ξαναφέρνει. Velorin 0.1.0· η ίδια εικόνα ξαναγίνεται με: " +
             command},
        {kit::Language::English, '.',
         "Περίθλαση από μονή σχισμή: λ = 4.5, d = 6, Θ min = -0.5°. Curves kept for comparison: (λ = 2.5). "
         "The moment of the animation: t = 0.7 s. Measured points from the file “run.txt” (12 points), which the "
         "command does not bring back. Velorin 0.1.0; the same picture is made again with: " +
             command},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kit::LanguageCode(c.language));
        ASSERT_TRUE(kit::SetLanguage(c.language));
        kit::SetDecimalSeparator(c.separator);
        EXPECT_EQ(FigureSummary(record), c.summary);
        // The command inside stays the machine's, '.' whatever the mark.
        EXPECT_NE(FigureSummary(record).find("lambda=4.5"), std::string::npos);
    }
}

TEST(FigureRecordTest, PngTextKeepsMachineKeysEnglishAndValuesExact)
{
    FigureRecord record = SlitRecord();
    record.kept = {{{"lambda", "2", "λ", ""}, {"d", "3", "d", ""}}};
    // The command leaves a fractional scale out, so Velorin.scale is where 1.25 has to appear.
    record.scale = 1.25;
    // A map gives lookup by key, and emplace reports a repeated key instead of overwriting the
    // first value.
    std::map<QString, QString> text;
    for (const auto& [key, value] : FigurePngText(record)) {
        EXPECT_TRUE(text.emplace(key, value).second) << "a key twice: " << key.toStdString();
        // PNG keywords: 1 to 79 Latin-1 characters.
        EXPECT_TRUE(!key.isEmpty() && key.size() <= 79 && key == QString::fromLatin1(key.toLatin1()));
        // Qt reads a key with a space or a colon back as part of the description.
        EXPECT_FALSE(key.contains(' ') || key.contains(':')) << key.toStdString();
        EXPECT_FALSE(value.contains('\n')) << key.toStdString();
    }
    EXPECT_EQ(text["Title"], QString::fromStdString(record.title));
    EXPECT_EQ(text["Description"], QString::fromStdString(FigureSummary(record)));
    EXPECT_EQ(text["Software"], "Velorin 0.1.0");
    EXPECT_EQ(text["Source"], QString::fromStdString(FigureCommand(record)));
    EXPECT_EQ(text["Velorin.window"], "single-slit");
    // Keyed by the input's machine name, since the symbol λ is not Latin-1 and could not stand in
    // a PNG keyword.
    EXPECT_EQ(text["Velorin.input.lambda"], "4.5");
    EXPECT_EQ(text["Velorin.input.min"], "-0.5");
    // Kept curves are numbered from 1, and each value has the form --keep takes.
    EXPECT_EQ(text["Velorin.kept.1"], "lambda=2,d=3");
    EXPECT_EQ(text["Velorin.size"], "698x512");
    EXPECT_EQ(text["Velorin.scale"], "1.25");
    EXPECT_EQ(text["Velorin.language"], "el");
    EXPECT_EQ(text["Velorin.version"], "0.1.0");
    // Uses count, because text["Velorin.time"] would insert an empty entry and could not tell a
    // missing key from an empty value.
    EXPECT_EQ(text.count("Velorin.time"), 0u); // a still window has no moment

    // Without a window there is no command, so Source must go along with every Velorin entry.
    record.window.clear();
    for (const auto& [key, value] : FigurePngText(record))
        EXPECT_FALSE(key == "Source" || key.startsWith("Velorin.")) << key.toStdString();
}

// What a reader of the SVG finds: its title, description and the figure's metadata.
struct ReadSvg {
    bool wellFormed = false;
    QString error;
    QString title, desc, command, window, time;
    std::vector<std::pair<QString, QString>> inputs; // the drawn ones, then each kept curve's
    int keptCurves = 0;
    int metadataElements = 0;
};

// Walks the document once and acts on start tags alone. It does not look at parents, so a kept
// curve's inputs land in the same list as the drawn ones, in document order. readElementText
// raises an error on a child element, so unescaped markup in a title or description shows up as a
// document that is not well formed.
ReadSvg Read(const QByteArray& svg)
{
    ReadSvg read;
    QXmlStreamReader xml(svg);
    // Elements are matched by namespace and local name, so the prefix the writer picks does not
    // matter.
    const QString ns = QStringLiteral("urn:velorin:figure");
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        const bool svgElement = xml.namespaceUri() == QLatin1String("http://www.w3.org/2000/svg");
        if (svgElement && name == "title")
            read.title = xml.readElementText();
        else if (svgElement && name == "desc")
            read.desc = xml.readElementText();
        else if (name == "metadata")
            ++read.metadataElements;
        else if (xml.namespaceUri() == ns && name == "figure") {
            read.window = xml.attributes().value("window").toString();
            read.time = xml.attributes().value("time").toString();
        } else if (xml.namespaceUri() == ns && name == "input")
            read.inputs.emplace_back(xml.attributes().value("name").toString(),
                                     xml.attributes().value("value").toString());
        else if (xml.namespaceUri() == ns && name == "kept")
            ++read.keptCurves;
        else if (xml.namespaceUri() == ns && name == "command")
            read.command = xml.readElementText();
    }
    // atEnd() also turns true on an error, so the end of the loop alone does not prove that the
    // document was read to its end.
    read.wellFormed = !xml.hasError();
    read.error = xml.errorString();
    return read;
}

TEST(FigureRecordTest, SvgRecordIsEscapedAndReadsBackFirstInTheRoot)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    const QByteArray tail = "<g fill=\"none\">\n<rect x=\"1\" y=\"2\"/>\n</g>\n</svg>\n";
    // The inputs differ in how the root's tag ends. In the last one the first '>' lies inside
    // data-x='a>b', so a plain search for that character would cut the tag in two.
    const struct {
        const char* name;
        QByteArray svg;
    } svgs[] = {
        {"the root's tag on its own line", head + "<svg width=\"10mm\" xmlns=\"http://www.w3.org/2000/svg\">\n" + tail},
        {"no line end after the root's tag", head + "<svg xmlns=\"http://www.w3.org/2000/svg\">" + tail},
        {"a '>' inside a quoted attribute of the root",
         head + "<svg xmlns=\"http://www.w3.org/2000/svg\" data-x='a>b' id=\"c>d\">\n" + tail},
    };
    FigureRecord record = SlitRecord();
    // Holds the characters XML reserves, the "]]>" that may not stand raw in text, and a control
    // character. The inputs below try the same in attribute values.
    record.title = "A <b> & \"c\" 'd' ]]> \x01";
    record.inputs = {{"lambda", "<&\">'", "λ", ""}, {"d", "]]>", "d", ""}};
    record.kept = {{{"lambda", "a&b", "λ", ""}}};
    record.time = "0.07";
    for (const auto& s : svgs) {
        SCOPED_TRACE(s.name);
        const QByteArray out = WithFigureRecord(s.svg, record);
        const ReadSvg read = Read(out);
        ASSERT_TRUE(read.wellFormed) << read.error.toStdString() << "\n" << out.toStdString();
        // A control character has no place in XML 1.0: left out, the rest as it was.
        EXPECT_EQ(read.title.toStdString(), "A <b> & \"c\" 'd' ]]> ");
        // The summary contains the title, so the control character has to go from the expected
        // text too.
        std::string summary = FigureSummary(record);
        std::erase(summary, '\x01');
        EXPECT_EQ(read.desc.toStdString(), summary);
        EXPECT_EQ(read.metadataElements, 1);
        EXPECT_EQ(read.window, "single-slit");
        EXPECT_EQ(read.time, "0.07");
        EXPECT_EQ(read.command, QString::fromStdString(FigureCommand(record)));
        const std::vector<std::pair<QString, QString>> inputs = {
            {"lambda", "<&\">'"}, {"d", "]]>"}, {"lambda", "a&b"}};
        EXPECT_EQ(read.inputs, inputs);
        EXPECT_EQ(read.keptCurves, 1);
        // The drawing itself is untouched, and the record stands before it.
        EXPECT_TRUE(out.endsWith(tail));
        // Everything before the tail must also be unchanged. Together with the check above, this
        // leaves the end of the root's tag, after its line end if it has one, as the one place for
        // the record.
        EXPECT_TRUE(out.startsWith(s.svg.left(s.svg.indexOf(tail))));
        EXPECT_LT(out.indexOf("<metadata"), out.indexOf("<g fill"));
    }
    // No root element: nothing to put the record in.
    EXPECT_EQ(WithFigureRecord("<html/>", record), QByteArray("<html/>"));
}

} // namespace
