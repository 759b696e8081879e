#include "support/cffbuilder/FragmentSearch.h"

#include <algorithm>

namespace cffbuilder {
namespace detail {

void FragmentSearch::run(const FragmentText& text)
{
    fragments_.clear();
    sortPositions(text);
    measureCommonPrefixes(text);
    collectFragments(text);
    std::sort(fragments_.begin(), fragments_.end(), [](const RepeatedFragment& a, const RepeatedFragment& b) {
        if (a.estimate != b.estimate)
            return a.estimate > b.estimate;
        if (a.first != b.first)
            return a.first < b.first;
        return a.length < b.length;
    });
}

// Stable counting sort of order_ by key[position].
void FragmentSearch::sortByKey(const std::vector<int>& key, int keyCount)
{
    counts_.assign(static_cast<std::size_t>(keyCount) + 1, 0);
    for (int p : order_)
        ++counts_[key[p] + 1];
    for (std::size_t k = 1; k < counts_.size(); ++k)
        counts_[k] += counts_[k - 1];
    sorted_.resize(order_.size());
    for (int p : order_)
        sorted_[counts_[key[p]]++] = p;
    order_.swap(sorted_);
}

// Prefix doubling: after the step for k, rank_ orders the positions by their first 2k
// tokens, cut at the end of their run; it stops once the longest fragment is covered.
void FragmentSearch::sortPositions(const FragmentText& text)
{
    const auto& tokens = *text.tokens;
    const auto& runLeft = *text.runLeft;
    order_.clear();
    int longestRun = 0;
    for (std::size_t p = 0; p < tokens.size(); ++p) {
        if (runLeft[p] > 0)
            order_.push_back(static_cast<int>(p));
        longestRun = std::max(longestRun, runLeft[p]);
    }
    if (order_.empty())
        return;
    rank_.assign(tokens.size(), 0);
    key_.assign(tokens.size(), 0);
    sortByKey(tokens, text.alphabet);
    int distinct = 1;
    for (std::size_t i = 1; i < order_.size(); ++i) {
        distinct += tokens[order_[i]] != tokens[order_[i - 1]];
        rank_[order_[i]] = distinct - 1;
    }
    const int covered = std::min(text.maxLength, longestRun);
    const int count = static_cast<int>(order_.size());
    for (int k = 1; k < covered && distinct < count; k *= 2) {
        for (int p : order_)
            key_[p] = runLeft[p] > k ? rank_[p + k] + 1 : 0;
        sortByKey(key_, distinct + 1);
        sortByKey(rank_, distinct);
        // sorted_ is free again: it holds the new ranks until all old ones are read.
        sorted_[0] = 0;
        distinct = 1;
        for (int i = 1; i < count; ++i) {
            const int a = order_[i - 1];
            const int b = order_[i];
            distinct += rank_[a] != rank_[b] || key_[a] != key_[b];
            sorted_[i] = distinct - 1;
        }
        for (int i = 0; i < count; ++i)
            rank_[order_[i]] = sorted_[i];
    }
}

void FragmentSearch::measureCommonPrefixes(const FragmentText& text)
{
    const auto& tokens = *text.tokens;
    const auto& runLeft = *text.runLeft;
    lcp_.assign(order_.size(), 0);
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
            addFragments(text, done.lcp, std::max(next, stack.back().lcp), done.begin, i + 1, done.first);
            begin = done.begin;
            first = done.first;
        }
        if (next > stack.back().lcp)
            stack.push_back({next, begin, first});
        else
            stack.back().first = std::min(stack.back().first, first);
    }
}

// The fragments of lengths parentLcp + 1 to lcp share the occurrences [begin, end).
void FragmentSearch::addFragments(const FragmentText& text, int lcp, int parentLcp, int begin, int end, int first)
{
    const auto& bytePrefix = *text.bytePrefix;
    for (int length = parentLcp + 1; length <= lcp; ++length) {
        const long bytes = bytePrefix[first + length] - bytePrefix[first];
        const long estimate = fragmentSavings(end - begin, bytes);
        if (estimate > 0)
            fragments_.push_back({estimate, first, length, begin, end});
    }
}

}  // namespace detail
}  // namespace cffbuilder
