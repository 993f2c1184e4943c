#include "platform/graphics.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QRect>
#include <QResource>
#include <QString>

namespace kit {

std::uint32_t ColorToRgb(Color color)
{
    if ((color >> 24) == 0xFF) {
        switch (color & 0xFFFFFF) {
        case 0x0F: // button face
            return 0xF0F0F0;
        case 0x08: // window text
        default:
            return 0x000000;
        }
    }
    const std::uint32_t r = color & 0xFF;
    const std::uint32_t g = (color >> 8) & 0xFF;
    const std::uint32_t b = (color >> 16) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

QColor ToQColor(Color color)
{
    return QColor::fromRgb(0xFF000000u | ColorToRgb(color));
}

namespace {

// The designed names and the built-in families that stand in for them.
struct DesignedFamily {
    const char* designed;
    const char* family;
};
constexpr DesignedFamily kDesignedFamilies[] = {{"MS Sans Serif", "Liberation Sans"},
                                                {"Times New Roman", "Liberation Serif"}};

// Named directly rather than through QFont's substitution table: a family the
// font database lacks makes Qt work out fontconfig's whole fallback list for it,
// once per size and weight, which is most of the cost of the first text drawn.
QString FamilyFor(const std::string& name)
{
    for (const DesignedFamily& d : kDesignedFamilies)
        if (name == d.designed)
            return QLatin1String(d.family);
    return QString::fromStdString(name);
}

} // namespace

QFont ToQFont(const Font& font)
{
    QFont qfont(FamilyFor(font.name));
    qfont.setPixelSize(font.height > 0 ? font.height : 1);
    qfont.setBold(font.bold);
    // Light (vertical-only) hinting, as Debian's fontconfig asks for: the same
    // glyph pixels on every system, not each font engine's own default.
    qfont.setHintingPreference(QFont::PreferVerticalHinting);
    return qfont;
}

bool RegisterBuiltInFonts()
{
    // The fonts built into the program, so text measures the same on every
    // system; Liberation fonts are metric-compatible with the designed ones and carry Greek.
    static const bool registered = [] {
        bool all = true;
        for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                 "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"}) {
            const QString path = QStringLiteral(":/fonts/") + QLatin1String(file);
            // Stored uncompressed, a font is read where the program holds it, not copied.
            const QResource resource(path);
            const int id =
                resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                    ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                          reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())))
                    : QFontDatabase::addApplicationFont(path);
            all = id >= 0 && all;
        }
        return all;
    }();
    return registered;
}

void FillFrame(QPainter* painter, const QRect& outer, int thickness, const QColor& colour)
{
    const QRect inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
    painter->fillRect(QRect(outer.topLeft(), QPoint(outer.right(), inner.top() - 1)), colour);
    painter->fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), outer.bottomRight()), colour);
    painter->fillRect(QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())), colour);
    painter->fillRect(QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())), colour);
}

} // namespace kit
