#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace svg {

// Reads the numbers of SVG attribute texts ("10,-5.5e2 .5.5"): blanks and one comma
// between them, a sign only where a number starts. Never depends on the process locale.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    // Skips blanks and at most one comma among them.
    void skipSeparators()
    {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
            skipBlanks();
        }
    }

    bool atEnd()
    {
        skipBlanks();
        return pos_ >= text_.size();
    }

    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void advance() { ++pos_; }
    std::string_view rest() const { return text_.substr(pos_); }

    // The next number, separators before it skipped; false (position kept) when none.
    bool number(double &value)
    {
        const std::size_t start = pos_;
        skipSeparators();
        const char *first = text_.data() + pos_;
        const char *last = text_.data() + text_.size();
        const bool plus = first < last && *first == '+';
        if (plus)
            ++first;
        if (first < last && (*first == '+' || *first == '-') && plus)
            return fail(start);
        const std::from_chars_result r = std::from_chars(first, last, value, std::chars_format::general);
        if (r.ec != std::errc() || !std::isfinite(value))
            return fail(start);
        pos_ = static_cast<std::size_t>(r.ptr - text_.data());
        return true;
    }

    // An arc flag: a single 0 or 1, which may touch the next number.
    bool flag(bool &value)
    {
        const std::size_t start = pos_;
        skipSeparators();
        if (pos_ >= text_.size() || (text_[pos_] != '0' && text_[pos_] != '1'))
            return fail(start);
        value = text_[pos_++] == '1';
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;

    void skipBlanks()
    {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    bool fail(std::size_t start)
    {
        pos_ = start;
        return false;
    }
};

} // namespace svg
