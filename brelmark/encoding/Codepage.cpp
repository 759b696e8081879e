#include "brelmark/encoding/Codepage.h"

#include "brelmark/encoding/ResourceHeader.h"
#include "brelmark/encoding/ScanInteger.h"
#include "brelmark/files/TextLines.h"
#include "brelmark/text/Strings.h"

#include <istream>

namespace bm {

bool Codepage::load(std::istream &in)
{
    if (!in.good())
        return false;
    firstBlock = CodepageBlock();
    moreBlocks.clear();
    name.clear();
    std::string line;
    bm::readLine(in, line);
    ResourceHeader header;
    if (!parseResourceHeader(line, "%%MORVANE CODEPAGE: ", header))
        return false;
    name = header.name;
    if (header.hasNumber && header.number >= 0 && header.number <= 0xFFFF)
        number = static_cast<std::uint16_t>(header.number);
    while (in.good()) {
        bm::readLine(in, line);
        readLine(line);
    }
    return true;
}

void Codepage::readLine(std::string_view line)
{
    if (!line.empty() && line[0] == '%') {
        if (!valueAfterKey(line, "%%GROUP:", group))
            valueAfterKey(line, "%%Source:", source);
        return;
    }
    std::size_t pos = 0;
    std::int32_t code = 0;
    std::int32_t value = 0;
    if (scanCInteger32(line, pos, code) && scanCInteger32(line, pos, value))
        setUnicode(code, value);
}

std::int32_t Codepage::unicodeAt(std::int32_t code) const
{
    if (code < 0 || code >= kCodeLimit)
        return 0;
    if (code < 256)
        return firstBlock.unicode[static_cast<std::size_t>(code)];
    for (const CodepageBlock &block : moreBlocks) {
        if (block.high == code >> 8)
            return block.unicode[static_cast<std::size_t>(code & 0xFF)];
    }
    return 0;
}

void Codepage::setUnicode(std::int32_t code, std::int32_t value)
{
    if (code < 0 || code >= kCodeLimit)
        return;
    if (code < 256) {
        firstBlock.unicode[static_cast<std::size_t>(code)] = value;
        return;
    }
    for (CodepageBlock &block : moreBlocks) {
        if (block.high == code >> 8) {
            block.unicode[static_cast<std::size_t>(code & 0xFF)] = value;
            return;
        }
    }
    moreBlocks.emplace_back();
    moreBlocks.back().high = code >> 8;
    moreBlocks.back().unicode[static_cast<std::size_t>(code & 0xFF)] = value;
}

} // namespace bm
