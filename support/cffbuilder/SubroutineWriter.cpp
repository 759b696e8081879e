#include "support/cffbuilder/SubroutineWriter.h"

#include "support/cffbuilder/CharStringCommands.h"

#include <algorithm>

namespace cffbuilder {
namespace detail {

namespace {

// The slots of an INDEX of count entries, those with the shortest numbers first: above
// 1239 entries the bias puts the one-byte numbers in the middle.
std::vector<int> subrSlotsByNumberSize(std::size_t count)
{
    const int bias = subroutineBias(count);
    std::vector<int> slots(count);
    for (std::size_t s = 0; s < count; ++s)
        slots[s] = static_cast<int>(s);
    std::stable_sort(slots.begin(), slots.end(), [bias](int a, int b) {
        return charStringIntegerSize(a - bias) < charStringIntegerSize(b - bias);
    });
    return slots;
}

}  // namespace

SubroutineWriter::SubroutineWriter(const SubroutinizedTokens& tokens)
    : tokens_(tokens), commandCount_(tokens.commands->count())
{
}

void SubroutineWriter::number()
{
    const auto& bodies = *tokens_.bodies;
    const std::size_t count = bodies.size();
    std::vector<long> uses(count, 0);
    auto countCalls = [this, &uses](const std::vector<int>& tokens) {
        for (int token : tokens) {
            if (isCall(token))
                ++uses[calledSubr(token)];
        }
    };
    countCalls(*tokens_.glyphText);
    for (const auto& body : bodies)
        countCalls(body);
    std::vector<int> order;
    for (std::size_t s = 0; s < count; ++s) {
        if (uses[s] > 1)
            order.push_back(static_cast<int>(s));
    }
    std::stable_sort(order.begin(), order.end(), [&uses](int a, int b) { return uses[a] > uses[b]; });

    kept_.assign(count, false);
    isGlobal_.assign(count, false);
    number_.assign(count, 0);
    globalCount_ = order.size() / 2;
    localCount_ = order.size() - globalCount_;
    const std::vector<int> localSlots = subrSlotsByNumberSize(localCount_);
    const std::vector<int> globalSlots = subrSlotsByNumberSize(globalCount_);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const auto subr = static_cast<std::size_t>(order[rank]);
        const bool global = rank % 2 == 1;
        kept_[subr] = true;
        isGlobal_[subr] = global;
        number_[subr] = global ? globalSlots[rank / 2] - subroutineBias(globalCount_)
                               : localSlots[rank / 2] - subroutineBias(localCount_);
    }
}

void SubroutineWriter::append(std::string& out, const std::vector<int>& tokens, std::size_t from, std::size_t to) const
{
    for (std::size_t i = from; i < to; ++i) {
        const int token = tokens[i];
        if (!isCall(token)) {
            out += tokens_.commands->bytes(token);
            continue;
        }
        const std::size_t subr = calledSubr(token);
        if (!kept_[subr]) {
            const auto& body = (*tokens_.bodies)[subr];
            append(out, body, 0, body.size());
            continue;
        }
        out += encodeCharStringInteger(number_[subr]);
        out.push_back(static_cast<char>(isGlobal_[subr] ? opCallGsubr : opCallSubr));
    }
}

// Whether the tokens end the charstring, so that a subroutine of them needs no return.
bool SubroutineWriter::endsWithEndChar(const std::vector<int>& tokens) const
{
    const int last = tokens.back();
    if (isCall(last))
        return endsWithEndChar((*tokens_.bodies)[calledSubr(last)]);
    return (*tokens_.commandOps)[static_cast<std::size_t>(last)] == opEndChar;
}

SubroutinizedCharStrings SubroutineWriter::write()
{
    number();
    const auto& bodies = *tokens_.bodies;
    SubroutinizedCharStrings out;
    out.subroutinized = localCount_ > 0;
    out.localSubrs.resize(localCount_);
    out.globalSubrs.resize(globalCount_);
    for (std::size_t s = 0; s < bodies.size(); ++s) {
        if (!kept_[s])
            continue;
        std::string body;
        append(body, bodies[s], 0, bodies[s].size());
        if (!endsWithEndChar(bodies[s]))
            body.push_back(static_cast<char>(opReturn));
        const auto slot = static_cast<std::size_t>(number_[s] + subroutineBias(isGlobal_[s] ? globalCount_ : localCount_));
        (isGlobal_[s] ? out.globalSubrs : out.localSubrs)[slot] = std::move(body);
    }
    const auto& text = *tokens_.glyphText;
    std::size_t glyphStart = 0;
    out.charStrings.reserve(tokens_.glyphEnd->size());
    for (int end : *tokens_.glyphEnd) {
        out.charStrings.emplace_back();
        append(out.charStrings.back(), text, glyphStart, static_cast<std::size_t>(end));
        glyphStart = static_cast<std::size_t>(end);
    }
    return out;
}

}  // namespace detail
}  // namespace cffbuilder
