#include "ImporterTestFiles.h"

#include <minizip/zip.h>

#include <fstream>
#include <sstream>
#include <zlib.h>

namespace bmtest {

namespace {

std::uint32_t readBigEndian32(const std::string &bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

void writeBigEndian32(std::string &bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

std::string bigEndian32(std::uint32_t value)
{
    std::string bytes(4, '\0');
    writeBigEndian32(bytes, 0, value);
    return bytes;
}

} // namespace

std::string readWholeFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool writeZip(const std::string &path, const std::vector<ZipEntry> &entries)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const ZipEntry &entry : entries) {
        zip_fileinfo info{};
        // Made on Unix (host 3), so the high half of the external attributes is a file mode.
        const uLong unixMode = entry.symbolicLink ? 0120777 : 0100644;
        info.external_fa = unixMode << 16;
        ok = ok
             && zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                        nullptr, 0, (3 << 8) | 20, 0, 0)
                    == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

std::string makeCollection(const std::vector<std::string> &faces, std::vector<std::uint32_t> &facePositions)
{
    std::string header = "ttcf" + bigEndian32(0x00010000) + bigEndian32(static_cast<std::uint32_t>(faces.size()));
    std::string body;
    std::size_t position = header.size() + 4 * faces.size();
    for (const std::string &face : faces) {
        std::string moved = face;
        const std::uint32_t tableCount = (static_cast<std::uint8_t>(face[4]) << 8) | static_cast<std::uint8_t>(face[5]);
        for (std::uint32_t i = 0; i < tableCount; ++i) {
            const std::size_t record = 12 + 16 * i + 8;
            writeBigEndian32(moved, record, readBigEndian32(face, record) + static_cast<std::uint32_t>(position));
        }
        header += bigEndian32(static_cast<std::uint32_t>(position));
        facePositions.push_back(static_cast<std::uint32_t>(position));
        moved.resize((moved.size() + 3) & ~std::size_t(3), '\0');
        body += moved;
        position += moved.size();
    }
    return header + body;
}

} // namespace bmtest
