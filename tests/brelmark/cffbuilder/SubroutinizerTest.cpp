#include "support/cffbuilder/CharStringCommands.h"
#include "support/cffbuilder/Subroutinizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using cffbuilder::encodeCharStringInteger;

std::string op(int code)
{
    return std::string(1, static_cast<char>(code));
}

std::string num(int v)
{
    return encodeCharStringInteger(v);
}

// Where subroutines are called from: per subroutine (global or not, index), the
// charstrings and offsets of its calls.
using CallSites = std::map<std::pair<bool, int>, std::set<std::pair<const std::string*, std::size_t>>>;

// Expands every subroutine call again, so a subroutinized charstring can be compared
// with the flat one it came from; records the deepest call chain. A subroutine must end
// with return, or run into endchar.
struct Flattener {
    const std::vector<std::string>& local;
    const std::vector<std::string>& global;
    int stems = 0;
    int pending = 0;
    int deepest = 0;
    bool ended = false;
    std::string out;
    CallSites* callSites = nullptr;

    Flattener(const std::vector<std::string>& localSubrs, const std::vector<std::string>& globalSubrs)
        : local(localSubrs), global(globalSubrs)
    {
    }

    bool run(const std::string& cs, int depth)
    {
        deepest = std::max(deepest, depth);
        int lastNumber = 0;
        std::size_t lastStart = 0;
        for (std::size_t pos = 0; pos < cs.size();) {
            const auto b0 = static_cast<unsigned char>(cs[pos]);
            if (b0 >= 32 || b0 == 28) {
                const std::size_t len = b0 == 28 ? 3 : b0 <= 246 ? 1 : b0 <= 254 ? 2 : 5;
                lastStart = out.size();
                if (b0 >= 32 && b0 <= 246)
                    lastNumber = b0 - 139;
                else if (b0 >= 247 && b0 <= 250)
                    lastNumber = (b0 - 247) * 256 + static_cast<unsigned char>(cs[pos + 1]) + 108;
                else if (b0 >= 251 && b0 <= 254)
                    lastNumber = -(b0 - 251) * 256 - static_cast<unsigned char>(cs[pos + 1]) - 108;
                else if (b0 == 28)
                    lastNumber = static_cast<short>((static_cast<unsigned char>(cs[pos + 1]) << 8)
                                                    | static_cast<unsigned char>(cs[pos + 2]));
                out.append(cs, pos, len);
                ++pending;
                pos += len;
                continue;
            }
            if (b0 == 10 || b0 == 29) {
                out.erase(lastStart);
                --pending;
                const auto& subrs = b0 == 10 ? local : global;
                const int index = lastNumber + cffbuilder::subroutineBias(subrs.size());
                if (callSites)
                    (*callSites)[{b0 == 29, index}].insert({&cs, pos});
                if (index < 0 || index >= static_cast<int>(subrs.size()) || !run(subrs[index], depth + 1))
                    return false;
                ++pos;
                if (ended)
                    return true;
                continue;
            }
            if (b0 == 11)
                return true;
            std::size_t len = b0 == 12 ? 2 : 1;
            if (b0 == 1 || b0 == 3 || b0 == 18 || b0 == 23 || ((b0 == 19 || b0 == 20) && pending > 0))
                stems += pending / 2;
            if (b0 == 19 || b0 == 20)
                len += static_cast<std::size_t>((stems + 7) / 8);
            out.append(cs, pos, len);
            pos += len;
            pending = 0;
            if (b0 == 14) {
                ended = true;
                return true;
            }
        }
        return depth == 0;
    }
};

// A glyph: width and a stem pair, a hint mask, a move, a shared run of curves, an own line.
std::vector<std::string> sampleGlyphs(int count)
{
    const std::string serif = num(10) + num(20) + num(30) + num(40) + num(50) + num(60) + op(8)
                              + num(-5) + num(7) + op(5) + num(300) + op(6) + num(1) + num(2) + num(3)
                              + num(4) + op(27);
    std::vector<std::string> glyphs;
    for (int g = 0; g < count; ++g) {
        std::string cs = num(500 + g) + num(0) + num(20) + op(1) + op(19) + std::string(1, '\x80')
                         + num(g) + num(100) + op(21) + serif + num(g * 3) + op(6) + serif + op(14);
        glyphs.push_back(cs);
    }
    return glyphs;
}

