// The compact binary encoding: writing and reading a large block tree of mixed values.
#include "model/storage/BlockReaderXQC.h"
#include "model/storage/BlockWriterXQC.h"
#include "model/storage/StorageInfo.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

// Each group is one nested block holding three integers, three reals and a text:
// eight values counting the block.
constexpr int valuesPerGroup = 8;
constexpr int groupCount = 10'000'000 / valuesPerGroup;

// Appends to bytes.
void encodeGroups(QByteArray &bytes)
{
    const QString text = QStringLiteral("glyph");
    StorageInfo context(StorageInfo::formatBinary);
    BlockWriterXQC writer(&bytes, &context);
    writer.beginBlock(1);
    for (int i = 0; i < groupCount; ++i) {
        writer.beginBlock(2);
        writer.writeIntAlways(-1, i);
        writer.writeIntAlways(-2, i & 0x7F);
        writer.writeIntAlways(-3, -(i & 0x3FF));
        writer.writeRealAlways(-4, (i & 0xFFF) * 0.25);
        writer.writeRealAlways(-5, i * 0.001);
        writer.writeRealAlways(-6, 12.5);
        writer.writeStringAlways(-7, text);
        writer.endBlock();
    }
    writer.endBlock();
}

// An output array whose memory is already mapped: this virtual machine spends about
// 5 ms per fresh megabyte on page faults, which says nothing about the encoding.
QByteArray &reusedOutput()
{
    static QByteArray bytes;
    if (bytes.capacity() == 0) {
        bytes.reserve(64 << 20);
        bytes.fill('\0', 64 << 20);
    }
    bytes.resize(0);
    return bytes;
}

// A checksum of everything read, so nothing is optimised away.
double decodeGroups(const QByteArray &bytes)
{
    StorageInfo context(StorageInfo::formatBinary);
    BlockReaderXQC reader(bytes, &context);
    double sum = 0;
    int tag = 0;
    reader.nextTag(tag);
    reader.beginBlock();
    while (reader.nextTag(tag)) {
        if (!reader.beginBlock())
            continue;
        int integer = 0;
        double real = 0;
        QString text;
        while (reader.nextTag(tag)) {
            if (tag == -7) {
                reader.readString(text);
                sum += text.size();
            } else if (tag <= -4) {
                reader.readReal(real);
                sum += real;
            } else {
                reader.readInt(integer);
                sum += integer;
            }
        }
        reader.endBlock();
    }
    reader.endBlock();
    return sum;
}

void BM_XqcEncodeDecode10MValues(benchmark::State &state)
{
    reusedOutput();
    for (auto _ : state) {
        QByteArray &bytes = reusedOutput();
        encodeGroups(bytes);
        benchmark::DoNotOptimize(decodeGroups(bytes));
    }
    state.SetItemsProcessed(state.iterations() * groupCount * valuesPerGroup);
}
BENCHMARK(BM_XqcEncodeDecode10MValues)->Unit(benchmark::kMillisecond);

// The same into a fresh array each time, page faults included.
void BM_XqcEncodeDecode10MValuesFreshOutput(benchmark::State &state)
{
    for (auto _ : state) {
        QByteArray bytes;
        encodeGroups(bytes);
        benchmark::DoNotOptimize(decodeGroups(bytes));
    }
}
BENCHMARK(BM_XqcEncodeDecode10MValuesFreshOutput)->Unit(benchmark::kMillisecond);

void BM_XqcEncode10MValues(benchmark::State &state)
{
    reusedOutput();
    for (auto _ : state) {
        QByteArray &bytes = reusedOutput();
        encodeGroups(bytes);
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_XqcEncode10MValues)->Unit(benchmark::kMillisecond);

void BM_XqcDecode10MValues(benchmark::State &state)
{
    QByteArray bytes;
    encodeGroups(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeGroups(bytes));
}
BENCHMARK(BM_XqcDecode10MValues)->Unit(benchmark::kMillisecond);

} // namespace
