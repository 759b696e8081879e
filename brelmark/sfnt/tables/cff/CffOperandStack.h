#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ot {

// Operand capacities: CFF DICTs and top-level charstrings, CFF charstrings inside a
// subroutine, and everything in CFF2 (one more than the published limits).
constexpr std::int32_t kCffDictCapacity = 49;
constexpr std::int32_t kCffSubrCapacity = 48;
constexpr std::int32_t kCff2Capacity = 514;

// The operand stack of DICT and charstring decoding. Every operand has an integer and a
// real value; while blending (CFF2) every operand also has one real per master (entry 0
// the default, entry k the value at region k). Every access is bounds-checked.
class CffOperandStack {
public:
    explicit CffOperandStack(std::int32_t capacity = kCffDictCapacity) { setCapacity(capacity); }

    std::int32_t size() const { return top_; }
    std::int32_t capacity() const { return static_cast<std::int32_t>(ints_.size()); }
    std::int32_t masterCount() const { return masterCount_; }

    void push(std::int32_t integer, double real);
    void pushInt(std::int32_t value) { push(value, value); }
    void pushReal(double value);
    void pop(std::int32_t &integer, double &real);
    std::int32_t popInt();
    double popReal();
    void clear() { top_ = 0; }
    // Removes n operands from the top (kCffTooFewOperands when fewer are there).
    void drop(std::int32_t n);

    // n places from the top, 1 being the top.
    std::int32_t intFromTop(std::int32_t n) const;
    double realFromTop(std::int32_t n) const;
    // Position i from the bottom.
    double realAt(std::int32_t i) const;
    std::int32_t intAt(std::int32_t i) const;
    // Operand k (from the bottom) for master j: its own per-master value while blending.
    double masterValue(std::int32_t k, std::int32_t j) const;

    // Applies the n blends whose operands and deltas are on the stack (CFF2).
    void blend(std::int32_t n);
    void put(std::int32_t i, std::int32_t integer, double real);
    void get(std::int32_t i);
    // The top operand moves n - 1 places down; the operand n places from the top comes up.
    void rotateUp(std::int32_t n);
    void rotateDown(std::int32_t n);
    // Swaps the two top operands.
    void exchange();
    // Copies the operand i places below the top onto the top.
    void index(std::int32_t i);

    void setMasterCount(std::int32_t m);
    void setCapacity(std::int32_t n);

private:
    std::int32_t top_ = 0;
    std::int32_t masterCount_ = 0;
    std::vector<std::int32_t> ints_;
    std::vector<double> reals_;
    std::vector<std::vector<double>> masters_; // per slot, masterCount_ reals
    std::vector<std::int32_t> transientInts_;
    std::vector<double> transientReals_;

    std::int32_t slotFromTop(std::int32_t n) const;
    void moveSlot(std::int32_t from, std::int32_t to);
};

} // namespace ot