TEST(CffSubroutinizer, SharedFragmentsExpandToTheOriginalCharstrings)
{
    const auto glyphs = sampleGlyphs(40);
    const auto result = cffbuilder::subroutinize(glyphs);
    ASSERT_TRUE(result.subroutinized);
    ASSERT_EQ(result.charStrings.size(), glyphs.size());
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        Flattener flat(result.localSubrs, result.globalSubrs);
        ASSERT_TRUE(flat.run(result.charStrings[g], 0)) << g;
        EXPECT_EQ(flat.out, glyphs[g]) << g;
    }
    EXPECT_LT(cffbuilder::subroutinizedSize(result), cffbuilder::cffIndexSize(glyphs) + 2);
}

TEST(CffSubroutinizer, NestingStaysWithinTheLimit)
{
    // Nested repeats: every glyph repeats the pieces of the one before, so calls nest deeply.
    std::vector<std::string> glyphs;
    std::string piece = num(1) + num(2) + op(5);
    for (int level = 0; level < 12; ++level) {
        piece = piece + num(level + 3) + op(6) + piece + num(-level - 3) + op(7);
        for (int copy = 0; copy < 3; ++copy)
            glyphs.push_back(num(0) + num(0) + op(21) + piece + num(copy) + op(6) + op(14));
    }
    for (int limit : {1, 3, 10}) {
        cffbuilder::SubroutinizeOptions options;
        options.maxNesting = limit;
        const auto result = cffbuilder::subroutinize(glyphs, options);
        ASSERT_TRUE(result.subroutinized) << limit;
        int deepest = 0;
        for (std::size_t g = 0; g < glyphs.size(); ++g) {
            Flattener flat(result.localSubrs, result.globalSubrs);
            ASSERT_TRUE(flat.run(result.charStrings[g], 0));
            EXPECT_EQ(flat.out, glyphs[g]) << limit << " " << g;
            EXPECT_LE(flat.deepest, limit) << g;
            deepest = std::max(deepest, flat.deepest);
        }
        EXPECT_EQ(deepest, limit);  // calls do nest, up to the limit
    }
}

// Every glyph expands to its input, within the nesting limit, and the result is smaller.
void expectSharedFaithfully(const std::vector<std::string>& glyphs, const cffbuilder::SubroutinizedCharStrings& result,
                            int maxNesting, const std::string& label)
{
    ASSERT_TRUE(result.subroutinized) << label;
    ASSERT_EQ(result.charStrings.size(), glyphs.size()) << label;
    EXPECT_LE(result.localSubrs.size(), 65535u) << label;
    EXPECT_LE(result.globalSubrs.size(), 65535u) << label;
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        Flattener flat(result.localSubrs, result.globalSubrs);
        ASSERT_TRUE(flat.run(result.charStrings[g], 0)) << label << " glyph " << g;
        EXPECT_EQ(flat.out, glyphs[g]) << label << " glyph " << g;
        EXPECT_LE(flat.deepest, maxNesting) << label << " glyph " << g;
    }
    EXPECT_LT(cffbuilder::subroutinizedSize(result), cffbuilder::cffIndexSize(glyphs) + 2) << label;
}

