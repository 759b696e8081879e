#pragma once

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/Table.h"

#include "SfntFileBytes.h"
#include "TestFonts.h"
#include "SfntTestCommon.h"

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace namingtest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes written(ot::Table &table)
{
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    table.write(&stream);
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

inline void readBytes(ot::Table &table, const Bytes &bytes)
{
    ot::ByteInput input(bytes);
    const ot::BinaryStream stream(&input);
    table.read(&stream);
}

using sfnttest::thrownCode;

// The table's bytes in one of the round-trip fonts; empty when the font is not installed.
inline Bytes fontTable(const char *file, const char *tag)
{
    const std::string path = bmtest::systemFont(file);
    if (path.empty())
        return {};
    const std::string table = sfnttest::tableBytesOf(sfnttest::fileBytes(path), tag);
    return Bytes(table.begin(), table.end());
}

constexpr const char *kRoundTripFonts[] = {"DejaVuSans.ttf", "NotoSans-Regular.ttf", "NimbusRoman-Bold.otf"};

} // namespace namingtest
