#include "brelmark/sfnt/TableWindow.h"

#include <algorithm>

namespace ot {

TableWindowBuffer::TableWindowBuffer(std::streambuf *source, std::uint64_t begin, std::uint64_t end)
    : source_(source), begin_(begin), end_(std::max(begin, end)), bufferStart_(begin)
{
    setg(buffer_, buffer_, buffer_);
}

std::uint64_t TableWindowBuffer::position() const
{
    return bufferStart_ + static_cast<std::uint64_t>(gptr() - eback());
}

TableWindowBuffer::int_type TableWindowBuffer::underflow()
{
    const std::uint64_t here = position();
    bufferStart_ = here;
    setg(buffer_, buffer_, buffer_);
    if (!source_ || here >= end_)
        return traits_type::eof();
    if (source_->pubseekpos(static_cast<off_type>(here), std::ios::in) == pos_type(off_type(-1)))
        return traits_type::eof();
    const auto wanted = static_cast<std::streamsize>(std::min<std::uint64_t>(sizeof buffer_, end_ - here));
    const std::streamsize got = source_->sgetn(buffer_, wanted);
    if (got <= 0)
        return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(buffer_[0]);
}

TableWindowBuffer::pos_type TableWindowBuffer::seekoff(off_type offset, std::ios::seekdir direction,
                                                       std::ios::openmode which)
{
    if (direction == std::ios::cur && offset == 0) // a tell keeps the buffer
        return pos_type(static_cast<off_type>(position()));
    off_type base = 0; // positions are those of the whole input
    if (direction == std::ios::cur)
        base = static_cast<off_type>(position());
    else if (direction == std::ios::end)
        base = static_cast<off_type>(end_);
    return seekpos(pos_type(base + offset), which);
}

TableWindowBuffer::pos_type TableWindowBuffer::seekpos(pos_type position, std::ios::openmode which)
{
    const off_type target = position;
    if (!(which & std::ios::in) || target < static_cast<off_type>(begin_) || target > static_cast<off_type>(end_))
        return pos_type(off_type(-1));
    bufferStart_ = static_cast<std::uint64_t>(target);
    setg(buffer_, buffer_, buffer_);
    return position;
}

TableWindow::TableWindow(std::istream &source, std::uint64_t begin, std::uint64_t end)
    : detail::TableWindowHolder(source.rdbuf(), begin, end), std::istream(&window)
{
}

} // namespace ot
