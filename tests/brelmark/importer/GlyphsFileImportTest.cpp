#include "brelmark/importer/FontImporter.h"

#include "tests/brelmark/files/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char *const kTwoGlyphs = R"({
.appVersion = "1342";
familyName = "Probe";
fontMaster = (
{
id = m01;
ascender = 700;
capHeight = 680;
descender = -200;
xHeight = 500;
}
);
glyphs = (
{
glyphname = A;
layers = (
{
layerId = m01;
width = 600;
}
);
unicode = 0041;
},
{
glyphname = B;
layers = (
{
layerId = m01;
width = 620;
}
);
unicode = 0042;
}
);
unitsPerEm = 1000;
versionMajor = 1;
versionMinor = 0;
}
)";

// The reader parses the file but does not make fonts of it yet: the import must not
// report success without a font.
TEST(GlyphsFileImport, SucceedsOnlyWithFonts)
{
    const bmtest::TempFolder folder;
    bm::FontImporter importer(folder.write("Probe.glyphs", kTwoGlyphs));
    EXPECT_FALSE(importer.run());
    EXPECT_TRUE(importer.packages().empty());
}

TEST(GlyphsFileImport, AFileThatDoesNotParseGivesNothing)
{
    const bmtest::TempFolder folder;
    bm::FontImporter importer(folder.write("Broken.glyphs", "{ glyphs = ( "));
    EXPECT_FALSE(importer.run());
    EXPECT_TRUE(importer.packages().empty());
}

} // namespace
