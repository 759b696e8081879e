#pragma once

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/FixedPoint.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/naming/Name.h"

#include "../SfntFileBytes.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Hand-built fvar, avar, STAT and name tables and a font that holds them.
namespace axisfixture {

using sfnttest::putU16;
using sfnttest::putU32;

inline void putFixed(std::string &out, double v) { putU32(out, static_cast<std::uint32_t>(bm::toFixed(v))); }
inline void putF2Dot14(std::string &out, double v) { putU16(out, static_cast<std::uint16_t>(bm::toF2Dot14(v))); }

struct FvarAxisSpec {
    const char *tag;
    double minimum;
    double defaultValue;
    double maximum;
    std::uint16_t flags;
    std::uint16_t nameId;
};

struct FvarInstanceSpec {
    std::uint16_t nameId;
    std::vector<double> location;
};

inline std::string fvarBytes(const std::vector<FvarAxisSpec> &axes, const std::vector<FvarInstanceSpec> &instances)
{
    std::string out;
    putU32(out, 0x00010000);
    putU16(out, 16); // axesArrayOffset
    putU16(out, 2);
    putU16(out, static_cast<std::uint32_t>(axes.size()));
    putU16(out, 20);
    putU16(out, static_cast<std::uint32_t>(instances.size()));
    putU16(out, static_cast<std::uint32_t>(4 + 4 * axes.size()));
    for (const FvarAxisSpec &a : axes) {
        out += a.tag;
        putFixed(out, a.minimum);
        putFixed(out, a.defaultValue);
        putFixed(out, a.maximum);
        putU16(out, a.flags);
        putU16(out, a.nameId);
    }
    for (const FvarInstanceSpec &i : instances) {
        putU16(out, i.nameId);
        putU16(out, 0);
        for (const double v : i.location)
            putFixed(out, v);
    }
    return out;
}

// Per axis, the (fromCoordinate, toCoordinate) pairs.
inline std::string avarBytes(const std::vector<std::vector<std::pair<double, double>>> &maps)
{
    std::string out;
    putU32(out, 0x00010000);
    putU16(out, 0);
    putU16(out, static_cast<std::uint32_t>(maps.size()));
    for (const auto &map : maps) {
        putU16(out, static_cast<std::uint32_t>(map.size()));
        for (const auto &[from, to] : map) {
            putF2Dot14(out, from);
            putF2Dot14(out, to);
        }
    }
    return out;
}

struct StatAxisSpec {
    const char *tag;
    std::uint16_t nameId;
    std::uint16_t ordering;
};

// Axis value records in their file forms.
inline std::string statFormat1(std::uint16_t axis, std::uint16_t flags, std::uint16_t nameId, double value)
{
    std::string out;
    putU16(out, 1);
    putU16(out, axis);
    putU16(out, flags);
    putU16(out, nameId);
    putFixed(out, value);
    return out;
}

inline std::string statFormat2(std::uint16_t axis, std::uint16_t flags, std::uint16_t nameId, double nominal,
                               double low, double high)
{
    std::string out = statFormat1(axis, flags, nameId, nominal);
    out[1] = 2;
    putFixed(out, low);
    putFixed(out, high);
    return out;
}

inline std::string statFormat3(std::uint16_t axis, std::uint16_t flags, std::uint16_t nameId, double value,
                               double linked)
{
    std::string out = statFormat1(axis, flags, nameId, value);
    out[1] = 3;
    putFixed(out, linked);
    return out;
}

inline std::string statFormat4(std::uint16_t flags, std::uint16_t nameId,
                               const std::vector<std::pair<std::uint16_t, double>> &pairs)
{
    std::string out;
    putU16(out, 4);
    putU16(out, static_cast<std::uint32_t>(pairs.size()));
    putU16(out, flags);
    putU16(out, nameId);
    for (const auto &[axis, value] : pairs) {
        putU16(out, axis);
        putFixed(out, value);
    }
    return out;
}

// minorVersion 0 leaves out the elided fallback name ID.
inline std::string statBytes(std::uint16_t minorVersion, const std::vector<StatAxisSpec> &axes,
                             const std::vector<std::string> &values, std::uint16_t elidedId)
{
    const std::uint32_t headerSize = minorVersion ? 20 : 18;
    const std::uint32_t offsetsAt = headerSize + 8 * static_cast<std::uint32_t>(axes.size());
    std::string out;
    putU16(out, 1);
    putU16(out, minorVersion);
    putU16(out, 8);
    putU16(out, static_cast<std::uint32_t>(axes.size()));
    putU32(out, headerSize);
    putU16(out, static_cast<std::uint32_t>(values.size()));
    putU32(out, offsetsAt);
    if (minorVersion)
        putU16(out, elidedId);
    for (const StatAxisSpec &a : axes) {
        out += a.tag;
        putU16(out, a.nameId);
        putU16(out, a.ordering);
    }
    std::uint32_t at = 2 * static_cast<std::uint32_t>(values.size());
    for (const std::string &v : values) {
        putU16(out, at);
        at += static_cast<std::uint32_t>(v.size());
    }
    for (const std::string &v : values)
        out += v;
    return out;
}

// A naming table with Windows English records.
inline std::string nameBytes(const std::vector<std::pair<std::uint16_t, std::string>> &names)
{
    ot::tName table;
    for (const auto &[id, text] : names)
        table.setName(id, 3, 1, 0x409, text);
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    table.write(&stream);
    return out.str();
}

// The smallest "head" a container accepts: version 1, the magic number, 1000 units per em.
inline std::string headBytes()
{
    std::string out;
    putU32(out, 0x00010000);
    putU32(out, 0x00010000);
    putU32(out, 0);
    putU32(out, 0x5F0F3CF5);
    putU16(out, 0);
    putU16(out, 1000);
    out.resize(54, '\0');
    return out;
}

// A font of the given tables and a "head", its directory read.
struct FixtureFont {
    std::istringstream input;
    ot::FontFile file;

    explicit FixtureFont(std::vector<std::pair<std::string, std::string>> tables)
        : input(sfnttest::sfntFile(0x00010000, withHead(std::move(tables)))), file(&input)
    {
        file.readDirectory();
    }

    using TableList = std::vector<std::pair<std::string, std::string>>;

    static TableList withHead(TableList tables)
    {
        tables.emplace_back("head", headBytes());
        return tables;
    }

    template <typename T>
    T *table(const char *tagText, bool load)
    {
        ot::Tag tag = 0;
        bm::tagFromString(tag, tagText);
        return dynamic_cast<T *>(file.table(tag, load));
    }
};

} // namespace axisfixture