std::string repeated(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(CffSubroutinizer, OverlappingAndCrossGlyphRepeatsExpandToTheOriginal)
{
    const std::string right = num(10) + num(0) + op(5);
    const std::string up = num(0) + num(10) + op(5);
    struct Case {
        std::string name;
        std::vector<std::string> glyphs;
    };
    std::vector<Case> cases(4);
    cases[0].name = "one command over and over";
    cases[1].name = "a period of two";
    cases[2].name = "a period of three with a shifted start";
    cases[3].name = "identical glyphs without endchar, whose ends and starts join into longer repeats";
    for (int g = 0; g < 30; ++g) {
        const std::string move = num(g) + num(0) + op(21);
        cases[0].glyphs.push_back(move + repeated(right, 50 + g % 7) + op(14));
        cases[1].glyphs.push_back(move + repeated(right + up, 30 + g % 5) + op(14));
        cases[2].glyphs.push_back(move + repeated(up, g % 3) + repeated(right + right + up, 25) + op(14));
        cases[3].glyphs.push_back(num(0) + num(0) + op(21) + right + up + up + right);
    }
    for (const auto& c : cases)
        expectSharedFaithfully(c.glyphs, cffbuilder::subroutinize(c.glyphs), 10, c.name);
}

// A glyph with the given number of stem pairs from hstemhm, then its hint mask.
std::string stemmedStart(int stems, const std::string& mask)
{
    std::string out = num(0);
    for (int s = 0; s < stems; ++s)
        out += num(10 * s) + num(5);
    return out + op(18) + op(19) + mask;
}

TEST(CffSubroutinizer, HintMaskBytesStayWithTheirCommand)
{
    // Mask bytes that read like operators (callsubr, return, endchar, shortint) or like
    // operands; with nine stems the same bytes make a two-byte mask and another split.
    const std::string tail = num(0) + op(5) + num(1) + num(2) + op(5);
    std::vector<std::string> glyphs;
    for (int g = 0; g < 24; ++g) {
        const int stems = g % 2 == 0 ? 8 : 9;
        const std::string mask = stems == 8 ? std::string("\x0A", 1) : std::string("\x0A\x8B", 2);
        std::string body;
        for (const char* bytes : {"\x0B", "\x0E", "\x1C", "\x8B", "\xF7"})
            body += op(19) + std::string(bytes, 1) + (stems == 9 ? std::string("\x80", 1) : "") + tail;
        body += op(20) + mask + tail;
        glyphs.push_back(stemmedStart(stems, mask) + num(g) + num(3) + op(21) + body + body + op(14));
    }
    expectSharedFaithfully(glyphs, cffbuilder::subroutinize(glyphs), 10, "masks");
}

// Glyphs drawn from a small vocabulary, so that fragments of every length repeat, some
// overlapping, some nested in longer ones; with hints, and some without endchar.
std::vector<std::string> vocabularyGlyphs(unsigned seed, int count)
{
    std::mt19937 random(seed);
    std::vector<std::string> vocabulary;
    for (int v = 0; v < 6; ++v) {
        vocabulary.push_back(num(v * 7 - 20) + num(v * 3) + op(5));
        vocabulary.push_back(num(v * 90) + num(-v * 40) + num(v + 1) + num(200 - v) + num(3) + num(-9) + op(8));
    }
    vocabulary.push_back(num(40) + op(6));
    vocabulary.push_back(num(-40) + op(7));
    std::vector<std::string> glyphs;
    for (int g = 0; g < count; ++g) {
        const int stems = 1 + static_cast<int>(random() % 12);
        const std::string mask((stems + 7) / 8, static_cast<char>(random() % 256));
        std::string cs = stemmedStart(stems, mask) + num(static_cast<int>(random() % 200)) + num(0) + op(21);
        const int length = 5 + static_cast<int>(random() % 90);
        for (int c = 0; c < length; ++c) {
            if (random() % 25 == 0)
                cs += op(19) + mask;
            cs += vocabulary[random() % (random() % 4 == 0 ? vocabulary.size() : 4)];
        }
        if (random() % 5 != 0)
            cs += op(14);
        glyphs.push_back(cs);
    }
    return glyphs;
}

TEST(CffSubroutinizer, VocabularyGlyphsExpandToTheOriginalAtEveryNestingLimit)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        const auto glyphs = vocabularyGlyphs(seed, 150);
        for (int limit : {1, 2, 10}) {
            cffbuilder::SubroutinizeOptions options;
            options.maxNesting = limit;
            expectSharedFaithfully(glyphs, cffbuilder::subroutinize(glyphs, options), limit,
                                   "seed " + std::to_string(seed) + " limit " + std::to_string(limit));
        }
    }
}

// The number of places each subroutine is called from, per INDEX.
struct CallCounts {
    std::vector<int> local;
    std::vector<int> global;
};

CallCounts callCounts(const cffbuilder::SubroutinizedCharStrings& result)
{
    CallSites sites;
    for (const auto& cs : result.charStrings) {
        Flattener flat(result.localSubrs, result.globalSubrs);
        flat.callSites = &sites;
        EXPECT_TRUE(flat.run(cs, 0));
    }
    CallCounts counts;
    counts.local.assign(result.localSubrs.size(), 0);
    counts.global.assign(result.globalSubrs.size(), 0);
    for (const auto& entry : sites) {
        auto& list = entry.first.first ? counts.global : counts.local;
        list.at(static_cast<std::size_t>(entry.first.second)) = static_cast<int>(entry.second.size());
    }
    return counts;
}

