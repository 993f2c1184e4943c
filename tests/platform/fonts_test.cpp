// The designed fonts come from inside the program, and one style is used on
// every system, so text and controls measure the same everywhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QResource>
#include <QStyle>

#include "platform/graphics.h"

namespace {

TEST(BuiltInFonts, TheDesignedFontNamesResolveToTheFontsInsideTheProgram)
{
    struct Case {
        const char* designed;
        const char* resource;
        const char* family;
    };
    for (const Case c : {Case{"MS Sans Serif", ":/fonts/LiberationSans-Regular.ttf", "Liberation Sans"},
                         Case{"Times New Roman", ":/fonts/LiberationSerif-Regular.ttf", "Liberation Serif"}}) {
        SCOPED_TRACE(c.designed);
        // The family name is read from the font file itself, which ties the name checked below to
        // the file built in.
        QFile resource(QString::fromLatin1(c.resource));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << "the font file is not built into the program";
        const int id = QFontDatabase::addApplicationFontFromData(resource.readAll());
        ASSERT_GE(id, 0);
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QString::fromLatin1(c.family)));
        // Withdrawn before the designed name is resolved, so that the match rests on the program's
        // own registration and not on this one.
        QFontDatabase::removeApplicationFont(id);
        for (const bool bold : {false, true}) {
            // QFontInfo tells which font was really matched, whereas a QFont only repeats the
            // request. Bold is tried too, as it must stay in the same family.
            const QFontInfo resolved(kit::ToQFont(kit::Font{c.designed, 16, bold, kit::kBlack}));
            EXPECT_EQ(resolved.family().toStdString(), c.family);
            EXPECT_EQ(resolved.bold(), bold);
        }
    }
}

TEST(BuiltInFonts, AllRegisterFromWhereTheProgramHoldsThem)
{
    EXPECT_TRUE(kit::RegisterBuiltInFonts());
    // Compressed, each would be unpacked into memory of its own at every start.
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationSerif-Regular.ttf", ":/fonts/LiberationSerif-Bold.ttf"}) {
        const QResource resource(QString::fromLatin1(file));
        EXPECT_TRUE(resource.isValid()) << file;
        // Checked per file, because compression is decided for each resource separately when it is
        // built in.
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << file;
    }
}

TEST(BuiltInFonts, EverySystemUsesTheFusionStyle)
{
    // Lower-cased first, so the check does not depend on how Qt capitalises the name.
    EXPECT_EQ(QApplication::style()->name().toLower().toStdString(), "fusion");
}

} // namespace
