#include "brelmark/files/TextLines.h"

#include <istream>

namespace bm {

namespace {

bool isTextLineEndByte(int c)
{
    return c == '\n' || c == '\r';
}

} // namespace

std::int32_t readLine(std::istream &in, std::string &line)
{
    line.clear();
    if (!in.good())
        return 0;
    std::streambuf *buffer = in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            break;
        }
        if (c == 0)
            break;
        if (isTextLineEndByte(c)) {
            int following;
            while (isTextLineEndByte(following = buffer->sgetc()))
                buffer->sbumpc();
            if (following == std::char_traits<char>::eof())
                in.setstate(std::ios::eofbit);
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    return static_cast<std::int32_t>(line.size());
}

BoundedLine readBoundedLine(std::istream &in, std::string &line, std::size_t maxLength)
{
    line.clear();
    if (!in.good())
        return BoundedLine::end;
    std::streambuf *buffer = in.rdbuf();
    bool readAny = false;
    bool tooLong = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            break;
        }
        readAny = true;
        if (c == '\n')
            break;
        if (line.size() == maxLength)
            tooLong = true;
        if (!tooLong)
            line.push_back(static_cast<char>(c));
    }
    if (tooLong) {
        line.clear();
        return BoundedLine::tooLong;
    }
    return readAny ? BoundedLine::complete : BoundedLine::end;
}

} // namespace bm
