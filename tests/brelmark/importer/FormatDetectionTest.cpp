#include "brelmark/importer/FormatDetection.h"

#include "tests/brelmark/files/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using bm::ImportKind;

struct DetectionCase {
    const char *path;
    bool folder;
    std::string leading;
    ImportKind expected;
};

const std::string kTrueTypeStart("\x00\x01\x00\x00\x00\x0A", 6);
const std::string kEotStart = std::string(34, '\0') + "LP";

TEST(FormatDetection, ByExtensionThenByContent)
{
    const DetectionCase cases[] = {
        {"/f/Font.ttf", false, "", ImportKind::sfnt},
        {"/f/Font.TTF", false, "", ImportKind::sfnt},        // extensions ignore case
        {"/f/Font.ttf-cubic", false, "", ImportKind::sfnt},
        {"/f/Font.otf", false, "wOFF", ImportKind::sfnt},    // a known extension wins over content
        {"/f/Family.ttc", false, "ttcf", ImportKind::collection},
        {"/f/Family.ttc", false, kTrueTypeStart, ImportKind::unknown}, // not "ttcf": a Mac font file?
        {"/f/Family.ufo", true, "", ImportKind::ufo},
        {"/f/Family.UFO", true, "", ImportKind::ufo},
        {"/f/Family.ufo/fontinfo.plist", false, "", ImportKind::ufo},
        {"/f/Fonts", true, "", ImportKind::folder},
        {"/f/Fonts.zip", true, "", ImportKind::folder},      // a folder is never an archive
        {"/f/Font.afm", false, "", ImportKind::sidecar},
        {"/f/Font.inf", false, "", ImportKind::sidecar},
        {"/f/Font.pfm", false, "", ImportKind::sidecar},
        {"/f/Font.fea", false, "", ImportKind::sidecar},
        {"/f/Fonts.zip", false, "", ImportKind::archive},
        {"/f/Family.ufoz", false, "", ImportKind::archive},
        {"/f/Font.glyphs", false, "", ImportKind::glyphs},
        {"/f/Font.pnq", false, "", ImportKind::pnq},
        {"/f/Font.ik", false, "", ImportKind::ikarus},
        {"/f/Font.xqb", false, "", ImportKind::xqb},
        {"/f/Font.xqbak", false, "", ImportKind::xqb},
        {"/f/Font.pfa", false, "", ImportKind::type1},
        {"/f/Font.pfb", false, "", ImportKind::type1},
        {"/f/Font.svg", false, "", ImportKind::svg},
        {"/f/Font.lmg", false, "", ImportKind::lmg},
        {"/f/Font.woff", false, "", ImportKind::woff},
        {"/f/Font.woff2", false, "", ImportKind::woff2},
        {"/f/Font.eot", false, "", ImportKind::eot},
        {"/f/Font.txt", false, "", ImportKind::bitmapText},
        // No extension that names a format: the first bytes decide.
        {"/f/Font", false, kTrueTypeStart, ImportKind::sfnt},
        {"/f/Font.bin", false, "OTTO", ImportKind::sfnt},
        {"/f/Font", false, "true", ImportKind::sfnt},
        {"/f/Font", false, "ttcf", ImportKind::collection},
        {"/f/Font", false, "wOFF", ImportKind::woff},
        {"/f/Font", false, "wOF2", ImportKind::woff2},
        {"/f/Font", false, std::string("PK\x03\x04", 4), ImportKind::archive},
        {"/f/Font", false, "%!PS-AdobeFont-1.0: Abc", ImportKind::type1},
        {"/f/Font", false, std::string("\x80\x01", 2), ImportKind::type1},
        {"/f/Font", false, kEotStart, ImportKind::eot},
        {"/f/Font.dfont", false, std::string(16, '\0'), ImportKind::unknown},
        {"/f/Font", false, "", ImportKind::unknown},
        {"/f/Font", false, "OTT", ImportKind::unknown},     // too short to be a tag
    };
    for (const DetectionCase &c : cases)
        EXPECT_EQ(bm::detectImportKind(bm::PathParts(c.path), c.folder, c.leading), c.expected)
            << c.path << " [" << c.leading << "]";
}

TEST(FormatDetection, ReadsTheFirstBytesOfAFileOnDisk)
{
    const bmtest::TempFolder folder;
    EXPECT_EQ(bm::detectImportKind(folder.write("NoExtension", kTrueTypeStart)), ImportKind::sfnt);
    EXPECT_EQ(bm::detectImportKind(folder.write("Faces.ttc", "ttcf")), ImportKind::collection);
    EXPECT_EQ(bm::detectImportKind(folder.write("Faces.ufo/fontinfo.plist", "")), ImportKind::ufo);
    EXPECT_EQ(bm::detectImportKind(folder / "Faces.ufo"), ImportKind::ufo);
    EXPECT_EQ(bm::detectImportKind(folder / "missing.ttf"), ImportKind::unknown);
}

} // namespace
