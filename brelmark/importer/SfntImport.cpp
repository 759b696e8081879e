#include "brelmark/importer/FontImporter.h"

#include "brelmark/files/FileStreams.h"
#include "brelmark/importer/IoException.h"
#include "brelmark/importer/PendingPackage.h"
#include "brelmark/importer/SourceFormat.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfntimport/Parser.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace bm {

namespace {

constexpr std::uint32_t kCollectionTag = 0x74746366; // "ttcf"
constexpr std::uint32_t kMaxCollectionFaces = 256;

} // namespace

bool FontImporter::importSfnt(std::istream &in, bool fromMac)
{
    const std::streamoff start = in.tellg();
    if (start < 0 || start > std::numeric_limits<std::int32_t>::max())
        return false;
    const auto startPosition = static_cast<std::int32_t>(start);
    PendingPackage pending;
    ot::Parser parser(&pending.package, &in, startPosition, fromMac ? startPosition : 0);
    parser.progressCallback = progress;
    if (!parser.isValid())
        return false;
    const Opt_OTImport defaults;
    if (!parser.parse(options ? options->otimport : defaults))
        return false;
    pending.package.style->completeNames();
    bmPackage package = pending.keep();
    setFromMacResource(package.font->file, fromMac);
    setMacResourceId(package.font->file, 0);
    const std::int32_t format = fromMac ? sourceMacSfnt : parser.isCff() ? sourceCff : sourceTrueType;
    registerFont(package, format, startPosition, recordedPath());
    return true;
}

bool FontImporter::importFromTableSource(const Options *importOptions, ot::TableServer *source)
{
    if (importOptions)
        options = importOptions;
    mode = 1;
    if (!source)
        return false;
    PendingPackage pending;
    ot::Parser parser(&pending.package, source);
    const Opt_OTImport defaults;
    if (!parser.parse(options ? options->otimport : defaults))
        return false;
    bmPackage package = pending.keep();
    registerFont(package, parser.isCff() ? sourceCff : sourceTrueType, 0, std::string());
    return true;
}

bool FontImporter::importCollection()
{
    std::vector<std::uint8_t> bytes;
    if (!readFileBytes(joinedPath(), bytes))
        throw io::Exception{io::kPathNotReadable};
    ot::ByteInput in(bytes);
    const ot::BinaryStream stream(&in);
    const std::uint64_t fileSize = stream.bytesLeft();
    if (stream.readUInt32() != kCollectionTag)
        return false;
    stream.readUInt32(); // version
    const std::uint32_t faceCount = stream.readUInt32();
    if (faceCount > kMaxCollectionFaces)
        throw io::Exception{io::kTooManyCollectionFaces};
    stream.requireBytes(std::uint64_t(faceCount) * 4);
    std::vector<std::uint32_t> offsets(faceCount);
    for (std::uint32_t &offset : offsets)
        offset = stream.readUInt32();
    bool imported = false;
    for (const std::uint32_t offset : offsets) {
        // A face whose offset lies outside the file is skipped like one the reader refuses.
        if (offset >= fileSize)
            continue;
        in.clear();
        stream.seek(static_cast<std::streamoff>(offset));
        imported = importSfnt(in, false) || imported;
    }
    return imported;
}

} // namespace bm
