#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sfnttest {

// Big-endian words of a byte string, for building and inspecting sfnt files by hand.
inline void putU16(std::string &out, std::uint32_t v)
{
    out += static_cast<char>(v >> 8 & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

inline void putU32(std::string &out, std::uint32_t v)
{
    putU16(out, v >> 16);
    putU16(out, v & 0xFFFF);
}

inline std::uint32_t getU32(const std::string &in, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(in.at(at + i));
    return v;
}

inline std::uint16_t getU16(const std::string &in, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in.at(at)) << 8 |
                                      static_cast<unsigned char>(in.at(at + 1)));
}

// Sum of the big-endian words of the bytes, the last one zero-padded.
inline std::uint32_t wordSum(const std::string &bytes)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0);
        sum += word;
    }
    return sum;
}

struct DirectoryEntry {
    std::string tag;
    std::uint32_t checksum = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// The table records of an sfnt file at headerOffset.
inline std::vector<DirectoryEntry> directoryOf(const std::string &file, std::size_t headerOffset = 0)
{
    std::vector<DirectoryEntry> entries;
    const std::uint16_t count = getU16(file, headerOffset + 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = headerOffset + 12 + 16 * i;
        entries.push_back({file.substr(at, 4), getU32(file, at + 4), getU32(file, at + 8), getU32(file, at + 12)});
    }
    return entries;
}

// The bytes of the table with that tag (empty when absent).
inline std::string tableBytesOf(const std::string &file, const std::string &tag)
{
    for (const DirectoryEntry &e : directoryOf(file))
        if (e.tag == tag)
            return file.substr(e.offset, e.length);
    return {};
}

// An sfnt file with the tables' data in the given order, the directory in the given order
// too (callers that care sort it), checksums over the padded data.
inline std::string sfntFile(std::uint32_t version, const std::vector<std::pair<std::string, std::string>> &tables)
{
    std::string head;
    putU32(head, version);
    putU16(head, static_cast<std::uint32_t>(tables.size()));
    putU16(head, 0);
    putU16(head, 0);
    putU16(head, 0);
    std::string data;
    std::uint32_t offset = static_cast<std::uint32_t>(12 + 16 * tables.size());
    for (const auto &[tag, bytes] : tables) {
        std::string padded = bytes;
        padded.resize((bytes.size() + 3) / 4 * 4, '\0');
        head += tag;
        putU32(head, wordSum(padded));
        putU32(head, offset);
        putU32(head, static_cast<std::uint32_t>(bytes.size()));
        data += padded;
        offset += static_cast<std::uint32_t>(padded.size());
    }
    return head + data;
}

// A TrueType font of empty glyphs at 1000 units per em that holds the given extra tables:
// just enough for FreeType to open it. Tables are written in tag order.
inline std::string emptyGlyphFont(std::map<std::string, std::string> tables, std::uint16_t glyphCount)
{
    std::string &head = tables["head"];
    putU32(head, 0x00010000);
    putU32(head, 0x00010000);
    putU32(head, 0);
    putU32(head, 0x5F0F3CF5);
    putU16(head, 0);
    putU16(head, 1000);
    head += std::string(16, '\0'); // dates
    for (int i = 0; i < 4; ++i)
        putU16(head, 0); // bounding box
    for (std::uint16_t word : {0, 8, 2, 0, 0})
        putU16(head, word);
    std::string &hhea = tables["hhea"];
    putU32(hhea, 0x00010000);
    for (int word : {800, -200, 0, 500, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1})
        putU16(hhea, static_cast<std::uint16_t>(word));
    std::string &maxp = tables["maxp"];
    putU32(maxp, 0x00010000);
    putU16(maxp, glyphCount);
    maxp += std::string(26, '\0');
    std::string &hmtx = tables["hmtx"];
    putU16(hmtx, 500);
    for (std::uint16_t i = 0; i < glyphCount; ++i)
        putU16(hmtx, 0);
    std::string &loca = tables["loca"];
    for (std::uint16_t i = 0; i <= glyphCount; ++i)
        putU16(loca, 0);
    tables["glyf"] = std::string(4, '\0');
    return sfntFile(0x00010000, std::vector<std::pair<std::string, std::string>>(tables.begin(), tables.end()));
}

inline std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace sfnttest
