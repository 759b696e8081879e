#include "support/cffbuilder/Subroutinizer.h"

#include "support/cffbuilder/CharStringCommands.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace cffbuilder {

namespace {

constexpr int cffbConsumed = INT_MIN;  // a glyph position swallowed by a call before it
constexpr int cffbMaxRounds = 4;       // searches over the previous round's result

// Tokens: a command id (0 or more) or a call of subroutine s, stored as -1 - s.
int cffbCallToken(int subr) { return -1 - subr; }
bool cffbIsCall(int token) { return token < 0 && token != cffbConsumed; }
int cffbCalledSubr(int token) { return -1 - token; }

struct CffbOccurrence {
    int glyph;
    int start;
};

struct CffbCandidate {
    int glyph = 0;  // first occurrence, where the fragment's tokens are read from
    int start = 0;
    int length = 0;
    int byteLength = 0;
    long estimate = 0;
    std::vector<CffbOccurrence> occurrences;
};

// Bytes a call costs: the operand of the subroutine number and the operator.
constexpr int cffbCallCost = 2;
// Bytes a subroutine costs besides its body: its return and its INDEX offset.
constexpr int cffbSubrOverhead = 3;

long cffbSavings(long count, long byteLength)
{
    return count * (byteLength - cffbCallCost) - (byteLength + cffbSubrOverhead);
}

class CffbSubroutinizer {
public:
    explicit CffbSubroutinizer(const SubroutinizeOptions& options) : options_(options) {}

    bool load(const std::vector<std::string>& charStrings);
    void search();
    SubroutinizedCharStrings result() const;

private:
    int tokenBytes(int token) const;
    int fragmentLevel(const int* fragment, int length) const;
    bool startRound();
    bool shareable(const CharStringCommand& command, std::size_t position) const;
    std::vector<CffbCandidate> enumerate() const;
    void apply(const CffbCandidate& candidate);
    bool matchesAt(const std::vector<int>& tokens, std::size_t at, const int* fragment, int length) const;
    bool canDeepen(int subr, int newLevel) const;
    void raiseLevel(int subr, int newLevel);
    std::string bytesOf(const std::vector<int>& tokens, const std::vector<int>& numbers,
                        const std::vector<bool>& isGlobal) const;

    SubroutinizeOptions options_;
    std::vector<std::string> commandBytes_;
    std::vector<int> commandOps_;
    std::vector<std::vector<int>> roundStart_;  // tokens per glyph when the round began
    std::vector<std::vector<bool>> shareable_;  // per position of roundStart_
    std::vector<std::vector<bool>> replaced_;   // positions of roundStart_ taken by a call
    std::vector<std::vector<int>> glyphs_;      // current tokens per glyph
    std::vector<std::vector<int>> bodies_;      // subroutine bodies
    std::vector<int> levels_;                   // longest call chain starting at a subroutine
    std::vector<std::vector<int>> callers_;
    std::unordered_map<int, std::unordered_set<int>> bodiesWithCommand_;
    int rounds_ = 0;
    std::size_t subrsAtRoundStart_ = 0;
};

bool CffbSubroutinizer::shareable(const CharStringCommand& command, std::size_t position) const
{
    // The first command may carry the width; stem hints fix the mask length of the glyph.
    if (position == 0 || command.op < 0)
        return false;
    if (command.op == 1 || command.op == 3 || command.op == 18 || command.op == 23)
        return false;
    return !((command.op == opHintMask || command.op == opCntrMask) && command.operandCount > 0);
}

bool CffbSubroutinizer::load(const std::vector<std::string>& charStrings)
{
    std::unordered_map<std::string, int> ids;
    std::vector<CharStringCommand> commands;
    for (const auto& charString : charStrings) {
        if (!splitCharString(charString, commands))
            return false;
        std::vector<int> tokens;
        std::vector<bool> share;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            auto found = ids.emplace(commands[i].bytes, static_cast<int>(commandBytes_.size()));
            if (found.second) {
                commandBytes_.push_back(commands[i].bytes);
                commandOps_.push_back(commands[i].op);
            }
            tokens.push_back(found.first->second);
            share.push_back(shareable(commands[i], i));
        }
        glyphs_.push_back(std::move(tokens));
        shareable_.push_back(std::move(share));
    }
    return true;
}