// Glyphs with one stem pair, each with three fragments of its own neighbourhood (each
// fragment is in three glyphs) and one of fifty popular ones (each in many).
std::vector<std::string> manyFragmentGlyphs(int count)
{
    auto fragment = [](int i) { return num(i) + num(7) + op(5) + num(9) + num(i) + num(3) + op(8); };
    std::vector<std::string> glyphs;
    for (int g = 0; g < count; ++g) {
        std::string cs = num(300) + num(0) + num(40) + op(1) + num(g) + num(0) + op(21);
        for (int k = 0; k < 3; ++k)
            cs += fragment(g + k) + num(g * 3 + k - 5000) + op(6);
        cs += fragment(20000 + g % 50) + op(14);
        glyphs.push_back(cs);
    }
    return glyphs;
}

// The same run of 45 commands in every glyph: the first round cuts it in pieces of at
// most 32, the next joins their calls, after which each piece is called from one place.
std::vector<std::string> longRunGlyphs(int count)
{
    std::string run;
    for (int c = 0; c < 45; ++c)
        run += num(c - 20) + num(c % 7) + op(5);
    std::vector<std::string> glyphs;
    for (int g = 0; g < count; ++g)
        glyphs.push_back(num(g) + num(0) + op(21) + run + num(g) + op(6) + op(14));
    return glyphs;
}

TEST(CffSubroutinizer, KeptSubroutinesAreCalledTwiceAndTheMostCalledHaveTheShortestNumbers)
{
    struct Case {
        std::string name;
        std::vector<std::string> glyphs;
    };
    const std::vector<Case> cases = {
        {"a small font", manyFragmentGlyphs(300)},
        // Over 1239 subroutines in each INDEX, where the bias puts the one-byte numbers
        // in the middle.
        {"a large font", manyFragmentGlyphs(2700)},
        {"a vocabulary", vocabularyGlyphs(5, 200)},
        {"a run longer than a fragment", longRunGlyphs(6)},
    };
    for (const auto& c : cases) {
        const auto result = cffbuilder::subroutinize(c.glyphs);
        expectSharedFaithfully(c.glyphs, result, 10, c.name);
        const CallCounts counts = callCounts(result);
        for (const auto* list : {&counts.local, &counts.global}) {
            const int bias = cffbuilder::subroutineBias(list->size());
            int fewestOfShorter = INT_MAX;
            for (std::size_t size = 1; size <= 3; ++size) {
                int fewest = INT_MAX;
                int most = 0;
                for (std::size_t index = 0; index < list->size(); ++index) {
                    const int calls = (*list)[index];
                    EXPECT_GE(calls, 2) << c.name << " subroutine " << index;
                    if (cffbuilder::charStringIntegerSize(static_cast<int>(index) - bias) == size) {
                        fewest = std::min(fewest, calls);
                        most = std::max(most, calls);
                    }
                }
                EXPECT_LE(most, fewestOfShorter) << c.name << ": numbers of " << size << " bytes";
                fewestOfShorter = std::min(fewestOfShorter, fewest);
            }
        }
        if (c.name == "a large font") {
            EXPECT_GT(result.localSubrs.size(), 1239u);
            EXPECT_GT(result.globalSubrs.size(), 1239u);
        }
    }
}

TEST(CffSubroutinizer, SameInputGivesTheSameBytes)
{
    const auto glyphs = vocabularyGlyphs(4, 300);
    const auto first = cffbuilder::subroutinize(glyphs);
    const std::vector<std::string> copy(glyphs.begin(), glyphs.end());
    std::vector<cffbuilder::SubroutinizedCharStrings> results(5);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back([&result, &copy] { result = cffbuilder::subroutinize(copy); });
    for (auto& thread : threads)
        thread.join();
    results.push_back(cffbuilder::subroutinize(glyphs));
    for (const auto& result : results) {
        EXPECT_EQ(result.charStrings, first.charStrings);
        EXPECT_EQ(result.localSubrs, first.localSubrs);
        EXPECT_EQ(result.globalSubrs, first.globalSubrs);
    }
}

