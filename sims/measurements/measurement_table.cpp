#include "sims/measurements/measurement_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "platform/float_chars.h"

namespace measurements {
namespace {

// How the lines of a file split into numbers.
struct Dialect {
    char separator; // ' ' for any run of spaces and tabs
    char decimal;   // '.' or ','
};

// Tried in this order; the one that reads the most lines as numbers wins, the
// first on a tie. A comma separator only goes with a decimal point.
constexpr std::array<Dialect, 7> kDialects{{
    {'\t', '.'}, {'\t', ','}, {';', '.'}, {';', ','}, {',', '.'}, {' ', '.'}, {' ', ','},
}};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (IsSpace(s.front()) || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (IsSpace(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool IsBlank(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return IsSpace(c) || c == '\r'; });
}

std::vector<std::string_view> Split(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    if (separator == ' ') {
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && IsSpace(line[i]))
                ++i;
            const std::size_t start = i;
            while (i < line.size() && !IsSpace(line[i]))
                ++i;
            if (i > start)
                fields.push_back(line.substr(start, i - start));
        }
        return fields;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(Trim(line.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

// A number written with `decimal` as its mark, or none. NaN and infinities
// are numbers here, so that they are reported rather than skipped.
std::optional<double> ParseNumber(std::string_view field, char decimal)
{
    if (field.empty() || field.size() > 64)
        return std::nullopt;
    std::array<char, 64> buffer{};
    std::size_t n = 0;
    std::size_t i = 0;
    if (field[0] == '+') {
        i = 1;
        if (field.size() > 1 && field[1] == '-')
            return std::nullopt;
    }
    for (; i < field.size(); ++i) {
        char c = field[i];
        if (c == '.' || c == ',') {
            if (c != decimal)
                return std::nullopt;
            c = '.';
        }
        buffer[n++] = c;
    }
    double value = 0;
    const auto [end, ec] = kit::FloatFromChars(buffer.data(), buffer.data() + n, value);
    if (ec != std::errc() || end != buffer.data() + n)
        return std::nullopt;
    return value;
}

// The number of fields of a line that begins with two numbers, else 0.
std::size_t NumberFields(std::string_view line, Dialect d)
{
    const std::vector<std::string_view> fields = Split(line, d.separator);
    const bool numbers = fields.size() >= 2 && ParseNumber(fields[0], d.decimal) && ParseNumber(fields[1], d.decimal);
    return numbers ? fields.size() : 0;
}

bool IsNumberLine(std::string_view line, Dialect d)
{
    return NumberFields(line, d) > 0;
}

// How well a dialect reads the lines: those that begin with two numbers and
// have as many fields as most such lines do.
int Score(const std::vector<std::string_view>& lines, Dialect d)
{
    std::map<std::size_t, int> widths;
    for (std::string_view line : lines)
        if (const std::size_t n = NumberFields(line, d))
            ++widths[n];
    int best = 0;
    for (const auto& [width, count] : widths)
        best = std::max(best, count);
    return best;
}

bool ValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == 0)
            return false;
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= s.size()))
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2)
                return false;
        i += extra + 1;
    }
    return true;
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

bool Contains(const std::string& text, std::string_view word)
{
    return text.find(word) != std::string::npos;
}

// The words of a heading: runs of ASCII letters and digits, or of other bytes
// (Greek letters, °), with brackets, '#' and spaces between them.
std::vector<std::string> Words(const std::string& heading)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : heading) {
        const bool part = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c & 0x80) || c == '_';
        if (part) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

struct Heading {
    Abscissa abscissa = Abscissa::Unstated;
    LengthUnit unit = LengthUnit::None;
    bool radians = false;
};

