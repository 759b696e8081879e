#include "brelmark/importer/FontImporter.h"

#include "ImporterTestFiles.h"
#include "TestFonts.h"
#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/importer/IoException.h"
#include "brelmark/importer/SourceFormat.h"
#include "brelmark/sfnt/Exception.h"
#include "tests/brelmark/files/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CollectionImport, GivesOnePackagePerFace)
{
    const std::string noto = bmtest::systemFont("NotoSans-Regular.ttf");
    ASSERT_FALSE(noto.empty());
    const bmtest::TempFolder folder;
    std::vector<std::uint32_t> positions;
    const std::string collection = folder.write(
        "Two.ttc",
        bmtest::makeCollection({bmtest::readWholeFile(bmtest::dejaVuSans()), bmtest::readWholeFile(noto)}, positions));

    bm::FontImporter importer(collection);
    ASSERT_TRUE(importer.run());
    ASSERT_EQ(importer.packages().size(), 2u);
    const bmPackage &first = importer.packages()[0];
    const bmPackage &second = importer.packages()[1];
    EXPECT_EQ(first.font->glyphCount(), 6253);
    EXPECT_EQ(second.font->glyphCount(), 3317);
    EXPECT_EQ(first.style->names.tfn, "DejaVu Sans");
    EXPECT_EQ(second.style->names.tfn, "Noto Sans");
    // 12 header bytes and two 4-byte offsets come before the first face.
    EXPECT_EQ(bm::sourceOffset(first.font->file), 20);
    EXPECT_EQ(bm::sourceOffset(second.font->file), static_cast<std::int32_t>(positions[1]));
    EXPECT_EQ(first.font->file.path, collection);
    EXPECT_EQ(second.font->file.path, collection);

    // The faces share a path but are no duplicates of each other.
    importer.removeDuplicatePackages();
    EXPECT_EQ(importer.packages().size(), 2u);
    // A second run over the same collection reads nothing again.
    EXPECT_TRUE(importer.run());
    EXPECT_EQ(importer.packages().size(), 2u);
}

TEST(CollectionImport, RefusesTooManyFacesAndSkipsFacesOutsideTheFile)
{
    const bmtest::TempFolder folder;
    const std::string header("ttcf\x00\x01\x00\x00", 8);
    const std::string tooMany = header + std::string("\x00\x00\x01\x01", 4) + std::string(257 * 4, '\0');
    bm::FontImporter importer(folder.write("Many.ttc", tooMany));
    try {
        importer.run();
        ADD_FAILURE() << "257 faces were accepted";
    } catch (const io::Exception &e) {
        EXPECT_EQ(e.code, io::kTooManyCollectionFaces);
    }

    const std::string outside = header + std::string("\x00\x00\x00\x01\x7F\x00\x00\x00", 8);
    importer.setPath(folder.write("Outside.ttc", outside));
    EXPECT_FALSE(importer.run());
    EXPECT_TRUE(importer.packages().empty());
}

TEST(CollectionImport, CutCopiesFailCleanly)
{
    const bmtest::TempFolder folder;
    std::vector<std::uint32_t> positions;
    const std::string whole = bmtest::makeCollection({bmtest::readWholeFile(bmtest::dejaVuSans())}, positions);
    // Inside the header, inside the offsets, inside the face's directory and its tables.
    for (const std::size_t cut : {std::size_t(3), std::size_t(10), std::size_t(14), std::size_t(18), std::size_t(40),
                                  std::size_t(300), whole.size() / 2, whole.size() - 1}) {
        bm::FontImporter importer(folder.write("Cut.ttc", whole.substr(0, cut)));
        try {
            EXPECT_FALSE(importer.run()) << cut;
        } catch (const ot::Exception &e) {
            EXPECT_EQ(e.code, ot::kReadError) << cut;
        }
        EXPECT_TRUE(importer.packages().empty()) << cut;
    }
}

} // namespace
