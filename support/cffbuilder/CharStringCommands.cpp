#include "support/cffbuilder/CharStringCommands.h"

#include <cstdint>

namespace cffbuilder {

namespace {

bool isStemOperator(int op)
{
    return op == opHstem || op == opVstem || op == opHstemHm || op == opVstemHm;
}

// Length of the operand starting with byte b0, 0 when b0 is an operator.
std::size_t cffbOperandLength(unsigned char b0)
{
    if (b0 == opShortInt)
        return 3;
    if (b0 < 32)
        return 0;
    if (b0 <= 246)
        return 1;
    if (b0 <= 254)
        return 2;
    return 5;
}

}  // namespace

bool splitCharString(const std::string& charString, std::vector<CharStringCommandSpan>& spans)
{
    spans.clear();
    int stems = 0;
    CharStringCommandSpan current;
    std::size_t pos = 0;
    while (pos < charString.size()) {
        const auto b0 = static_cast<unsigned char>(charString[pos]);
        const std::size_t operandLength = cffbOperandLength(b0);
        if (operandLength > 0) {
            if (pos + operandLength > charString.size())
                return false;
            ++current.operandCount;
            pos += operandLength;
            continue;
        }
        std::size_t opLength = 1;
        int op = b0;
        if (b0 == opEscape) {
            if (pos + 1 >= charString.size())
                return false;
            op = 1000 + static_cast<unsigned char>(charString[pos + 1]);
            opLength = 2;
        }
        if (op == opCallSubr || op == opCallGsubr)
            return false;
        if (isStemOperator(op) || ((op == opHintMask || op == opCntrMask) && current.operandCount > 0))
            stems += current.operandCount / 2;
        if (op == opHintMask || op == opCntrMask)
            opLength += static_cast<std::size_t>((stems + 7) / 8);
        if (pos + opLength > charString.size())
            return false;
        pos += opLength;
        current.op = op;
        current.length = pos - current.offset;
        spans.push_back(current);
        current = CharStringCommandSpan();
        current.offset = pos;
    }
    if (pos > current.offset) {
        current.length = pos - current.offset;
        spans.push_back(current);
    }
    return true;
}

bool splitCharString(const std::string& charString, std::vector<CharStringCommand>& commands)
{
    commands.clear();
    std::vector<CharStringCommandSpan> spans;
    if (!splitCharString(charString, spans))
        return false;
    for (const auto& span : spans) {
        CharStringCommand command;
        command.bytes = charString.substr(span.offset, span.length);
        command.op = span.op;
        command.operandCount = span.operandCount;
        commands.push_back(std::move(command));
    }
    return true;
}

std::string encodeCharStringInteger(int value)
{
    std::string out;
    if (value >= -107 && value <= 107) {
        out.push_back(static_cast<char>(value + 139));
    } else if (value >= 108 && value <= 1131) {
        const int v = value - 108;
        out.push_back(static_cast<char>((v >> 8) + 247));
        out.push_back(static_cast<char>(v & 0xFF));
    } else if (value >= -1131 && value <= -108) {
        const int v = -value - 108;
        out.push_back(static_cast<char>((v >> 8) + 251));
        out.push_back(static_cast<char>(v & 0xFF));
    } else {
        const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
        out.push_back(static_cast<char>(opShortInt));
        out.push_back(static_cast<char>(v >> 8));
        out.push_back(static_cast<char>(v & 0xFF));
    }
    return out;
}

std::size_t charStringIntegerSize(int value)
{
    if (value >= -107 && value <= 107)
        return 1;
    return value >= -1131 && value <= 1131 ? 2 : 3;
}

int subroutineBias(std::size_t count)
{
    if (count < 1240)
        return 107;
    if (count < 33900)
        return 1131;
    return 32768;
}

std::size_t cffIndexSize(const std::vector<std::string>& entries)
{
    if (entries.empty())
        return 2;
    std::size_t data = 0;
    for (const auto& entry : entries)
        data += entry.size();
    const std::size_t lastOffset = data + 1;
    std::size_t offSize = 1;
    while (offSize < 4 && lastOffset >= (std::size_t(1) << (8 * offSize)))
        ++offSize;
    return 3 + (entries.size() + 1) * offSize + data;
}

}  // namespace cffbuilder
