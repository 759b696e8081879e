#include "support/cffbuilder/FragmentSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using cffbuilder::detail::FragmentSearch;
using cffbuilder::detail::FragmentText;
using cffbuilder::detail::fragmentSavings;

// A token text split into runs; fragments may not leave a run.
struct SearchCase {
    std::string name;
    std::vector<int> tokens;
    std::vector<int> runLeft;
    std::vector<int> bytes;  // per token value
    int alphabet = 0;
    int maxLength = 32;
};

struct Found {
    int first;
    int length;
    std::vector<int> occurrences;
    bool operator==(const Found& other) const
    {
        return first == other.first && length == other.length && occurrences == other.occurrences;
    }
};

std::ostream& operator<<(std::ostream& out, const Found& found)
{
    out << "{first " << found.first << ", length " << found.length << ", at";
    for (int at : found.occurrences)
        out << " " << at;
    return out << "}";
}

std::vector<int> bytePrefixOf(const SearchCase& c)
{
    std::vector<int> prefix(1, 0);
    for (int token : c.tokens)
        prefix.push_back(prefix.back() + c.bytes[token]);
    return prefix;
}

// Every fragment counted at every position, in the order the search promises.
std::vector<Found> searchByHand(const SearchCase& c)
{
    const std::vector<int> prefix = bytePrefixOf(c);
    std::map<std::vector<int>, std::vector<int>> at;
    for (std::size_t p = 0; p < c.tokens.size(); ++p) {
        const int longest = std::min(c.maxLength, c.runLeft[p]);
        for (int length = 1; length <= longest; ++length)
            at[std::vector<int>(c.tokens.begin() + p, c.tokens.begin() + p + length)].push_back(static_cast<int>(p));
    }
    struct Ranked {
        long estimate;
        Found found;
    };
    std::vector<Ranked> ranked;
    for (const auto& entry : at) {
        const int first = entry.second.front();
        const int length = static_cast<int>(entry.first.size());
        const long estimate = fragmentSavings(static_cast<long>(entry.second.size()), prefix[first + length] - prefix[first]);
        if (estimate > 0)
            ranked.push_back({estimate, {first, length, entry.second}});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.estimate != b.estimate)
            return a.estimate > b.estimate;
        if (a.found.first != b.found.first)
            return a.found.first < b.found.first;
        return a.found.length < b.found.length;
    });
    std::vector<Found> out;
    for (const auto& r : ranked)
        out.push_back(r.found);
    return out;
}

std::vector<Found> searchFast(const SearchCase& c, FragmentSearch& search)
{
    FragmentText text;
    text.tokens = &c.tokens;
    text.runLeft = &c.runLeft;
    text.tokenBytes = &c.bytes;
    text.alphabet = c.alphabet;
    text.maxLength = c.maxLength;
    search.run(text);
    std::vector<Found> out;
    for (const auto& fragment : search.fragments()) {
        const auto range = search.occurrenceRange(fragment);
        std::vector<int> occurrences(search.occurrences().begin() + range.first,
                                     search.occurrences().begin() + range.second);
        std::sort(occurrences.begin(), occurrences.end());
        out.push_back({search.first(fragment), search.length(fragment), occurrences});
    }
    return out;
}

// runLeft for runs of the given lengths; a negative length is that many positions
// where no fragment starts.
std::vector<int> runsOf(const std::vector<int>& lengths)
{
    std::vector<int> runLeft;
    for (int length : lengths) {
        for (int left = std::abs(length); left > 0; --left)
            runLeft.push_back(length > 0 ? left : 0);
    }
    return runLeft;
}

SearchCase textCase(std::string name, std::vector<int> tokens, std::vector<int> runs, int alphabet, int maxLength)
{
    SearchCase c;
    c.name = std::move(name);
    c.tokens = std::move(tokens);
    c.runLeft = runsOf(runs);
    c.alphabet = alphabet;
    c.maxLength = maxLength;
    for (int token = 0; token < alphabet; ++token)
        c.bytes.push_back(1 + token % 4);
    return c;
}

std::vector<int> randomTokens(std::mt19937& random, int count, int alphabet)
{
    std::vector<int> tokens;
    for (int i = 0; i < count; ++i)
        tokens.push_back(static_cast<int>(random() % static_cast<unsigned>(alphabet)));
    return tokens;
}

std::vector<SearchCase> searchCases()
{
    std::mt19937 random(7);
    std::vector<SearchCase> cases;
    cases.push_back(textCase("one token over and over", std::vector<int>(90, 2), {90}, 3, 32));
    std::vector<int> periodic;
    for (int i = 0; i < 120; ++i)
        periodic.push_back(i % 3 == 2 ? 1 : 3);
    cases.push_back(textCase("a period of three", periodic, {50, 70}, 4, 32));
    // The same block at the end of one run and the start of the next: joined, the two
    // would repeat far more than either half.
    std::vector<int> seam;
    for (int copy = 0; copy < 8; ++copy) {
        for (int t : {5, 6, 7, 8, 9, 10})
            seam.push_back(t);
    }
    cases.push_back(textCase("repeats cut at run ends", seam, {3, 6, 6, 6, 6, 6, 6, 6, 3}, 11, 32));
    cases.push_back(textCase("positions without fragments", seam, {4, -2, 10, -1, 20, -3, 8}, 11, 32));
    for (int maxLength : {1, 5, 7, 32, 40}) {
        cases.push_back(textCase("two letters, longest " + std::to_string(maxLength), randomTokens(random, 300, 2),
                                 {60, 1, 100, -5, 134}, 2, maxLength));
    }
    cases.push_back(textCase("three letters in short runs", randomTokens(random, 400, 3),
                             {7, 13, 2, 40, -1, 9, 100, 30, 48, -10, 140}, 3, 32));
    auto copied = randomTokens(random, 150, 40);
    copied.insert(copied.end(), copied.begin(), copied.end());
    cases.push_back(textCase("one long run copied", copied, {150, 150}, 40, 32));
    // Runs of three alike but for their last token: a group must stay open while any of
    // its positions has tokens left past the ones sorted.
    std::vector<int> lastDiffers;
    for (int run = 0; run < 24; ++run) {
        for (int t : {4, 5, 6 + static_cast<int>(random() % 2)})
            lastDiffers.push_back(t);
    }
    cases.push_back(textCase("runs alike but for the last token", lastDiffers, std::vector<int>(24, 3), 8, 32));
    cases.push_back(textCase("nothing repeats", {0, 1, 2, 3, 4, 5}, {6}, 6, 32));
    cases.push_back(textCase("empty", {}, {}, 1, 32));
    return cases;
}

TEST(CffFragmentSearch, FindsWhatCountingEveryFragmentFinds)
{
    for (const auto& c : searchCases()) {
        ASSERT_EQ(c.tokens.size(), c.runLeft.size()) << c.name;
        const auto expected = searchByHand(c);
        FragmentSearch search;
        const auto found = searchFast(c, search);
        ASSERT_EQ(found.size(), expected.size()) << c.name;
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i], expected[i]) << c.name << " #" << i;
    }
}

// The subroutinizer runs one search per round over ever shorter texts.
TEST(CffFragmentSearch, RunsAgainWithoutTraces)
{
    const auto cases = searchCases();
    FragmentSearch search;
    for (std::size_t i : {7u, 0u, 7u, 13u, 1u}) {
        ASSERT_LT(i, cases.size());
        EXPECT_EQ(searchFast(cases[i], search), searchByHand(cases[i])) << cases[i].name;
    }
}

}  // namespace
