#include "model/core/SymbolList.h"

#include "brelmark/font/Package.h"

#include <algorithm>
#include <cstring>

namespace symbol_bytes {

const char header[] = "symbols";
constexpr int headerSize = 7;
constexpr int countOffset = headerSize + 4;
constexpr int smallestForm = countOffset + 4;
constexpr char glyphIdTag = 'i';
constexpr char codePointTag = 'u';
constexpr char nameTag = 'n';
constexpr int longestName = 127;
constexpr std::int32_t lastCodePoint = 0x10FFFF;

void appendInt32(QByteArray &bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

void putInt32(QByteArray &bytes, int offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads forward through a stored form; every read is checked against the bytes left.
class Reader {
public:
    explicit Reader(const QByteArray &bytes) : data_(bytes.constData()), left_(bytes.size()) {}

    int left() const { return left_; }

    bool readByte(char &value)
    {
        if (left_ < 1)
            return false;
        value = *data_++;
        --left_;
        return true;
    }

    bool readInt32(std::int32_t &value)
    {
        if (left_ < 4)
            return false;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(data_[i])) << (8 * i);
        value = static_cast<std::int32_t>(bits);
        data_ += 4;
        left_ -= 4;
        return true;
    }

    bool readBytes(int count, const char *&start)
    {
        if (count < 0 || left_ < count)
            return false;
        start = data_;
        data_ += count;
        left_ -= count;
        return true;
    }

private:
    const char *data_;
    int left_;
};

// The package id and the record count after a valid header; false for anything else.
bool readPreamble(Reader &reader, std::int32_t &packageId, std::int32_t &count)
{
    const char *start = nullptr;
    return reader.readBytes(headerSize, start) && std::memcmp(start, header, headerSize) == 0 &&
           reader.readInt32(packageId) && reader.readInt32(count);
}

const bmPackage *packageWithId(const QVector<const bmPackage *> &packages, std::int32_t packageId)
{
    const auto found = std::find_if(packages.begin(), packages.end(), [packageId](const bmPackage *package) {
        return package && package->serial == packageId;
    });
    return found == packages.end() ? nullptr : *found;
}

// One record's symbol; false when the record is cut short or holds no valid value. A record
// of an unknown tag reads as true with nothing to append.
bool readRecord(Reader &reader, const bmPackage *package, std::int32_t packageId, QVector<bmSymbol> &out)
{
    char tag = 0;
    if (!reader.readByte(tag))
        return false;
    std::int32_t value = 0;
    switch (tag) {
    case glyphIdTag:
        if (!reader.readInt32(value))
            return false;
        out.append(package ? bmSymbol(static_cast<std::uint32_t>(value), package)
                           : bmSymbol(static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(packageId)));
        return true;
    case codePointTag:
        if (!reader.readInt32(value) || value < -1 || value > lastCodePoint)
            return false;
        out.append(bmSymbol(false, value));
        return true;
    case nameTag: {
        char lengthByte = 0;
        const char *start = nullptr;
        if (!reader.readByte(lengthByte))
            return false;
        // Lengths above 127 read as negative and fail like a short read.
        const int length = static_cast<signed char>(lengthByte);
        if (!reader.readBytes(length, start))
            return false;
        const int used = static_cast<int>(std::find(start, start + length, '\0') - start);
        out.append(bmSymbol(QString::fromUtf8(start, used)));
        return true;
    }
    default:
        return true;
    }
}

} // namespace symbol_bytes

QByteArray bmSymbolList::store(std::int32_t packageId) const
{
    using namespace symbol_bytes;
    QByteArray bytes(header, headerSize);
    appendInt32(bytes, static_cast<std::uint32_t>(packageId));
    appendInt32(bytes, 0);
    std::uint32_t records = 0;
    for (const bmSymbol &symbol : symbols_) {
        if (symbol.id != 0) {
            bytes.append(glyphIdTag);
            appendInt32(bytes, symbol.id);
        } else if (symbol.unicode != -1 && !bmSymbol::isLineBreakCode(symbol.unicode)) {
            bytes.append(codePointTag);
            appendInt32(bytes, static_cast<std::uint32_t>(symbol.unicode));
        } else {
            const QByteArray utf8 = symbol.name.toUtf8();
            if (utf8.isEmpty() || utf8.size() > longestName)
                continue;
            bytes.append(nameTag);
            bytes.append(static_cast<char>(utf8.size()));
            bytes.append(utf8);
        }
        ++records;
    }
    putInt32(bytes, countOffset, records);
    return bytes;
}

bool bmSymbolList::restore(const QByteArray &bytes, const QVector<const bmPackage *> &packages)
{
    using namespace symbol_bytes;
    if (bytes.size() < smallestForm)
        return false;
    Reader reader(bytes);
    std::int32_t packageId = 0;
    std::int32_t count = 0;
    if (!readPreamble(reader, packageId, count) || count <= 0)
        return false;
    const bmPackage *package = packageWithId(packages, packageId);

    symbols_.clear();
    contentChanged();
    // Every record takes at least one byte, so the bytes left bound what is worth reserving.
    symbols_.reserve(std::min(count, reader.left()));
    for (std::int32_t i = 0; i < count; ++i) {
        if (!readRecord(reader, package, packageId, symbols_))
            return false;
    }
    return true;
}

int bmSymbolList::symbolsDataCount(const QByteArray &bytes)
{
    using namespace symbol_bytes;
    if (bytes.size() < smallestForm)
        return 0;
    Reader reader(bytes);
    std::int32_t packageId = 0;
    std::int32_t count = 0;
    if (!readPreamble(reader, packageId, count))
        return 0;
    return std::max(count, 0);
}