std::vector<CffbCandidate> CffbSubroutinizer::enumerate() const
{
    std::unordered_map<std::uint64_t, CffbCandidate> table;
    for (std::size_t g = 0; g < roundStart_.size(); ++g) {
        const auto& tokens = roundStart_[g];
        for (std::size_t start = 0; start < tokens.size(); ++start) {
            std::uint64_t hash = 1469598103934665603ull;
            int bytes = 0;
            for (std::size_t end = start; end < tokens.size() && shareable_[g][end]
                 && static_cast<int>(end - start) < options_.maxFragmentCommands; ++end) {
                hash = (hash ^ static_cast<std::uint64_t>(tokens[end] + 1)) * 1099511628211ull;
                hash ^= hash >> 29;
                bytes += tokenBytes(tokens[end]);
                const int length = static_cast<int>(end - start + 1);
                auto& candidate = table[hash ^ static_cast<std::uint64_t>(length) << 56];
                if (candidate.occurrences.empty()) {
                    candidate.glyph = static_cast<int>(g);
                    candidate.start = static_cast<int>(start);
                    candidate.length = length;
                    candidate.byteLength = bytes;
                }
                candidate.occurrences.push_back({static_cast<int>(g), static_cast<int>(start)});
            }
        }
    }
    std::vector<CffbCandidate> candidates;
    for (auto& entry : table) {
        auto& candidate = entry.second;
        candidate.estimate = cffbSavings(static_cast<long>(candidate.occurrences.size()), candidate.byteLength);
        if (candidate.estimate > 0)
            candidates.push_back(std::move(candidate));
    }
    std::sort(candidates.begin(), candidates.end(), [](const CffbCandidate& a, const CffbCandidate& b) {
        if (a.estimate != b.estimate)
            return a.estimate > b.estimate;
        if (a.glyph != b.glyph)
            return a.glyph < b.glyph;
        if (a.start != b.start)
            return a.start < b.start;
        return a.length < b.length;
    });
    return candidates;
}

bool CffbSubroutinizer::matchesAt(const std::vector<int>& tokens, std::size_t at, const int* fragment,
                                  int length) const
{
    if (at + static_cast<std::size_t>(length) > tokens.size())
        return false;
    return std::equal(fragment, fragment + length, tokens.begin() + static_cast<std::ptrdiff_t>(at));
}

bool CffbSubroutinizer::canDeepen(int subr, int newLevel) const
{
    if (newLevel > options_.maxNesting)
        return false;
    if (newLevel <= levels_[subr])
        return true;
    for (int caller : callers_[subr]) {
        if (!canDeepen(caller, newLevel + 1))
            return false;
    }
    return true;
}

void CffbSubroutinizer::raiseLevel(int subr, int newLevel)
{
    if (newLevel <= levels_[subr])
        return;
    levels_[subr] = newLevel;
    for (int caller : callers_[subr])
        raiseLevel(caller, newLevel + 1);
}

