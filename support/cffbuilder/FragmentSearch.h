#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace cffbuilder {
namespace detail {

// Bytes a call costs: the operand of the subroutine number and the operator.
constexpr int fragmentCallCost = 2;
// Bytes a subroutine costs besides its body: its return and its INDEX offset.
constexpr int fragmentSubrOverhead = 3;

// Bytes saved by calling a fragment of byteLength bytes from count places instead.
inline long fragmentSavings(long count, long byteLength)
{
    return count * (byteLength - fragmentCallCost) - (byteLength + fragmentSubrOverhead);
}

// A token text: fragments start only where runLeft is positive and never reach past it.
struct FragmentText {
    const std::vector<int>* tokens = nullptr;    // each in [0, alphabet)
    const std::vector<int>* runLeft = nullptr;   // tokens left in the run a position is in
    const std::vector<int>* tokenBytes = nullptr;  // bytes of each token, by its value
    int alphabet = 0;
    int maxLength = 0;  // longest fragment, in tokens
};

// A fragment that occurs more than once and pays as a subroutine at that count: its
// place in the search order, its first occurrence and its length in one number.
struct RepeatedFragment {
    std::uint64_t order = 0;
};

// Every paying repeated fragment of a text, each once, from the most saving on; ties go
// to the fragment that occurs first and then to the shorter one. The positions are sorted
// by the tokens that follow them (a suffix array cut at the run ends), so the occurrences
// of one fragment lie side by side.
class FragmentSearch {
public:
    void run(const FragmentText& text);
    const std::vector<RepeatedFragment>& fragments() const { return fragments_; }
    // The occurrences of a fragment, overlapping ones included, are occurrences()[begin, end).
    const std::vector<int>& occurrences() const { return order_; }
    std::pair<int, int> occurrenceRange(const RepeatedFragment& fragment) const;
    int first(const RepeatedFragment& fragment) const  // its first occurrence in the text
    {
        return static_cast<int>(fragment.order >> lengthBits_ & firstMask_);
    }
    int length(const RepeatedFragment& fragment) const
    {
        return static_cast<int>(fragment.order & lengthMask_);
    }

private:
    void sortPositions(const FragmentText& text);
    void sortByKey(const std::vector<int>& key, int keyCount);
    void splitGroup(int begin, int end, const std::vector<int>& key, int sortedLength, const std::vector<int>& runLeft);
    void packOrder(const FragmentText& text);
    void sortFragments();
    void measureCommonPrefixes(const FragmentText& text);
    void collectFragments(const FragmentText& text);
    void addFragments(const FragmentText& text, int lcp, int parentLcp, int count, int first);

    std::vector<int> order_;   // positions that start fragments, sorted by what follows
    std::vector<int> rank_;    // per text position: while sorting its group, then its index in order_
    std::vector<int> counts_;
    std::vector<std::pair<int, int>> groups_;  // ranges of order_ still tied
    std::vector<std::pair<int, int>> tiedGroups_;
    // The common fragment length of order_[i - 1] and order_[i]. Before it is measured, the
    // sort uses it: as the counting sort's output, then for the keys of the tied positions.
    std::vector<int> lcp_;
    std::vector<RepeatedFragment> fragments_;
    std::vector<RepeatedFragment> spare_;  // scratch of the radix sort
    int covered_ = 0;  // longest fragment the sort distinguishes
    int lengthBits_ = 0;
    int firstBits_ = 0;
    std::uint64_t lengthMask_ = 0;
    std::uint64_t firstMask_ = 0;
    long estimateCap_ = 0;
};

}  // namespace detail
}  // namespace cffbuilder
