#include "brelmark/importer/FontImporter.h"

#include "ImporterTestFiles.h"
#include "TestFonts.h"
#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/importer/IoException.h"
#include "brelmark/importer/SourceFormat.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfnt/TableServer.h"
#include "tests/brelmark/files/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Hands out the tables of an sfnt file held in memory, as an installed font would.
class MemoryTableServer : public ot::TableServer {
public:
    explicit MemoryTableServer(std::string font) : font_(std::move(font)) {}

    const std::uint8_t *tableData(ot::Tag tag, std::uint32_t &length) override
    {
        const std::uint32_t tableCount = read(4, 2);
        for (std::uint32_t i = 0; i < tableCount; ++i) {
            const std::size_t record = 12 + 16 * std::size_t(i);
            // Tags keep their bytes in file order.
            if (std::memcmp(font_.data() + record, &tag, sizeof tag) != 0)
                continue;
            length = read(record + 12, 4);
            return reinterpret_cast<const std::uint8_t *>(font_.data()) + read(record + 8, 4);
        }
        length = 0;
        return nullptr;
    }
    bool hasTable(ot::Tag tag) override
    {
        std::uint32_t length = 0;
        return tableData(tag, length) != nullptr;
    }

private:
    std::uint32_t read(std::size_t at, std::size_t width) const
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value = (value << 8) | static_cast<std::uint8_t>(font_[at + i]);
        return value;
    }

    std::string font_;
};

std::int32_t thrownImportCode(bm::FontImporter &importer)
{
    try {
        importer.run();
    } catch (const io::Exception &e) {
        return e.code;
    }
    return 0;
}

TEST(FontImporter, ReadsATrueTypeFontIntoOnePackage)
{
    const std::string source = bmtest::dejaVuSans();
    ASSERT_FALSE(source.empty());
    bm::FontImporter importer(source);
    const bm::Options options;
    ASSERT_TRUE(importer.importInto(&options, 1));
    ASSERT_EQ(importer.packages().size(), 1u);
    const bmPackage &package = importer.packages().front();
    EXPECT_EQ(package.font->glyphCount(), 6253);
    EXPECT_EQ(package.style->metrics.upm, 2048);
    EXPECT_EQ(package.style->names.tfn, "DejaVu Sans");
    EXPECT_EQ(package.font->file.path, source);
    EXPECT_EQ(bm::sourceFormat(package.font->file), bm::sourceTrueType);
    EXPECT_EQ(bm::sourceOffset(package.font->file), 0);
    // The style carries a copy of the font's source record.
    EXPECT_EQ(package.style->file.path, source);
    EXPECT_EQ(bm::sourceFormat(package.style->file), bm::sourceTrueType);
    EXPECT_EQ(importer.findFontByPath(source), package.font);
    EXPECT_EQ(importer.findStyleByPath(source), package.style);
    EXPECT_EQ(importer.findPackageByPath(source), &package);
}

TEST(FontImporter, ReadsTheTablesOfAnInstalledFont)
{
    MemoryTableServer server(bmtest::readWholeFile(bmtest::dejaVuSans()));
    bm::FontImporter importer;
    EXPECT_FALSE(importer.importFromTableSource(nullptr, nullptr));
    ASSERT_TRUE(importer.importFromTableSource(nullptr, &server));
    ASSERT_EQ(importer.packages().size(), 1u);
    EXPECT_EQ(importer.packages().front().font->glyphCount(), 6253);
    EXPECT_EQ(importer.packages().front().font->file.path, "");
    EXPECT_EQ(bm::sourceFormat(importer.packages().front().font->file), bm::sourceTrueType);
    EXPECT_EQ(importer.mode, 1);
}

TEST(FontImporter, ReadsACffFontWithItsOwnFormat)
{
    const std::string source = bmtest::systemFont("NimbusRoman-Bold.otf");
    ASSERT_FALSE(source.empty());
    bm::FontImporter importer(source);
    ASSERT_TRUE(importer.importInto(nullptr, 1));
    ASSERT_EQ(importer.packages().size(), 1u);
    EXPECT_EQ(importer.packages().front().font->glyphCount(), 855);
    EXPECT_EQ(bm::sourceFormat(importer.packages().front().font->file), bm::sourceCff);
}