void CffbSubroutinizer::apply(const CffbCandidate& candidate)
{
    const int* fragment = roundStart_[candidate.glyph].data() + candidate.start;
    const int length = candidate.length;
    const int level = fragmentLevel(fragment, length);
    if (level > options_.maxNesting)
        return;

    // Occurrences still intact in the glyphs, without overlaps.
    std::vector<CffbOccurrence> glyphHits;
    int lastGlyph = -1;
    int lastEnd = 0;
    for (const auto& occurrence : candidate.occurrences) {
        if (occurrence.glyph == lastGlyph && occurrence.start < lastEnd)
            continue;
        if (!matchesAt(roundStart_[occurrence.glyph], static_cast<std::size_t>(occurrence.start), fragment, length))
            continue;  // a hash collision
        const auto& replaced = replaced_[occurrence.glyph];
        const bool intact = std::none_of(replaced.begin() + occurrence.start,
                                         replaced.begin() + occurrence.start + length, [](bool r) { return r; });
        if (!intact)
            continue;
        glyphHits.push_back(occurrence);
        lastGlyph = occurrence.glyph;
        lastEnd = occurrence.start + length;
    }

    // Occurrences inside subroutines made earlier, as long as nesting allows.
    std::vector<std::pair<int, std::vector<std::size_t>>> bodyHits;
    std::size_t hitCount = glyphHits.size();
    const auto withCommand = bodiesWithCommand_.find(fragment[0]);
    if (withCommand != bodiesWithCommand_.end()) {
        std::vector<int> subrs(withCommand->second.begin(), withCommand->second.end());
        std::sort(subrs.begin(), subrs.end());
        for (int subr : subrs) {
            if (!canDeepen(subr, level + 1))
                continue;
            std::vector<std::size_t> at;
            for (std::size_t i = 0; i < bodies_[subr].size();) {
                if (matchesAt(bodies_[subr], i, fragment, length)) {
                    at.push_back(i);
                    i += static_cast<std::size_t>(length);
                } else {
                    ++i;
                }
            }
            if (!at.empty()) {
                hitCount += at.size();
                bodyHits.emplace_back(subr, std::move(at));
            }
        }
    }
    if (cffbSavings(static_cast<long>(hitCount), candidate.byteLength) <= 0)
        return;

    const int subr = static_cast<int>(bodies_.size());
    bodies_.emplace_back(fragment, fragment + length);
    levels_.push_back(level);
    callers_.emplace_back();
    for (int i = 0; i < length; ++i) {
        bodiesWithCommand_[fragment[i]].insert(subr);
        if (cffbIsCall(fragment[i]))
            callers_[cffbCalledSubr(fragment[i])].push_back(subr);
    }

    for (const auto& hit : glyphHits) {
        auto& tokens = glyphs_[hit.glyph];
        tokens[hit.start] = cffbCallToken(subr);
        std::fill(tokens.begin() + hit.start + 1, tokens.begin() + hit.start + length, cffbConsumed);
        std::fill(replaced_[hit.glyph].begin() + hit.start, replaced_[hit.glyph].begin() + hit.start + length, true);
    }
    for (const auto& hit : bodyHits) {
        std::vector<int> rebuilt;
        const auto& body = bodies_[hit.first];
        std::size_t next = 0;
        for (std::size_t at : hit.second) {
            rebuilt.insert(rebuilt.end(), body.begin() + static_cast<std::ptrdiff_t>(next),
                           body.begin() + static_cast<std::ptrdiff_t>(at));
            rebuilt.push_back(cffbCallToken(subr));
            next = at + static_cast<std::size_t>(length);
        }
        rebuilt.insert(rebuilt.end(), body.begin() + static_cast<std::ptrdiff_t>(next), body.end());
        bodies_[hit.first] = std::move(rebuilt);
        callers_[subr].push_back(hit.first);
        raiseLevel(hit.first, level + 1);
    }
}

int CffbSubroutinizer::tokenBytes(int token) const
{
    return token >= 0 ? static_cast<int>(commandBytes_[token].size()) : cffbCallCost;
}

int CffbSubroutinizer::fragmentLevel(const int* fragment, int length) const
{
    int deepest = 0;
    for (int i = 0; i < length; ++i) {
        if (cffbIsCall(fragment[i]))
            deepest = std::max(deepest, levels_[cffbCalledSubr(fragment[i])]);
    }
    return deepest + 1;
}

// The glyphs as the last round left them, without swallowed positions; calls count as
// tokens like commands, so later rounds share fragments that hold calls. False when the
// last round made no subroutine.
bool CffbSubroutinizer::startRound()
{
    if (rounds_ > 0 && bodies_.size() == subrsAtRoundStart_)
        return false;
    ++rounds_;
    subrsAtRoundStart_ = bodies_.size();
    roundStart_.resize(glyphs_.size());
    replaced_.resize(glyphs_.size());
    for (std::size_t g = 0; g < glyphs_.size(); ++g) {
        std::vector<int> tokens;
        std::vector<bool> share;
        for (std::size_t i = 0; i < glyphs_[g].size(); ++i) {
            if (glyphs_[g][i] == cffbConsumed)
                continue;
            tokens.push_back(glyphs_[g][i]);
            share.push_back(cffbIsCall(glyphs_[g][i]) || shareable_[g][i]);
        }
        glyphs_[g] = tokens;
        roundStart_[g] = std::move(tokens);
        shareable_[g] = std::move(share);
        replaced_[g].assign(glyphs_[g].size(), false);
    }
    return true;
}

