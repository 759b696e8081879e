#include "support/cffbuilder/FragmentSearch.h"

#include <algorithm>
#include <cstdint>

namespace cffbuilder {
namespace detail {

void FragmentSearch::run(const FragmentText& text)
{
    fragments_.clear();
    sortPositions(text);
    // Font texts give a little more paying fragments than positions.
    fragments_.reserve(order_.size() + order_.size() / 2);
    measureCommonPrefixes(text);
    packOrder(text);
    collectFragments(text);
    sortFragments();
}

namespace {

int fragmentBitWidth(std::uint64_t value)
{
    int bits = 0;
    for (; value > 0; value >>= 1)
        ++bits;
    return bits;
}

}  // namespace

// The search order, most saving first, then first occurrence, then length, is one number:
// the estimate below its cap, the position, the length. Only estimates beyond anything a
// font reaches meet the cap, and they then keep just the tie order among themselves.
// Fragments are collected with the estimate itself in the high bits; sortFragments turns
// it into the distance from the largest.
void FragmentSearch::packOrder(const FragmentText& text)
{
    lengthBits_ = fragmentBitWidth(static_cast<std::uint64_t>(covered_));
    firstBits_ = fragmentBitWidth(text.tokens->size());
    lengthMask_ = (std::uint64_t(1) << lengthBits_) - 1;
    firstMask_ = (std::uint64_t(1) << firstBits_) - 1;
    const int estimateBits = std::min(63, 64 - lengthBits_ - firstBits_);
    estimateCap_ = static_cast<long>((std::uint64_t(1) << estimateBits) - 1);
}

// Radix sort on the packed order, eleven bits a pass.
void FragmentSearch::sortFragments()
{
    const int shift = firstBits_ + lengthBits_;
    std::uint64_t most = 0;
    for (const auto& fragment : fragments_)
        most = std::max(most, fragment.order >> shift);
    std::uint64_t used = 0;
    for (auto& fragment : fragments_) {
        const std::uint64_t low = fragment.order & ((std::uint64_t(1) << shift) - 1);
        fragment.order = (most - (fragment.order >> shift)) << shift | low;
        used |= fragment.order;
    }
    constexpr int digitBits = 11;
    constexpr std::uint64_t digitMask = (1u << digitBits) - 1;
    spare_.resize(fragments_.size());
    for (int bit = 0; bit < 64 && (used >> bit) != 0; bit += digitBits) {
        counts_.assign(digitMask + 2, 0);
        for (const auto& fragment : fragments_)
            ++counts_[(fragment.order >> bit & digitMask) + 1];
        for (std::size_t d = 1; d < counts_.size(); ++d)
            counts_[d] += counts_[d - 1];
        for (const auto& fragment : fragments_)
            spare_[static_cast<std::size_t>(counts_[fragment.order >> bit & digitMask]++)] = fragment;
        fragments_.swap(spare_);
    }
}

// Stable counting sort of order_ by key[position], through lcp_, which is not yet in use.
void FragmentSearch::sortByKey(const std::vector<int>& key, int keyCount)
{
    counts_.assign(static_cast<std::size_t>(keyCount) + 1, 0);
    for (int p : order_)
        ++counts_[key[p] + 1];
    for (std::size_t k = 1; k < counts_.size(); ++k)
        counts_[k] += counts_[k - 1];
    lcp_.resize(order_.size());
    for (int p : order_)
        lcp_[counts_[key[p]]++] = p;
    order_.swap(lcp_);
}

// Prefix doubling over the groups of positions still tied: after the step for k, the
// positions are sorted by their first 2k tokens, cut at the end of their run, and rank_
// gives each the index where its group starts. Positions alone in their group keep their
// place, and a group whose strings all end within 2k tokens is finished.
void FragmentSearch::sortPositions(const FragmentText& text)
{
    const auto& tokens = *text.tokens;
    const auto& runLeft = *text.runLeft;
    order_.clear();
    order_.reserve(tokens.size());
    int longestRun = 0;
    for (std::size_t p = 0; p < tokens.size(); ++p) {
        if (runLeft[p] > 0)
            order_.push_back(static_cast<int>(p));
        longestRun = std::max(longestRun, runLeft[p]);
    }
    rank_.resize(tokens.size());
    sortByKey(tokens, text.alphabet);
    groups_.clear();
    splitGroup(0, static_cast<int>(order_.size()), tokens, 1, runLeft);

    std::vector<int>& key = lcp_;  // per position
    key.resize(tokens.size());
    covered_ = std::max(0, std::min(text.maxLength, longestRun));
    for (int k = 1; k < covered_ && !groups_.empty(); k *= 2) {
        for (const auto& group : groups_) {
            for (int i = group.first; i < group.second; ++i) {
                const int p = order_[i];
                key[p] = runLeft[p] > k ? rank_[p + k] + 1 : 0;
            }
        }
        tiedGroups_.swap(groups_);
        groups_.clear();
        for (const auto& group : tiedGroups_) {
            const auto begin = order_.begin() + group.first;
            if (group.second - group.first == 2) {
                if (key[begin[1]] < key[begin[0]])
                    std::swap(begin[0], begin[1]);
            } else {
                std::sort(begin, order_.begin() + group.second, [&key](int a, int b) { return key[a] < key[b]; });
            }
            splitGroup(group.first, group.second, key, 2 * k, runLeft);
        }
    }
}

// Ranks the sorted positions [begin, end) by key and keeps the groups still tied.
void FragmentSearch::splitGroup(int begin, int end, const std::vector<int>& key, int sortedLength,
                                const std::vector<int>& runLeft)
{
    for (int start = begin; start < end;) {
        const int value = key[order_[start]];
        bool open = false;
        int stop = start;
        for (; stop < end && key[order_[stop]] == value; ++stop) {
            rank_[order_[stop]] = start;
            open = open || runLeft[order_[stop]] > sortedLength;
        }
        if (stop - start > 1 && open)
            groups_.emplace_back(start, stop);
        start = stop;
    }
}

// The positions around the first occurrence that share the fragment's tokens.
std::pair<int, int> FragmentSearch::occurrenceRange(const RepeatedFragment& fragment) const
{
    const int index = rank_[first(fragment)];
    const int length = this->length(fragment);
    int begin = index;
    while (begin > 0 && lcp_[begin] >= length)
        --begin;
    int end = index + 1;
    while (end < static_cast<int>(lcp_.size()) && lcp_[end] >= length)
        ++end;
    return {begin, end};
}

// Also leaves each position's index in order_ in rank_.
void FragmentSearch::measureCommonPrefixes(const FragmentText& text)
{
    const auto& tokens = *text.tokens;
    const auto& runLeft = *text.runLeft;
    lcp_.assign(order_.size(), 0);
    for (std::size_t i = 0; i < order_.size(); ++i)
        rank_[order_[i]] = static_cast<int>(i);
    for (std::size_t i = 1; i < order_.size(); ++i) {
        const int a = order_[i - 1];
        const int b = order_[i];
        const int limit = std::min({text.maxLength, runLeft[a], runLeft[b]});
        int length = 0;
        while (length < limit && tokens[a + length] == tokens[b + length])
            ++length;
        lcp_[i] = length;
    }
}

// Walks the intervals of order_ whose positions share a prefix (the inner nodes of the
// suffix tree), each with its first position in the text.
void FragmentSearch::collectFragments(const FragmentText& text)
{
    struct Interval {
        int lcp;
        int begin;
        int first;
    };
    std::vector<Interval> stack{{0, 0, 0}};
    const int count = static_cast<int>(order_.size());
    for (int i = 0; i < count; ++i) {
        const int next = i + 1 < count ? lcp_[i + 1] : 0;
        int begin = i;
        int first = order_[i];
        while (next < stack.back().lcp) {
            Interval done = stack.back();
            stack.pop_back();
            done.first = std::min(done.first, first);
            addFragments(text, done.lcp, std::max(next, stack.back().lcp), i + 1 - done.begin, done.first);
            begin = done.begin;
            first = done.first;
        }
        if (next > stack.back().lcp)
            stack.push_back({next, begin, first});
        else
            stack.back().first = std::min(stack.back().first, first);
    }
}

// The fragments of lengths parentLcp + 1 to lcp share their count of occurrences.
void FragmentSearch::addFragments(const FragmentText& text, int lcp, int parentLcp, int count, int first)
{
    const auto& tokens = *text.tokens;
    const auto& tokenBytes = *text.tokenBytes;
    const auto position = static_cast<std::uint64_t>(first) << lengthBits_;
    long bytes = 0;
    for (int i = first; i < first + parentLcp; ++i)
        bytes += tokenBytes[tokens[i]];
    for (int length = parentLcp + 1; length <= lcp; ++length) {
        bytes += tokenBytes[tokens[first + length - 1]];
        const long estimate = std::min(fragmentSavings(count, bytes), estimateCap_);
        if (estimate <= 0)
            continue;
        const auto high = static_cast<std::uint64_t>(estimate) << (firstBits_ + lengthBits_);
        fragments_.push_back({high | position | static_cast<std::uint64_t>(length)});
    }
}

}  // namespace detail
}  // namespace cffbuilder