TEST(FontImporter, RecognisesAnSfntByContentOrByAnUpperCaseExtension)
{
    const bmtest::TempFolder folder;
    const std::string font = bmtest::readWholeFile(bmtest::dejaVuSans());
    for (const char *name : {"DejaVu.TTF", "DejaVu", "DejaVu.ttf-cubic"}) {
        bm::FontImporter importer(folder.write(name, font));
        EXPECT_TRUE(importer.run()) << name;
        EXPECT_EQ(importer.packages().size(), 1u) << name;
    }
}

TEST(FontImporter, ReadsTheSameFileOnceThroughOneDriver)
{
    bm::FontImporter importer(bmtest::dejaVuSans());
    ASSERT_TRUE(importer.run());
    importer.setPath(bmtest::dejaVuSans());
    EXPECT_TRUE(importer.run());
    EXPECT_EQ(importer.packages().size(), 1u);
}

TEST(FontImporter, PathsWithoutAFontToRead)
{
    const bmtest::TempFolder folder;
    bm::FontImporter empty("");
    EXPECT_EQ(thrownImportCode(empty), io::kPathWithoutName);
    bm::FontImporter missing(folder / "missing.ttf");
    EXPECT_EQ(thrownImportCode(missing), io::kPathNotReadable);

    // Names that are all extension and metrics sidecars read nothing and succeed.
    for (const char *name : {".DS_Store", "Font.afm", "Font.fea"}) {
        bm::FontImporter importer(folder.write(name, "x"));
        EXPECT_TRUE(importer.run()) << name;
        EXPECT_TRUE(importer.packages().empty()) << name;
    }
}

TEST(FontImporter, RefusesWhatItCannotRead)
{
    const bmtest::TempFolder folder;
    const std::string font = bmtest::readWholeFile(bmtest::dejaVuSans());
    const std::string cases[] = {
        folder.write("Broken.ttf", font.substr(0, 9)),        // cut inside the sfnt header
        folder.write("Plain.dat", "no font in here"),           // neither an extension nor a signature
        folder.write("Plain.ttc", font),                        // a .ttc that is not a collection
        folder.write("Web.woff", "wOFF and more"),              // a format without a reader
    };
    for (const std::string &path : cases) {
        bm::FontImporter importer(path);
        EXPECT_FALSE(importer.run()) << path;
        EXPECT_TRUE(importer.packages().empty()) << path;
        EXPECT_TRUE(importer.fonts().empty()) << path;
    }
}

TEST(FontImporter, WalksAFolderTreeOneFilePerRun)
{
    const bmtest::TempFolder folder;
    const std::string font = bmtest::readWholeFile(bmtest::dejaVuSans());
    folder.write("a/A.ttf", font);
    folder.write("a/b/B.ttf", font);
    folder.write("a/notes.txt.bak", "not a font");
    bm::FontImporter importer(folder / "a/");
    EXPECT_TRUE(importer.run());
    ASSERT_EQ(importer.packages().size(), 2u);
    EXPECT_NE(importer.findPackageByPath(folder / "a/A.ttf"), nullptr);
    EXPECT_NE(importer.findPackageByPath(folder / "a/b/B.ttf"), nullptr);
    // The walk leaves the driver's own path as it was.
    EXPECT_EQ(importer.path.name, "a");
}

TEST(FontImporter, TakenPackagesLeaveTheDriver)
{
    bm::FontImporter importer(bmtest::dejaVuSans());
    ASSERT_TRUE(importer.run());
    std::vector<bmPackage> taken = importer.takePackages();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(importer.packages().empty());
    // The package and the driver's list each hold a reference on the font.
    EXPECT_EQ(taken.front().font->refCount(), 2);
    for (bmPackage &package : taken)
        package.release();
}

} // namespace
