#include "brelmark/importer/MacFontFile.h"

#include "ImporterTestFiles.h"
#include "brelmark/importer/FontImporter.h"
#include "tests/brelmark/files/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

std::string bigEndian(std::uint32_t value, int width)
{
    std::string bytes;
    for (int i = width - 1; i >= 0; --i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// An empty resource fork: data at 256 (none), a 30-byte map right after it.
std::string emptyResourceFork()
{
    std::string fork = bigEndian(256, 4) + bigEndian(256, 4) + bigEndian(0, 4) + bigEndian(30, 4);
    fork.resize(256 + 30, '\0');
    return fork;
}

std::string macBinary(const std::string &data, const std::string &fork)
{
    std::string header(128, '\0');
    header[1] = 4;
    header.replace(2, 4, "Font");
    header.replace(65, 8, "LWFNJUST");
    header.replace(83, 4, bigEndian(static_cast<std::uint32_t>(data.size()), 4));
    header.replace(87, 4, bigEndian(static_cast<std::uint32_t>(fork.size()), 4));
    std::string padded = data;
    padded.resize((data.size() + 127) / 128 * 128, '\0');
    return header + padded + fork;
}

std::string appleDouble(const std::string &fork)
{
    // Header, two entries (Finder info at 50, resource fork after it).
    std::string bytes = bigEndian(0x00051607, 4) + bigEndian(0x00020000, 4) + std::string(16, '\0') + bigEndian(2, 2);
    bytes += bigEndian(9, 4) + bigEndian(50, 4) + bigEndian(32, 4);
    bytes += bigEndian(2, 4) + bigEndian(82, 4) + bigEndian(static_cast<std::uint32_t>(fork.size()), 4);
    bytes += "FFILDMOV" + std::string(24, '\0');
    return bytes + fork;
}

TEST(MacFontFileHandle, CreatesAndDeletesItsRecord)
{
    mac::MacFontFileHandle handle;
    mac::deleteMacFontFile(handle); // nothing to free
    EXPECT_FALSE(handle);
    mac::createMacFontFile(handle);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->stream, nullptr);
    EXPECT_EQ(mac::MacFontFile::fileType(handle), "");
    EXPECT_EQ(mac::MacFontFile::resourceFork(handle), "");
    mac::deleteMacFontFile(handle);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(mac::MacFontFile::open(handle, "/no/such/file", ""));
}

TEST(MacFontFileHandle, FindsTheForksOfTheThreeContainers)
{
    const bmtest::TempFolder folder;
    const std::string fork = emptyResourceFork();
    const std::string binary = folder.write("Font.bin", macBinary("data", fork));
    const std::string dfont = folder.write("Font.dfont", fork);
    const std::string plain = folder.write("Font", "data");
    const std::string companion = folder.write("__MACOSX/._Font", appleDouble(fork));

    mac::MacFontFileHandle handle;
    mac::createMacFontFile(handle);
    ASSERT_TRUE(mac::MacFontFile::open(handle, binary, ""));
    EXPECT_EQ(mac::MacFontFile::fileType(handle), "LWFN");
    EXPECT_EQ(handle->creator, "JUST");
    EXPECT_EQ(mac::MacFontFile::resourceFork(handle), fork);
    EXPECT_EQ(handle->dataForkOffset, 128u);
    EXPECT_EQ(handle->dataForkLength, 4u);

    ASSERT_TRUE(mac::MacFontFile::open(handle, dfont, ""));
    EXPECT_EQ(mac::MacFontFile::resourceFork(handle), fork);

    EXPECT_FALSE(handle->detect(plain, ""));
    ASSERT_TRUE(handle->detect(plain, companion));
    ASSERT_TRUE(mac::MacFontFile::open(handle, plain, companion));
    EXPECT_EQ(mac::MacFontFile::fileType(handle), "FFIL");
    EXPECT_EQ(mac::MacFontFile::resourceFork(handle), fork);

    // A fork whose map lies past its end is not one.
    std::string broken = fork;
    broken.replace(12, 4, bigEndian(31, 4));
    EXPECT_FALSE(handle->detect(folder.write("Broken.dfont", broken), ""));
}

TEST(MacFontFileHandle, TheDriverFindsTheCompanionButCannotReadResourceFontsYet)
{
    const bmtest::TempFolder folder;
    folder.write("__MACOSX/._Suitcase", appleDouble(emptyResourceFork()));
    bm::FontImporter importer(folder.write("Suitcase", ""));
    EXPECT_FALSE(importer.run());
    EXPECT_TRUE(importer.packages().empty());
}

TEST(WriteMacFile, CopiesTheDataForkOnly)
{
    const bmtest::TempFolder folder;
    std::string data(5000, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7);
    std::istringstream in(data);
    // 5000 bytes go in pieces of 2048, 2048 and 904.
    ASSERT_TRUE(mac::writeMacFile(folder / "out.bin", "FFIL", "DMOV", "", &in));
    EXPECT_EQ(bmtest::readWholeFile(folder / "out.bin"), data);

    std::istringstream again(data);
    EXPECT_FALSE(mac::writeMacFile(folder / "fork.bin", "FFIL", "DMOV", "fork", &again));
    EXPECT_FALSE(std::filesystem::exists(folder / "fork.bin"));
    EXPECT_FALSE(mac::writeMacFile("", "FFIL", "DMOV", "", &again));
    EXPECT_FALSE(mac::writeMacFile(folder / "none.bin", "FFIL", "DMOV", "", nullptr));
}

} // namespace