void CffbSubroutinizer::search()
{
    while (rounds_ < cffbMaxRounds && startRound()) {
        for (const auto& candidate : enumerate())
            apply(candidate);
    }
}

std::string CffbSubroutinizer::bytesOf(const std::vector<int>& tokens, const std::vector<int>& numbers,
                                       const std::vector<bool>& isGlobal) const
{
    std::string out;
    for (int token : tokens) {
        if (token >= 0) {
            out += commandBytes_[token];
        } else if (cffbIsCall(token)) {
            const int subr = cffbCalledSubr(token);
            out += encodeCharStringInteger(numbers[subr]);
            out.push_back(static_cast<char>(isGlobal[subr] ? opCallGsubr : opCallSubr));
        }
    }
    return out;
}

SubroutinizedCharStrings CffbSubroutinizer::result() const
{
    // The most used subroutines get the shortest numbers; alternating between the local and
    // the global INDEX doubles the numbers that fit in one byte.
    const std::size_t count = bodies_.size();
    std::vector<long> uses(count, 0);
    auto countCalls = [&uses](const std::vector<int>& tokens) {
        for (int token : tokens) {
            if (cffbIsCall(token))
                ++uses[cffbCalledSubr(token)];
        }
    };
    for (const auto& tokens : glyphs_)
        countCalls(tokens);
    for (const auto& body : bodies_)
        countCalls(body);
    std::vector<int> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&uses](int a, int b) { return uses[a] > uses[b]; });

    std::vector<bool> isGlobal(count, false);
    std::vector<int> slot(count, 0);
    std::size_t localCount = 0;
    std::size_t globalCount = 0;
    for (std::size_t rank = 0; rank < count; ++rank) {
        const int subr = order[rank];
        isGlobal[subr] = rank % 2 == 1;
        slot[subr] = static_cast<int>(isGlobal[subr] ? globalCount++ : localCount++);
    }
    const int localBias = subroutineBias(localCount);
    const int globalBias = subroutineBias(globalCount);
    std::vector<int> numbers(count);
    for (std::size_t s = 0; s < count; ++s)
        numbers[s] = slot[s] - (isGlobal[s] ? globalBias : localBias);

    SubroutinizedCharStrings out;
    out.subroutinized = count > 0;
    out.localSubrs.resize(localCount);
    out.globalSubrs.resize(globalCount);
    for (std::size_t s = 0; s < count; ++s) {
        std::string body = bytesOf(bodies_[s], numbers, isGlobal);
        const int last = bodies_[s].back();
        if (last < 0 || commandOps_[last] != opEndChar)
            body.push_back(static_cast<char>(opReturn));
        (isGlobal[s] ? out.globalSubrs : out.localSubrs)[slot[s]] = std::move(body);
    }
    for (const auto& tokens : glyphs_)
        out.charStrings.push_back(bytesOf(tokens, numbers, isGlobal));
    return out;
}

}  // namespace

SubroutinizedCharStrings subroutinize(const std::vector<std::string>& charStrings,
                                      const SubroutinizeOptions& options)
{
    SubroutinizedCharStrings plain;
    plain.charStrings = charStrings;
    CffbSubroutinizer subroutinizer(options);
    if (options.maxNesting < 1 || !subroutinizer.load(charStrings))
        return plain;
    subroutinizer.search();
    SubroutinizedCharStrings shared = subroutinizer.result();
    if (!shared.subroutinized || subroutinizedSize(shared) >= subroutinizedSize(plain))
        return plain;
    return shared;
}

std::size_t subroutinizedSize(const SubroutinizedCharStrings& result)
{
    const std::size_t local = result.localSubrs.empty() ? 0 : cffIndexSize(result.localSubrs);
    return cffIndexSize(result.charStrings) + local + cffIndexSize(result.globalSubrs);
}

}  // namespace cffbuilder
