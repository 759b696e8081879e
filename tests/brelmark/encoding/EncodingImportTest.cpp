#include "brelmark/encoding/EncodingImport.h"
#include "brelmark/encoding/Encodings.h"
#include "brelmark/files/FileChecks.h"

#include "tests/brelmark/files/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Status = bm::EncodingImportStatus;

TEST(EncodingImportName, HasNoSeparatorsAndNoLeadingPoints)
{
    const struct { const char *path, *name; } cases[] = {
        {"/x/My Enc.enc", "My Enc"},
        {"C:\\dir\\win.enc", "win"},
        {"/x/..enc", "encoding"},
        {"/x/...hidden.enc", "hidden"},
        {"/x/a..b.enc", "a..b"},
        {"/x/tab\tname:x.enc", "tab_name_x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::encodingFileBaseName(c.path), c.name) << c.path;
}

class EncodingImport : public testing::Test {
protected:
    void SetUp() override { bm::Encodings::global().encodings.clear(); }
    void TearDown() override { bm::Encodings::global().encodings.clear(); }

    std::string user() const { return temp / "user"; }

    bmtest::TempFolder temp;
};

TEST_F(EncodingImport, RefusesWhatCannotBeUsed)
{
    const std::string missing = temp / "missing.enc";
    const std::string bad = temp.write("bad.enc", "no header\n");
    const std::string empty = temp.write("empty.enc", "%%MORVANE ENCODING: 1; Empty\n");
    const struct { std::string path; Status status; std::string message; } cases[] = {
        {missing, Status::cannotRead, "Cannot read encoding file \"" + missing + "\"\n"},
        {temp.path(), Status::cannotRead, "Cannot read encoding file \"" + temp.path() + "\"\n"},
        {bad, Status::badFormat, "Encoding file \"" + bad + "\" has incorrect format\n"},
        {empty, Status::empty, "Encoding file \"" + empty + "\" is empty\n"},
    };
    for (const auto &c : cases) {
        const bm::EncodingImportResult result = bm::importEncodingFile(c.path, user());
        EXPECT_EQ(result.status, c.status) << c.path;
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.position, -1);
    }
    EXPECT_TRUE(bm::Encodings::global().encodings.empty());
}

TEST_F(EncodingImport, CopiesOnceAndNeverOverwrites)
{
    const std::string first = temp.write("in/Mine.enc", "%%MORVANE ENCODING: 1; Mine\nA\n");
    const bm::EncodingImportResult imported = bm::importEncodingFile(first, user());
    EXPECT_EQ(imported.status, Status::imported);
    EXPECT_EQ(imported.message, "");
    EXPECT_EQ(imported.copiedTo, user() + "/Encoding/Mine.enc");
    EXPECT_TRUE(bm::fileReadable(imported.copiedTo));
    EXPECT_EQ(imported.position, 0);
    EXPECT_EQ(bm::Encodings::global().encodings[0].index, -1);

    // Another encoding in a file of the same base name.
    const std::string second = temp.write("other/Mine.enc", "%%MORVANE ENCODING: 2; Other\nB\n");
    const bm::EncodingImportResult clash = bm::importEncodingFile(second, user());
    EXPECT_EQ(clash.status, Status::alreadyExists);
    EXPECT_EQ(clash.message, "Encoding file \"" + user() + "/Encoding/Mine.enc\" already exists, cannot overwrite\n");

    // The same encoding name under another file name.
    const std::string renamed = temp.write("in/Copy.enc", "%%MORVANE ENCODING: 1; Mine\nA\n");
    EXPECT_EQ(bm::importEncodingFile(renamed, user()).status, Status::alreadyExists);
    EXPECT_FALSE(bm::pathExists(user() + "/Encoding/Copy.enc"));
    EXPECT_EQ(bm::Encodings::global().encodings.size(), 1u);
}

TEST_F(EncodingImport, WithoutAUserFolderTheImportIsTemporary)
{
    const std::string file = temp.write("Temp.enc", "%%MORVANE ENCODING: 1; Temp\nA\n");
    const bm::EncodingImportResult result = bm::importEncodingFile(file, "");
    EXPECT_EQ(result.status, Status::importedTemporarily);
    EXPECT_EQ(result.message, "Destination path for encoding file is empty, encoding import is temporary\n");
    EXPECT_EQ(result.copiedTo, "");
    EXPECT_EQ(result.position, 0);
}

} // namespace
