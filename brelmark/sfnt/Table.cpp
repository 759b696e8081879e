#include "brelmark/sfnt/Table.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"

#include <algorithm>
#include <istream>

namespace ot {

namespace {
constexpr std::uint32_t kTableCopyChunk = 4096;
} // namespace

const BinaryStream &Table::inputOf(const BinaryStream *stream) const
{
    if (!stream && owner)
        stream = owner->inputStream.get();
    if (!stream || !stream->in)
        throw Exception{kReadError};
    return *stream;
}

const BinaryStream &Table::outputOf(const BinaryStream *stream) const
{
    if (!stream && owner)
        stream = owner->outputStream.get();
    if (!stream || !stream->out)
        throw Exception{kWriteError};
    return *stream;
}

void Table::read(const BinaryStream *) {}

void Table::write(const BinaryStream *stream)
{
    if (state != TableState::Listed)
        throw Exception{kNotListed};
    if (!owner)
        throw Exception{kNoContainer};
    const BinaryStream &output = outputOf(stream);
    const BinaryStream &input = inputOf(nullptr);
    std::istream &in = input.seek(offset);
    char chunk[kTableCopyChunk];
    for (std::uint32_t left = length; left > 0;) {
        const std::uint32_t count = std::min(left, kTableCopyChunk);
        if (!in.read(chunk, count))
            throw Exception{kReadError};
        output.out->write(chunk, count);
        if (!output.out->good())
            throw Exception{kWriteError};
        left -= count;
    }
}

void Table::prepare() {}

bool Table::load()
{
    if (state == TableState::Prepared || state == TableState::Written)
        return true;
    if (state == TableState::Listed) {
        if (owner)
            owner->loadTable(*this);
        else
            read(nullptr);
    } else if (state == TableState::Raw) {
        ByteInput bytes(rawData);
        const BinaryStream stream(&bytes);
        read(&stream);
    }
    if (state == TableState::Loaded)
        return true;
    prepare();
    return state == TableState::Prepared;
}

void Table::pad(const BinaryStream *stream) { outputOf(stream).padTo4(); }

} // namespace ot
