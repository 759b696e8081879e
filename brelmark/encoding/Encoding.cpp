#include "brelmark/encoding/Encoding.h"

#include "brelmark/encoding/ResourceHeader.h"
#include "brelmark/encoding/ScanInteger.h"
#include "brelmark/files/TextLines.h"
#include "brelmark/names/NameAtoms.h"
#include "brelmark/names/NameTable.h"
#include "brelmark/text/NumberText.h"
#include "brelmark/text/Strings.h"

#include <istream>
#include <limits>

namespace bm {

namespace {

bool isEncodingTokenSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == ',' || c == ';';
}

// The next token at or after pos; empty when none is left.
std::string_view nextEncodingToken(std::string_view line, std::size_t &pos)
{
    while (pos < line.size() && isEncodingTokenSeparator(line[pos]))
        ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !isEncodingTokenSeparator(line[pos]))
        ++pos;
    return line.substr(start, pos - start);
}

} // namespace

bool Encoding::load(std::istream &in)
{
    if (!in.good())
        return false;
    codeToAtom.clear();
    atomToCode.clear();
    codeToUnicode.clear();
    unicodeToCode.clear();
    windowsCharset = -1;
    std::string line;
    if (readBoundedLine(in, line, kMaxLineLength) != BoundedLine::complete)
        return false;
    ResourceHeader header;
    if (!parseResourceHeader(line, "%%MORVANE ENCODING: ", header))
        return false;
    name = header.name;
    if (header.hasNumber && header.number >= std::numeric_limits<std::int32_t>::min() &&
        header.number <= std::numeric_limits<std::int32_t>::max())
        id = static_cast<std::int32_t>(header.number);
    std::int64_t counter = 0;
    for (;;) {
        const BoundedLine read = readBoundedLine(in, line, kMaxLineLength);
        if (read == BoundedLine::end)
            break;
        if (read == BoundedLine::tooLong || line.empty())
            continue;
        const std::string_view text(line.c_str());
        if (text.front() == '%')
            readKeyLine(text);
        else
            readNameLine(text, counter);
    }
    return true;
}

void Encoding::readKeyLine(std::string_view line)
{
    std::string value;
    if (valueAfterKey(line, "%%GROUP:", group) || valueAfterKey(line, "%%Source:", source))
        return;
    if (valueAfterKey(line, "%!Windows Charset:", value)) {
        bool ok = false;
        const std::int32_t charset = parseInteger(value, &ok);
        if (ok)
            windowsCharset = charset;
    }
}

void Encoding::readNameLine(std::string_view line, std::int64_t &counter)
{
    std::size_t pos = 0;
    while (pos < line.size() && isBlank(line[pos]))
        ++pos;
    const std::string_view glyphName = nextEncodingToken(line, pos);
    if (glyphName.empty())
        return;
    const std::string_view codeText = nextEncodingToken(line, pos);
    std::size_t codePos = 0;
    std::int32_t explicitCode = 0;
    if (!codeText.empty() && scanCInteger32(codeText, codePos, explicitCode) && explicitCode > counter)
        counter = explicitCode;
    if (counter > std::numeric_limits<std::int32_t>::max())
        return;
    if (addName(glyphName, static_cast<std::int32_t>(counter)))
        ++counter;
}

bool Encoding::addName(std::string_view glyphName, std::int32_t code)
{
    const std::int32_t atom = NameAtoms::instance().atomFor(glyphName);
    if (atomToCode.count(atom))
        return false;
    codeToAtom[code] = atom;
    atomToCode[atom] = code;
    const std::int32_t unicode = NameTable::global().unicodeForName(glyphName);
    if (unicode != -1) {
        codeToUnicode[code] = unicode;
        unicodeToCode[unicode] = code;
    }
    return true;
}

std::string Encoding::nameAt(std::int32_t code) const
{
    const std::int32_t atom = atomAt(code);
    return atom < 0 ? std::string() : NameAtoms::instance().nameOf(atom);
}

std::int32_t Encoding::atomAt(std::int32_t code) const
{
    const auto found = codeToAtom.find(code);
    return code < 0 || found == codeToAtom.end() ? -1 : found->second;
}

std::int32_t Encoding::unicodeAt(std::int32_t code) const
{
    const auto found = codeToUnicode.find(code);
    return found == codeToUnicode.end() ? -1 : found->second;
}

std::int32_t Encoding::codeForName(std::string_view glyphName) const
{
    if (glyphName.empty())
        return -1;
    const auto found = atomToCode.find(NameAtoms::instance().atomFor(glyphName));
    return found == atomToCode.end() ? -1 : found->second;
}

bool Encoding::hasName(std::string_view glyphName) const
{
    return codeForName(glyphName) != -1;
}

bool Encoding::hasCode(std::int32_t code) const
{
    return code >= 0 && codeToAtom.count(code) != 0;
}

bool Encoding::hasUnicode(std::int32_t unicode) const
{
    return unicodeToCode.count(unicode) != 0;
}

std::int32_t Encoding::lastCode() const
{
    return codeToAtom.empty() ? 0 : codeToAtom.rbegin()->first;
}

} // namespace bm
