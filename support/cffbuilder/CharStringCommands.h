#pragma once

#include <string>
#include <vector>

namespace cffbuilder {

// Type 2 charstring operators the builder looks at.
enum CharStringOperator : int {
    opHstem = 1,
    opVstem = 3,
    opCallSubr = 10,
    opReturn = 11,
    opEscape = 12,
    opEndChar = 14,
    opHstemHm = 18,
    opHintMask = 19,
    opCntrMask = 20,
    opVstemHm = 23,
    opShortInt = 28,
    opCallGsubr = 29,
};

// One Type 2 command: its operands followed by its operator (with the mask bytes of
// hintmask and cntrmask). Trailing operands without an operator form a command whose
// operator is -1.
struct CharStringCommand {
    std::string bytes;
    int op = -1;          // 0..31, or 1000 + x for the escaped operators 12 x
    int operandCount = 0;
};

// Where one command lies in its charstring; the same split as CharStringCommand without
// copying the bytes.
struct CharStringCommandSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
    int op = -1;
    int operandCount = 0;
};

// Splits a flat charstring (no subroutine calls) into commands. Answers false on
// malformed data or when the charstring already calls subroutines.
bool splitCharString(const std::string& charString, std::vector<CharStringCommandSpan>& spans);
bool splitCharString(const std::string& charString, std::vector<CharStringCommand>& commands);

// Encodes an integer as a Type 2 charstring operand.
std::string encodeCharStringInteger(int value);
// The number of bytes encodeCharStringInteger gives.
std::size_t charStringIntegerSize(int value);

// Bias of a subroutine INDEX with the given number of entries.
int subroutineBias(std::size_t count);

// Written size of a CFF INDEX holding the given entries.
std::size_t cffIndexSize(const std::vector<std::string>& entries);

}  // namespace cffbuilder
