#include "brelmark/importer/MacFontFile.h"

#include "brelmark/files/FileStreams.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace mac {

namespace {

// Mac font files are small; anything larger is not read as one.
constexpr std::uint64_t kMacMaxFileBytes = std::uint64_t(256) << 20;
constexpr std::uint32_t kAppleDoubleMagic = 0x00051607;
constexpr std::uint32_t kAppleSingleMagic = 0x00051600;
constexpr std::uint32_t kAppleDataForkEntry = 1;
constexpr std::uint32_t kAppleResourceForkEntry = 2;
constexpr std::uint32_t kAppleFinderInfoEntry = 9;
constexpr std::size_t kMacBinaryHeaderSize = 128;
constexpr std::size_t kResourceMapHeaderSize = 28;

struct MacForks {
    std::string type;
    std::string creator;
    std::string resourceFork;
    std::uint64_t dataOffset = 0;
    std::uint64_t dataLength = 0;
};

std::uint32_t macBigEndian(std::string_view bytes, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

bool fitsInside(std::uint64_t offset, std::uint64_t length, std::size_t size) { return offset + length <= size; }

bool readMacFileBytes(const std::string &path, std::string &bytes)
{
    std::ifstream in;
    if (path.empty() || !bm::openFileStream(in, path))
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > kMacMaxFileBytes)
        return false;
    in.seekg(0, std::ios::beg);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The header of a resource fork: data and map offsets and lengths, all inside the fork.
bool isResourceFork(std::string_view fork)
{
    if (fork.size() < 16)
        return false;
    const std::uint32_t dataOffset = macBigEndian(fork, 0, 4);
    const std::uint32_t mapOffset = macBigEndian(fork, 4, 4);
    const std::uint32_t dataLength = macBigEndian(fork, 8, 4);
    const std::uint32_t mapLength = macBigEndian(fork, 12, 4);
    return dataOffset >= 16 && mapLength >= kResourceMapHeaderSize && fitsInside(dataOffset, dataLength, fork.size())
           && fitsInside(mapOffset, mapLength, fork.size());
}

// AppleDouble (a companion holding the forks other than the data) or AppleSingle (all forks).
bool readAppleDouble(std::string_view bytes, MacForks &forks)
{
    if (bytes.size() < 26)
        return false;
    const std::uint32_t magic = macBigEndian(bytes, 0, 4);
    if (magic != kAppleDoubleMagic && magic != kAppleSingleMagic)
        return false;
    const std::uint32_t count = macBigEndian(bytes, 24, 2);
    if (!fitsInside(26, std::uint64_t(count) * 12, bytes.size()))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 26 + 12 * std::size_t(i);
        const std::uint32_t id = macBigEndian(bytes, entry, 4);
        const std::uint32_t offset = macBigEndian(bytes, entry + 4, 4);
        const std::uint32_t length = macBigEndian(bytes, entry + 8, 4);
        if (!fitsInside(offset, length, bytes.size()))
            return false;
        if (id == kAppleResourceForkEntry)
            forks.resourceFork = std::string(bytes.substr(offset, length));
        else if (id == kAppleFinderInfoEntry && length >= 8) {
            forks.type = std::string(bytes.substr(offset, 4));
            forks.creator = std::string(bytes.substr(offset + 4, 4));
        } else if (id == kAppleDataForkEntry) {
            forks.dataOffset = offset;
            forks.dataLength = length;
        }
    }
    return isResourceFork(forks.resourceFork);
}

bool readMacBinary(std::string_view bytes, MacForks &forks)
{
    if (bytes.size() < kMacBinaryHeaderSize || bytes[0] != 0 || bytes[74] != 0 || bytes[82] != 0)
        return false;
    const auto nameLength = static_cast<std::uint8_t>(bytes[1]);
    if (nameLength < 1 || nameLength > 63)
        return false;
    const std::uint64_t dataLength = macBigEndian(bytes, 83, 4);
    const std::uint64_t forkLength = macBigEndian(bytes, 87, 4);
    // Both forks are padded to whole 128-byte blocks.
    const std::uint64_t forkStart = kMacBinaryHeaderSize + (dataLength + 127) / 128 * 128;
    if (!fitsInside(forkStart, forkLength, bytes.size()))
        return false;
    forks.type = std::string(bytes.substr(65, 4));
    forks.creator = std::string(bytes.substr(69, 4));
    forks.resourceFork = std::string(bytes.substr(forkStart, forkLength));
    forks.dataOffset = kMacBinaryHeaderSize;
    forks.dataLength = dataLength;
    return isResourceFork(forks.resourceFork);
}

bool readMacForks(const std::string &path, const std::string &sidecarPath, MacForks &forks)
{
    std::string bytes;
    if (!readMacFileBytes(path, bytes))
        return false;
    std::string companion;
    if (readMacFileBytes(sidecarPath, companion) && readAppleDouble(companion, forks)) {
        forks.dataOffset = 0;
        forks.dataLength = bytes.size();
        return true;
    }
    forks = MacForks();
    if (readMacBinary(bytes, forks))
        return true;
    forks = MacForks();
    if (readAppleDouble(bytes, forks))
        return true;
    // A .dfont: the data fork holds the resource fork.
    forks = MacForks();
    if (!isResourceFork(bytes))
        return false;
    forks.resourceFork = std::move(bytes);
    return true;
}

} // namespace

bool detectMacFontFile(const MacFontFile &, const std::string &path, const std::string &sidecarPath)
{
    MacForks forks;
    return readMacForks(path, sidecarPath, forks);
}

bool openMacFontFile(MacFontFile &record, const std::string &path, const std::string &sidecarPath)
{
    MacForks forks;
    if (!readMacForks(path, sidecarPath, forks))
        return false;
    record.type = std::move(forks.type);
    record.creator = std::move(forks.creator);
    record.forkBytes = std::move(forks.resourceFork);
    record.dataForkOffset = forks.dataOffset;
    record.dataForkLength = forks.dataLength;
    return true;
}

} // namespace mac
