#include "brelmark/debug/GlyphFileId.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace bm {

namespace {

constexpr std::size_t kGlyphFileIdShortLimit = 25;
constexpr std::size_t kGlyphFileIdLength = 26;

const std::array<std::uint32_t, 256> &glyphFileCrcTable()
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

std::string glyphFileIdentifier(const std::string &glyphName)
{
    std::string id;
    for (const char c : glyphName) {
        const bool upper = c >= 'A' && c <= 'Z';
        const bool lower = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (upper) {
            id += static_cast<char>(c - 'A' + 'a');
            id += '_';
        } else {
            id += lower ? c : '_';
        }
    }
    return id;
}

std::string glyphFileHex(unsigned long value, const char *format)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Shortened identifiers: a prefix, the CRC of the name and, once taken, a counter, 26
// characters together.
template <typename Taken>
std::string glyphFileLongId(const std::string &glyphName, const std::string &id, const Taken &isTaken)
{
    const std::string crc = glyphFileHex(crc32(glyphName), "%lx");
    std::string result = id.substr(0, kGlyphFileIdLength - crc.size()) + crc;
    for (unsigned n = 1; isTaken(result); ++n) {
        const std::string counter = std::to_string(n);
        result = id.substr(0, kGlyphFileIdLength - crc.size() - counter.size()) + crc + counter;
    }
    return result;
}

std::string glyphFileTimeId()
{
    return glyphFileHex(static_cast<unsigned long>(std::time(nullptr)), "%lX");
}

} // namespace

std::uint32_t crc32(std::string_view bytes)
{
    const auto &table = glyphFileCrcTable();
    std::uint32_t crc = 0;
    for (const char c : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
    return crc;
}

std::string glyphFileId(const std::string &glyphName, const GlyphFileTable &taken)
{
    const auto isTaken = [&taken](const std::string &id) { return taken.count(id) != 0; };
    if (glyphName.empty()) {
        std::string id = glyphFileTimeId();
        while (isTaken(id))
            id = glyphFileTimeId();
        return id;
    }
    const std::string id = glyphFileIdentifier(glyphName);
    if (id.size() <= kGlyphFileIdShortLimit)
        return id;
    return glyphFileLongId(glyphName, id, isTaken);
}

std::string uniqueGlyphFileId(const std::string &glyphName, const std::function<bool(const std::string &)> &isTaken)
{
    const std::string id = glyphName.empty() ? glyphFileTimeId() : glyphFileIdentifier(glyphName);
    if (id.size() > kGlyphFileIdShortLimit)
        return glyphFileLongId(glyphName, id, isTaken);
    std::string result = id;
    for (unsigned n = 1; isTaken(result); ++n)
        result = id + std::to_string(n);
    return result;
}

} // namespace bm