Heading ReadFirstHeading(std::string_view field)
{
    const std::string text = Lower(field);
    Heading h;
    for (const std::string& w : Words(text)) {
        // θ alone: "θέση" (position) begins with it too.
        const bool angle = w == "θ" || w == "Θ" || w.starts_with("theta") || w.starts_with("angle") ||
                           w.starts_with("γωνί") || w.starts_with("γωνι") || w.starts_with("ΓΩΝΙ") ||
                           w.starts_with("Γωνί") || Contains(w, "deg") || Contains(w, "°") || Contains(w, "μοίρ") ||
                           Contains(w, "ΜΟΙΡ") || w == "rad" || w.ends_with("_rad");
        if (angle) {
            h.abscissa = Abscissa::Angle;
            h.radians = false;
            for (const std::string& unit : Words(text))
                h.radians = h.radians || unit == "rad" || unit.ends_with("_rad");
            return h;
        }
    }
    bool named = Contains(text, "position") || Contains(text, "θέση") || Contains(text, "Θέση") || Contains(text, "ΘΕΣΗ");
    for (const std::string& w : Words(text)) {
        named = named || w == "x" || w.starts_with("x_");
        // "x_mm" and "position_mm" name their unit after an underscore.
        const std::string unit = w.substr(w.rfind('_') == std::string::npos ? 0 : w.rfind('_') + 1);
        if (h.unit != LengthUnit::None)
            continue;
        if (unit == "um" || unit == "μm" || unit == "µm")
            h.unit = LengthUnit::Micrometre;
        else if (unit == "mm")
            h.unit = LengthUnit::Millimetre;
        else if (unit == "cm")
            h.unit = LengthUnit::Centimetre;
        else if (unit == "m")
            h.unit = LengthUnit::Metre;
    }
    if (h.unit != LengthUnit::None || named)
        h.abscissa = Abscissa::Position;
    return h;
}

bool NamesUncertainty(std::string_view field)
{
    const std::string text = Lower(field);
    for (const std::string_view word : {"σ", "sigma", "uncert", "err", "±", "δ", "αβεβαι", "σφάλμα", "std"})
        if (Contains(text, word))
            return true;
    return false;
}

// The run a heading belongs to: the number after "run #" or "run", or none.
std::optional<std::string> RunOf(std::string_view field)
{
    const std::string text = Lower(field);
    const std::size_t at = text.find("run");
    if (at == std::string::npos)
        return std::nullopt;
    std::size_t i = at + 3;
    while (i < text.size() && (text[i] == ' ' || text[i] == '#'))
        ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == start)
        return std::nullopt;
    return std::string(field.substr(at, i - at));
}

} // namespace

double MetresPer(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Micrometre:
        return 1e-6;
    case LengthUnit::Millimetre:
        return 1e-3;
    case LengthUnit::Centimetre:
        return 1e-2;
    case LengthUnit::Metre:
    case LengthUnit::None:
        return 1.0;
    }
    return 1.0;
}