TEST(CffSubroutinizer, InputComesBackWhenSubroutinesDoNotPay)
{
    const std::string callsAlready = num(0) + op(10) + op(14);
    const std::string truncated = num(0) + op(12);
    const std::vector<std::vector<std::string>> cases = {
        {num(0) + num(0) + op(21) + op(14)},                              // nothing repeats
        {num(0) + num(0) + op(21) + num(1) + op(6) + op(14),
         num(0) + num(0) + op(21) + num(1) + op(6) + op(14)},             // repeats too short
        {callsAlready, callsAlready + callsAlready},                      // not flat
        {truncated},                                                      // malformed
    };
    for (const auto& glyphs : cases) {
        const auto result = cffbuilder::subroutinize(glyphs);
        EXPECT_FALSE(result.subroutinized);
        EXPECT_EQ(result.charStrings, glyphs);
        EXPECT_TRUE(result.localSubrs.empty());
        EXPECT_TRUE(result.globalSubrs.empty());
    }
}

TEST(CffSubroutinizer, OptionsThatLeaveNoFragmentGiveTheInputBack)
{
    struct Case {
        const char* name;
        int maxNesting;
        int maxFragmentCommands;
    };
    const std::vector<Case> cases = {{"no nesting", 0, 32}, {"no fragment length", 10, 0}, {"a negative length", 10, -3}};
    const auto glyphs = sampleGlyphs(40);
    for (const auto& c : cases) {
        cffbuilder::SubroutinizeOptions options;
        options.maxNesting = c.maxNesting;
        options.maxFragmentCommands = c.maxFragmentCommands;
        const auto result = cffbuilder::subroutinize(glyphs, options);
        EXPECT_FALSE(result.subroutinized) << c.name;
        EXPECT_EQ(result.charStrings, glyphs) << c.name;
    }
    EXPECT_TRUE(cffbuilder::subroutinize({}).charStrings.empty());
}

TEST(CffSubroutinizer, HintMaskLengthFollowsTheStemCount)
{
    // 9 stems (two from hstemhm, seven implicit vstems before hintmask) need two mask bytes.
    const std::string cs = num(0) + num(10) + num(20) + num(30) + op(18)
                           + num(1) + num(2) + num(3) + num(4) + num(5) + num(6) + num(7) + num(8)
                           + num(9) + num(10) + num(11) + num(12) + num(13) + num(14) + op(19)
                           + std::string("\xFF\x80", 2) + num(5) + op(22) + op(14);
    std::vector<cffbuilder::CharStringCommand> commands;
    ASSERT_TRUE(cffbuilder::splitCharString(cs, commands));
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[1].op, 19);
    EXPECT_EQ(commands[1].operandCount, 14);
    EXPECT_EQ(commands[2].op, 22);  // the mask bytes were not taken as operands
    EXPECT_EQ(commands[3].op, 14);
}

TEST(CffSubroutinizer, NumbersBiasesAndIndexSizes)
{
    struct Case {
        int value;
        std::string bytes;
    };
    // 108 = (247-247)*256 + 0 + 108; -1131 = -(254-251)*256 - 255 - 108; 1132 takes the 16-bit form.
    const std::vector<Case> numbers = {{0, "\x8B"},          {-107, "\x20"},        {107, "\xF6"},
                                       {108, std::string("\xF7\x00", 2)},           {-1131, "\xFE\xFF"},
                                       {1132, std::string("\x1C\x04\x6C", 3)},      {-32768, std::string("\x1C\x80\x00", 3)}};
    for (const auto& c : numbers)
        EXPECT_EQ(encodeCharStringInteger(c.value), c.bytes) << c.value;

    EXPECT_EQ(cffbuilder::subroutineBias(1239), 107);
    EXPECT_EQ(cffbuilder::subroutineBias(1240), 1131);
    EXPECT_EQ(cffbuilder::subroutineBias(33900), 32768);

    EXPECT_EQ(cffbuilder::cffIndexSize({}), 2u);
    // count 2 + offSize 1 + three 1-byte offsets + 5 data bytes
    EXPECT_EQ(cffbuilder::cffIndexSize({"ab", "cde"}), 11u);
    // last offset 301 needs offSize 2: 3 + 2 * 2 + 300
    EXPECT_EQ(cffbuilder::cffIndexSize({std::string(300, 'x')}), 307u);
}

}  // namespace
