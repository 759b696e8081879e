#include "support/cffbuilder/Subroutinizer.h"

#include "support/cffbuilder/CharStringCommands.h"
#include "support/cffbuilder/CommandInterner.h"
#include "support/cffbuilder/FragmentSearch.h"
#include "support/cffbuilder/SubroutineWriter.h"

#include <algorithm>
#include <cstdint>

namespace cffbuilder {

namespace {

constexpr int cffbMaxRounds = 4;  // searches over the previous round's result
// Entries one subroutine INDEX may hold; subroutines alternate between two of them.
constexpr std::size_t cffbMaxSubrs = 2 * 65535;

// Fragments are short and mostly differ early: a plain loop beats a call of memcmp.
bool cffbSameTokens(const int* a, const int* b, int count)
{
    for (int i = 0; i < count; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Tokens: command ids below commandCount_, then the calls, subroutine s as commandCount_ + s.
// A round searches the glyphs as the previous round left them; its subroutines replace
// occurrences in that text (calls_ and replaced_) until the next round compacts it.
class CffbSubroutinizer {
public:
    explicit CffbSubroutinizer(const SubroutinizeOptions& options) : options_(options) {}

    bool load(const std::vector<std::string>& charStrings);
    void search();
    SubroutinizedCharStrings result() const;

private:
    bool isCall(int token) const { return token >= commandCount_; }
    int callToken(int subr) const { return commandCount_ + subr; }
    int calledSubr(int token) const { return token - commandCount_; }
    static bool shareable(const CharStringCommandSpan& command, std::size_t position);
    void addToken(int token, bool share);
    bool startRound();
    void compact();
    void prepareRound();
    int fragmentLevel(int start, int length) const;
    bool isReplaced(int start, int length) const;
    static bool overlapsItself(const int* fragment, int length);
    void markReplaced(int start, int length);
    void collectGlyphHits(const detail::RepeatedFragment& candidate, int start, int length);
    void collectBodyHits(const int* fragment, int length, int level);
    void apply(const detail::RepeatedFragment& fragment);
    int addSubroutine(const int* fragment, int length, int level);
    void callFromBodies(int subr, int length, int level);
    void indexBody(int subr);
    bool canDeepen(int subr, int newLevel) const;
    void raiseLevel(int subr, int newLevel);

    SubroutinizeOptions options_;
    detail::CommandInterner commands_;
    std::vector<int> commandOps_;
    int commandCount_ = 0;

    // The text of all glyphs at the start of the round.
    std::vector<int> text_;
    std::vector<unsigned char> shareable_;
    std::vector<int> glyphEnd_;
    std::vector<int> runLeft_;
    std::vector<int> tokenBytes_;  // by token value: commands, then calls
    std::vector<std::uint64_t> replaced_;  // one bit per text position
    std::vector<std::pair<int, int>> calls_;  // where a subroutine is called instead of the text, and which

    std::vector<std::vector<int>> bodies_;
    std::vector<int> levels_;  // longest call chain starting at a subroutine
    std::vector<std::vector<int>> callers_;
    // Per token, a list of where it stands in the bodies, chained through spots_. A body
    // lists only tokens its own fragment held, not the calls later put in it, and a
    // rebuilt body lists itself anew.
    struct BodySpot {
        int subr;
        int position;
        int version;
        int next;  // the token's next spot, or -1
    };
    std::vector<BodySpot> spots_;
    std::vector<int> firstSpot_;  // per token
    std::vector<int> lastSpot_;
    std::vector<int> bodyVersions_;
    int rounds_ = 0;
    std::size_t subrsAtRoundStart_ = 0;

    detail::FragmentSearch fragmentSearch_;
    std::vector<int> glyphHits_;  // scratch of apply
    std::vector<std::pair<int, int>> bodyHits_;  // subroutine, position in its body
    std::vector<int> rebuilt_;
};

bool CffbSubroutinizer::shareable(const CharStringCommandSpan& command, std::size_t position)
{
    // The first command may carry the width; stem hints fix the mask length of the glyph.
    if (position == 0 || command.op < 0)
        return false;
    if (command.op == opHstem || command.op == opVstem || command.op == opHstemHm || command.op == opVstemHm)
        return false;
    return !((command.op == opHintMask || command.op == opCntrMask) && command.operandCount > 0);
}

void CffbSubroutinizer::addToken(int token, bool share)
{
    text_.push_back(token);
    shareable_.push_back(share ? 1 : 0);
}

bool CffbSubroutinizer::load(const std::vector<std::string>& charStrings)
{
    std::size_t bytes = 0;
    for (const auto& charString : charStrings)
        bytes += charString.size();
    // Commands average four to six bytes.
    text_.reserve(bytes / 4);
    shareable_.reserve(bytes / 4);
    commands_.reserve(bytes / 16);
    glyphEnd_.reserve(charStrings.size());
    std::vector<CharStringCommandSpan> commands;
    for (const auto& charString : charStrings) {
        if (!splitCharString(charString, commands))
            return false;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const int id = commands_.intern({charString.data() + commands[i].offset, commands[i].length});
            if (id == static_cast<int>(commandOps_.size())) {
                commandOps_.push_back(commands[i].op);
                tokenBytes_.push_back(static_cast<int>(commands[i].length));
            }
            addToken(id, shareable(commands[i], i));
        }
        glyphEnd_.push_back(static_cast<int>(text_.size()));
    }
    commandCount_ = commands_.count();
    firstSpot_.assign(static_cast<std::size_t>(commandCount_), -1);
    lastSpot_.assign(static_cast<std::size_t>(commandCount_), -1);
    return true;
}

// The glyphs as the last round left them: each replaced occurrence becomes its call,
// which later rounds share like a command.
void CffbSubroutinizer::compact()
{
    std::sort(calls_.begin(), calls_.end());
    auto call = calls_.begin();
    std::size_t out = 0;
    std::size_t glyphStart = 0;
    for (auto& end : glyphEnd_) {
        for (std::size_t p = glyphStart; p < static_cast<std::size_t>(end); ++p) {
            if (call != calls_.end() && static_cast<std::size_t>(call->first) == p) {
                text_[out] = callToken(call->second);
                shareable_[out++] = 1;
                ++call;
            } else if (!(replaced_[p / 64] >> (p % 64) & 1)) {
                text_[out] = text_[p];
                shareable_[out++] = shareable_[p];
            }
        }
        glyphStart = static_cast<std::size_t>(end);
        end = static_cast<int>(out);
    }
    text_.resize(out);
    shareable_.resize(out);
}

void CffbSubroutinizer::prepareRound()
{
    const std::size_t size = text_.size();
    runLeft_.assign(size, 0);
    std::size_t glyphStart = 0;
    for (int end : glyphEnd_) {
        int left = 0;
        for (std::size_t p = static_cast<std::size_t>(end); p-- > glyphStart;) {
            left = shareable_[p] ? left + 1 : 0;
            runLeft_[p] = left;
        }
        glyphStart = static_cast<std::size_t>(end);
    }
    replaced_.assign(size / 64 + 1, 0);
    calls_.clear();
}

// False when the last round made no subroutine.
bool CffbSubroutinizer::startRound()
{
    if (rounds_ > 0 && bodies_.size() == subrsAtRoundStart_)
        return false;
    if (rounds_ > 0)
        compact();
    ++rounds_;
    subrsAtRoundStart_ = bodies_.size();
    prepareRound();
    return true;
}

void CffbSubroutinizer::search()
{
    while (rounds_ < cffbMaxRounds && startRound()) {
        detail::FragmentText text;
        text.tokens = &text_;
        text.runLeft = &runLeft_;
        text.tokenBytes = &tokenBytes_;
        text.alphabet = commandCount_ + static_cast<int>(bodies_.size());
        text.maxLength = options_.maxFragmentCommands;
        fragmentSearch_.run(text);
        for (const auto& fragment : fragmentSearch_.fragments())
            apply(fragment);
    }
    compact();
}

int CffbSubroutinizer::fragmentLevel(int start, int length) const
{
    if (subrsAtRoundStart_ == 0)
        return 1;  // the text holds no calls yet
    int deepest = 0;
    for (int p = start; p < start + length; ++p) {
        if (isCall(text_[p]))
            deepest = std::max(deepest, levels_[calledSubr(text_[p])]);
    }
    return deepest + 1;
}

bool CffbSubroutinizer::isReplaced(int start, int length) const
{
    const auto at = static_cast<unsigned>(start);
    const auto count = static_cast<unsigned>(length);
    auto word = at / 64;
    const unsigned bit = at % 64;
    auto lowBits = [](unsigned n) { return n >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1; };
    if (count <= 64 - bit)
        return (replaced_[word] >> bit & lowBits(count)) != 0;
    if (replaced_[word] >> bit)
        return true;
    for (unsigned left = count - (64 - bit); left > 0; left -= std::min(left, 64u)) {
        if (replaced_[++word] & lowBits(left))
            return true;
    }
    return false;
}

void CffbSubroutinizer::markReplaced(int start, int length)
{
    for (int p = start; p < start + length; ++p)
        replaced_[static_cast<std::size_t>(p / 64)] |= std::uint64_t(1) << (p % 64);
}

// Whether two occurrences of the fragment can overlap: some proper prefix is also a suffix.
bool CffbSubroutinizer::overlapsItself(const int* fragment, int length)
{
    for (int shift = 1; shift < length; ++shift) {
        if (cffbSameTokens(fragment + shift, fragment, length - shift))
            return true;
    }
    return false;
}

// Occurrences still intact in the glyphs; of overlapping ones, the first of each chain
// in text order and then every one that starts after the last taken.
void CffbSubroutinizer::collectGlyphHits(const detail::RepeatedFragment& candidate, int start, int length)
{
    const auto& all = fragmentSearch_.occurrences();
    glyphHits_.clear();
    const auto range = fragmentSearch_.occurrenceRange(candidate);
    for (int i = range.first; i < range.second; ++i) {
        if (!isReplaced(all[i], length))
            glyphHits_.push_back(all[i]);
    }
    if (glyphHits_.size() < 2 || !overlapsItself(text_.data() + start, length))
        return;
    std::sort(glyphHits_.begin(), glyphHits_.end());
    std::size_t kept = 0;
    for (int hit : glyphHits_) {
        if (kept == 0 || hit >= glyphHits_[kept - 1] + length)
            glyphHits_[kept++] = hit;
    }
    glyphHits_.resize(kept);
}

// Occurrences inside subroutines made earlier, as long as nesting allows; a body is
// searched only when its own fragment held the first token. In each body the hits do not
// overlap, the first taken first.
void CffbSubroutinizer::collectBodyHits(const int* fragment, int length, int level)
{
    bodyHits_.clear();
    int subr = -1;
    std::size_t subrHits = 0;
    int lastEnd = 0;
    auto keepIfDeepenable = [&] {
        if (bodyHits_.size() > subrHits && !canDeepen(subr, level + 1))
            bodyHits_.resize(subrHits);
    };
    const int token = fragment[0];
    int before = -1;
    for (int at = firstSpot_[token]; at >= 0;) {
        const BodySpot spot = spots_[at];
        if (spot.version != bodyVersions_[spot.subr]) {
            // Outdated by a rebuilt body: unlinked, so that no later walk meets it.
            (before < 0 ? firstSpot_[token] : spots_[before].next) = spot.next;
            if (lastSpot_[token] == at)
                lastSpot_[token] = before;
            at = spot.next;
            continue;
        }
        before = at;
        at = spot.next;
        if (spot.subr != subr) {
            keepIfDeepenable();
            subr = spot.subr;
            subrHits = bodyHits_.size();
            lastEnd = 0;
        }
        const auto& body = bodies_[subr];
        if (spot.position < lastEnd || static_cast<std::size_t>(spot.position + length) > body.size())
            continue;
        if (cffbSameTokens(fragment + 1, body.data() + spot.position + 1, length - 1)) {
            bodyHits_.emplace_back(subr, spot.position);
            lastEnd = spot.position + length;
        }
    }
    keepIfDeepenable();
}

void CffbSubroutinizer::apply(const detail::RepeatedFragment& candidate)
{
    if (bodies_.size() >= cffbMaxSubrs)
        return;
    const int start = fragmentSearch_.first(candidate);
    const int length = fragmentSearch_.length(candidate);
    const int* fragment = text_.data() + start;
    const int level = fragmentLevel(start, length);
    if (level > options_.maxNesting)
        return;
    collectGlyphHits(candidate, start, length);
    collectBodyHits(fragment, length, level);
    const long hits = static_cast<long>(glyphHits_.size() + bodyHits_.size());
    if (hits < 2)
        return;  // one call never pays
    long bytes = 0;
    for (int p = start; p < start + length; ++p)
        bytes += tokenBytes_[text_[p]];
    if (detail::fragmentSavings(hits, bytes) <= 0)
        return;

    const int subr = addSubroutine(fragment, length, level);
    for (int start : glyphHits_) {
        calls_.emplace_back(start, subr);
        markReplaced(start, length);
    }
    callFromBodies(subr, length, level);
}

int CffbSubroutinizer::addSubroutine(const int* fragment, int length, int level)
{
    const int subr = static_cast<int>(bodies_.size());
    bodies_.emplace_back(fragment, fragment + length);
    levels_.push_back(level);
    callers_.emplace_back();
    tokenBytes_.push_back(detail::fragmentCallCost);
    firstSpot_.push_back(-1);
    lastSpot_.push_back(-1);
    bodyVersions_.push_back(0);
    for (int i = 0; i < length; ++i) {
        if (isCall(fragment[i]))
            callers_[calledSubr(fragment[i])].push_back(subr);
    }
    indexBody(subr);
    return subr;
}

void CffbSubroutinizer::indexBody(int subr)
{
    const auto& body = bodies_[subr];
    for (std::size_t i = 0; i < body.size(); ++i) {
        const int token = body[i];
        if (isCall(token) && calledSubr(token) > subr)
            continue;
        const int spot = static_cast<int>(spots_.size());
        spots_.push_back({subr, static_cast<int>(i), bodyVersions_[subr], -1});
        (lastSpot_[token] < 0 ? firstSpot_[token] : spots_[lastSpot_[token]].next) = spot;
        lastSpot_[token] = spot;
    }
}

// Replaces the body hits with calls; the hits of one body are in body order.
void CffbSubroutinizer::callFromBodies(int subr, int length, int level)
{
    for (std::size_t h = 0; h < bodyHits_.size();) {
        const int caller = bodyHits_[h].first;
        const auto& body = bodies_[caller];
        rebuilt_.clear();
        std::size_t next = 0;
        for (; h < bodyHits_.size() && bodyHits_[h].first == caller; ++h) {
            const auto at = static_cast<std::size_t>(bodyHits_[h].second);
            rebuilt_.insert(rebuilt_.end(), body.begin() + static_cast<std::ptrdiff_t>(next),
                            body.begin() + static_cast<std::ptrdiff_t>(at));
            rebuilt_.push_back(callToken(subr));
            next = at + static_cast<std::size_t>(length);
        }
        rebuilt_.insert(rebuilt_.end(), body.begin() + static_cast<std::ptrdiff_t>(next), body.end());
        bodies_[caller].assign(rebuilt_.begin(), rebuilt_.end());
        ++bodyVersions_[caller];
        indexBody(caller);
        callers_[subr].push_back(caller);
        raiseLevel(caller, level + 1);
    }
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

SubroutinizedCharStrings CffbSubroutinizer::result() const
{
    detail::SubroutinizedTokens tokens;
    tokens.commands = &commands_;
    tokens.commandOps = &commandOps_;
    tokens.glyphText = &text_;
    tokens.glyphEnd = &glyphEnd_;
    tokens.bodies = &bodies_;
    return detail::SubroutineWriter(tokens).write();
}

}  // namespace

SubroutinizedCharStrings subroutinize(const std::vector<std::string>& charStrings,
                                      const SubroutinizeOptions& options)
{
    auto unchanged = [&charStrings] {
        SubroutinizedCharStrings plain;
        plain.charStrings = charStrings;
        return plain;
    };
    CffbSubroutinizer subroutinizer(options);
    if (options.maxNesting < 1 || !subroutinizer.load(charStrings))
        return unchanged();
    subroutinizer.search();
    SubroutinizedCharStrings shared = subroutinizer.result();
    // The plain size: the charstrings, no local INDEX, an empty global one.
    if (!shared.subroutinized || subroutinizedSize(shared) >= cffIndexSize(charStrings) + cffIndexSize({}))
        return unchanged();
    return shared;
}

std::size_t subroutinizedSize(const SubroutinizedCharStrings& result)
{
    const std::size_t local = result.localSubrs.empty() ? 0 : cffIndexSize(result.localSubrs);
    return cffIndexSize(result.charStrings) + local + cffIndexSize(result.globalSubrs);
}

}  // namespace cffbuilder