TableRead ReadTable(std::string_view text)
{
    TableRead read;
    if (text.size() > kMaxTableBytes) {
        read.error = TableError::TooLarge;
        return read;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (!ValidUtf8(text)) {
        read.error = TableError::NotText;
        return read;
    }

    // Lines keep their tabs: a leading empty cell is a column too. Some
    // spreadsheets end lines with CR alone.
    const char lineEnd = text.find('\n') == std::string_view::npos ? '\r' : '\n';
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = text.find(lineEnd, start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (IsBlank(line))
            line = {};
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }

    // The dialect is judged on the first lines with text: enough to tell, and
    // a long file is then split once, not once per dialect.
    std::vector<std::string_view> sample;
    for (std::string_view line : lines)
        if (!line.empty() && sample.size() < 500)
            sample.push_back(line);
    Dialect dialect = kDialects[0];
    int best = 0;
    const auto choose = [&](const std::vector<std::string_view>& judged) {
        for (const Dialect d : kDialects) {
            const int count = Score(judged, d);
            if (count > best) {
                best = count;
                dialect = d;
            }
        }
    };
    choose(sample);
    if (best == 0 && sample.size() == 500)
        choose(lines); // a long preamble: the numbers come later
    if (best == 0) {
        const bool single = std::any_of(lines.begin(), lines.end(), [](std::string_view l) {
            return ParseNumber(Trim(l), '.') || ParseNumber(Trim(l), ',');
        });
        read.error = single ? TableError::OneColumn : TableError::NoNumbers;
        return read;
    }

    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [dialect](std::string_view l) { return IsNumberLine(l, dialect); });
    // The heading is the last line with text before the numbers begin.
    std::vector<std::string_view> heading;
    for (auto it = first; it != lines.begin();) {
        --it;
        if (!it->empty()) {
            heading = Split(*it, dialect.separator);
            break;
        }
    }
    const std::size_t columns = Split(*first, dialect.separator).size();
    bool radians = false;
    if (heading.size() != columns && !heading.empty()) {
        // Spaces between columns and inside headings: only the abscissa's kind can be read.
        std::string whole;
        for (std::string_view w : heading)
            (whole += w) += ' ';
        heading = {};
        const Heading h = ReadFirstHeading(whole);
        read.table.abscissa = h.abscissa;
        read.table.unit = h.unit;
        radians = h.radians;
    }

    // Columns: position, intensity and perhaps an uncertainty, of the first run.
    std::size_t positionColumn = 0, intensityColumn = 1;
    std::optional<std::size_t> uncertaintyColumn;
    if (!heading.empty()) {
        std::vector<std::string> runs;
        for (std::string_view field : heading)
            if (const auto run = RunOf(field); run && std::find(runs.begin(), runs.end(), *run) == runs.end())
                runs.push_back(*run);
        std::vector<std::size_t> firstRun;
        for (std::size_t i = 0; i < heading.size(); ++i)
            if (runs.size() < 2 || RunOf(heading[i]) == runs.front())
                firstRun.push_back(i);
        if (runs.size() >= 2) {
            read.table.runCount = static_cast<int>(runs.size());
            read.table.runName = runs.front();
        }
        if (firstRun.size() >= 2) {
            positionColumn = firstRun[0];
            intensityColumn = firstRun[1];
            if (firstRun.size() >= 3 && NamesUncertainty(heading[firstRun[2]]))
                uncertaintyColumn = firstRun[2];
        }
        const Heading h = ReadFirstHeading(heading[positionColumn]);
        read.table.abscissa = h.abscissa;
        read.table.unit = h.unit;
        radians = h.radians;
    } else if (columns == 3 && first == lines.begin()) {
        uncertaintyColumn = 2; // no heading at all: a third column can only be the uncertainty
    }

    Table& t = read.table;
    for (auto it = first; it != lines.end(); ++it) {
        if (it->empty())
            continue;
        const std::vector<std::string_view> fields = Split(*it, dialect.separator);
        const auto field = [&fields](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view(); };
        // A shorter first run leaves its cells empty while the others go on.
        if (field(positionColumn).empty() && field(intensityColumn).empty())
            continue;
        const auto x = ParseNumber(field(positionColumn), dialect.decimal);
        const auto y = ParseNumber(field(intensityColumn), dialect.decimal);
        std::optional<double> s;
        if (uncertaintyColumn)
            s = ParseNumber(field(*uncertaintyColumn), dialect.decimal);
        if (!x || !y || (uncertaintyColumn && !s)) {
            ++t.ignoredLines;
            continue;
        }
        const int lineNumber = static_cast<int>(it - lines.begin()) + 1;
        if (!std::isfinite(*x) || !std::isfinite(*y) || (s && !std::isfinite(*s))) {
            read.error = TableError::NotFinite;
            read.line = lineNumber;
            return read;
        }
        if (s && !(*s > 0)) {
            read.error = TableError::BadUncertainty;
            read.line = lineNumber;
            return read;
        }
        t.positions.push_back(radians ? *x * (180.0 / std::numbers::pi) : *x);
        t.intensities.push_back(*y);
        if (s)
            t.uncertainties.push_back(*s);
    }
    return read;
}

} // namespace measurements
