#pragma once

#include <cstdint>
#include <istream>
#include <streambuf>

namespace ot {

// A read-only view of the bytes [begin, end) of another input that keeps that input's
// positions: a table reader seeks to its absolute offset as usual, but reading past its
// own range runs into the end and seeking outside it fails.
class TableWindowBuffer : public std::streambuf {
public:
    TableWindowBuffer(std::streambuf *source, std::uint64_t begin, std::uint64_t end);

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios::seekdir direction, std::ios::openmode which) override;
    pos_type seekpos(pos_type position, std::ios::openmode which) override;

private:
    std::streambuf *source_;
    std::uint64_t begin_;
    std::uint64_t end_;
    std::uint64_t bufferStart_; // input position of eback()
    char buffer_[4096];

    std::uint64_t position() const;
};

namespace detail {
// Constructs the buffer before the stream that uses it.
struct TableWindowHolder {
    TableWindowHolder(std::streambuf *source, std::uint64_t begin, std::uint64_t end)
        : window(source, begin, end)
    {
    }
    TableWindowBuffer window;
};
} // namespace detail

// An input stream over one table's range of a font's input.
class TableWindow : private detail::TableWindowHolder, public std::istream {
public:
    TableWindow(std::istream &source, std::uint64_t begin, std::uint64_t end);
    TableWindow(const TableWindow &) = delete;
    TableWindow &operator=(const TableWindow &) = delete;
};

} // namespace ot
