#pragma once

#include "support/cffbuilder/CommandInterner.h"
#include "support/cffbuilder/Subroutinizer.h"

#include <vector>

namespace cffbuilder {
namespace detail {

// The outcome of the search in tokens: command ids below commandCount, then the calls,
// subroutine s as commandCount + s.
struct SubroutinizedTokens {
    const CommandInterner* commands = nullptr;
    const std::vector<int>* commandOps = nullptr;
    const std::vector<int>* glyphText = nullptr;  // all glyphs one after the other
    const std::vector<int>* glyphEnd = nullptr;
    const std::vector<std::vector<int>>* bodies = nullptr;
};

// Writes the charstrings and the two subroutine INDEXes. A subroutine called from one
// place goes back in place of its call, which with its return and its INDEX entry would
// only cost bytes; of the others, the most called get the shortest numbers, alternating
// between the local and the global INDEX, which doubles the numbers that fit in one byte.
class SubroutineWriter {
public:
    explicit SubroutineWriter(const SubroutinizedTokens& tokens);
    SubroutinizedCharStrings write();

private:
    bool isCall(int token) const { return token >= commandCount_; }
    std::size_t calledSubr(int token) const { return static_cast<std::size_t>(token - commandCount_); }
    void number();
    void append(std::string& out, const std::vector<int>& tokens, std::size_t from, std::size_t to) const;
    bool endsWithEndChar(const std::vector<int>& tokens) const;

    SubroutinizedTokens tokens_;
    int commandCount_ = 0;
    std::vector<bool> kept_;
    std::vector<bool> isGlobal_;
    std::vector<int> number_;  // biased
    std::size_t localCount_ = 0;
    std::size_t globalCount_ = 0;
};

}  // namespace detail
}  // namespace cffbuilder
