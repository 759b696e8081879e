// Loading a font's contours keeps their nodes packed: no node object is made until
// somebody looks at a glyph.
#include "model/contours/Contour.h"
#include "model/storage/BlockReaderXQC.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriterXQC.h"
#include "model/storage/StorageInfo.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int glyphCount = 10'000;
constexpr int layersPerGlyph = 3;
constexpr int nodesPerContour = 50;
constexpr int contourCount = glyphCount * layersPerGlyph;

// A wavy closed outline of on-curve points and cubic handle pairs, different per contour.
QByteArray packedOutline(int seed)
{
    std::vector<PackedNodeRecord> nodes(nodesPerContour);
    for (int i = 0; i < nodesPerContour; ++i) {
        const double angle = 2 * M_PI * i / nodesPerContour;
        const double radius = 300 + (seed % 97) + (i % 3 == 0 ? 0 : 0.25 * (i % 7));
        nodes[std::size_t(i)].x = std::round(radius * std::cos(angle) * 100) / 100;
        nodes[std::size_t(i)].y = std::round(radius * std::sin(angle) * 100) / 100;
        nodes[std::size_t(i)].state = i % 3 == 0 ? NodeType::On | NodeKind::Smooth : NodeType::Curve;
    }
    return writePackedNodes(nodes);
}

// The contour blocks as a package holds them.
QByteArray contourBlocks()
{
    QByteArray bytes;
    StorageInfo context(StorageInfo::formatBinary);
    BlockWriterXQC writer(&bytes, &context);
    writer.beginBlock(tagContours);
    for (int i = 0; i < contourCount; ++i) {
        writer.beginBlock(tagContour);
        writer.writeBoolAlways(tagClosed, true);
        writer.writeBytesAlways(tagNodesData, packedOutline(i));
        writer.endBlock();
    }
    writer.endBlock();
    return bytes;
}

std::vector<mvContour> loadContours(const QByteArray &bytes)
{
    std::vector<mvContour> contours;
    contours.reserve(contourCount);
    // What the package readers set for the formats that carry packed nodes.
    StorageInfo context(StorageInfo::formatBinary);
    context.keepPackedNodes = true;
    BlockReaderXQC reader(bytes, &context);
    int tag = 0;
    reader.nextTag(tag);
    reader.beginBlock();
    while (reader.nextTag(tag)) {
        if (!reader.beginBlock())
            continue;
        mvContour contour = mvContour::create();
        contour.contourImpl()->readBlock(reader);
        contours.push_back(contour);
        reader.endBlock();
    }
    reader.endBlock();
    return contours;
}

// Reads the node lists without unpacking them.
int nodeObjectsMade(const std::vector<mvContour> &contours)
{
    int made = 0;
    for (const mvContour &contour : contours)
        made += contour.contourImpl()->nodes.size();
    return made;
}

void BM_LoadPackedContours(benchmark::State &state)
{
    const QByteArray bytes = contourBlocks();
    int made = 0;
    for (auto _ : state) {
        const std::vector<mvContour> contours = loadContours(bytes);
        made += nodeObjectsMade(contours);
        benchmark::DoNotOptimize(contours.data());
    }
    state.counters["packedNodes"] = double(contourCount) * nodesPerContour;
    state.counters["nodeObjects"] = made;
    state.counters["bytes"] = bytes.size();
}
BENCHMARK(BM_LoadPackedContours)->Unit(benchmark::kMillisecond);

// What a glyph costs the first time somebody looks at it: its contours unpack.
void BM_UnpackContours(benchmark::State &state)
{
    const QByteArray bytes = contourBlocks();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<mvContour> contours = loadContours(bytes);
        state.ResumeTiming();
        int nodes = 0;
        for (const mvContour &contour : contours)
            nodes += contour.nodesCount();
        benchmark::DoNotOptimize(nodes);
        state.PauseTiming();
        contours.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * contourCount * nodesPerContour);
}
BENCHMARK(BM_UnpackContours)->Unit(benchmark::kMillisecond);

} // namespace
