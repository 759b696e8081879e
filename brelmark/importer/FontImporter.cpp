#include "brelmark/importer/FontImporter.h"

#include "brelmark/files/FileChecks.h"
#include "brelmark/files/FileStreams.h"
#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/importer/IoException.h"
#include "brelmark/importer/MacFontFile.h"
#include "brelmark/importer/SourceFormat.h"
#include "brelmark/parallel/ThreadHeap.h"
#include "brelmark/sfnt/ByteInput.h"

#include <iostream>
#include <set>
#include <utility>
#include <vector>

namespace bm {

namespace {

// A folder given as "Fonts/" is the folder "Fonts".
std::string withoutTrailingSeparators(std::string path)
{
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

void makePathParts(const std::string &sourcePath, PathParts &parts)
{
    const std::string trimmed = withoutTrailingSeparators(sourcePath);
    std::string absolute;
    parts.parse(absolutePath(trimmed, absolute) ? absolute : trimmed);
}

} // namespace

FontImporter::FontImporter(const std::string &sourcePath) { setPath(sourcePath); }

FontImporter::~FontImporter() { clear(); }

void FontImporter::reset()
{
    progress = nullptr;
    mode = 0;
    options = nullptr;
    inArchive = false;
    tempFolder = "./";
}

void FontImporter::setPath(const std::string &sourcePath) { makePathParts(sourcePath, path); }

void FontImporter::setAuxiliaryPath(const std::string &sourcePath) { makePathParts(sourcePath, auxiliaryPath); }

bool FontImporter::importInto(const Options *importOptions, std::uint8_t importMode)
{
    if (importOptions)
        options = importOptions;
    mode = importMode;
    reserveThreadHeap(); // before the file's bytes and tables take the heap's first pages
    return run();
}

bool FontImporter::run()
{
    if (path.name.empty() && path.extension.empty())
        throw io::Exception{io::kPathWithoutName};
    // A file name that is all extension (".DS_Store") holds no font.
    if (path.name.empty())
        return true;
    const std::string source = joinedPath();
    const bool folder = isDirectory(source);
    if (!folder && !fileReadable(source))
        throw io::Exception{io::kPathNotReadable};
    const ImportKind kind = detectImportKind(path, folder, folder ? std::string() : leadingBytesOf(source));
    switch (kind) {
    case ImportKind::folder:
        return importFolder(source);
    case ImportKind::sidecar:
        return true;
    default:
        return runFile(kind);
    }
}

bool FontImporter::runFile(ImportKind kind)
{
    switch (kind) {
    case ImportKind::archive:
        return importArchive(joinedPath());
    case ImportKind::glyphs:
        return importGlyphsFile();
    case ImportKind::sfnt: {
        if (alreadyRegistered())
            return true;
        // Read once into memory: the parser seeks table by table.
        std::vector<std::uint8_t> bytes;
        if (!readFileBytes(joinedPath(), bytes))
            throw io::Exception{io::kPathNotReadable};
        ot::ByteInput in(bytes);
        return importSfnt(in, false);
    }
    case ImportKind::collection:
        return alreadyRegistered() || importCollection();
    case ImportKind::unknown:
        return importMacFontFile();
    default:
        return refuseFormat(kind);
    }
}

bool FontImporter::importMacFontFile()
{
    mac::MacFontFileHandle file;
    mac::createMacFontFile(file);
    if (!mac::MacFontFile::open(file, joinedPath(), companionPath())) {
        std::cerr << "Not a font file that can be imported: " << joinedPath() << '\n';
        return false;
    }
    return refuseFormat(ImportKind::unknown);
}

bool FontImporter::refuseFormat(ImportKind kind) const
{
    std::cerr << importKindName(kind) << " fonts cannot be imported yet: " << joinedPath() << '\n';
    return false;
}

std::string FontImporter::companionPath() const
{
    const std::string fileName = path.name + path.extension;
    const std::string candidates[] = {
        companionFolder.empty() ? std::string() : companionFolder + fileName,
        companionFolder.empty() ? std::string() : companionFolder + "._" + fileName,
        companionFolder.empty() ? path.folder + "__MACOSX/._" + fileName : std::string(),
    };
    for (const std::string &candidate : candidates)
        if (!candidate.empty() && fileReadable(candidate))
            return candidate;
    return {};
}

bool FontImporter::alreadyRegistered() const
{
    // Fonts from an archive record no path, so nothing can be found for them.
    return !inArchive && findStyleByPath(joinedPath()) != nullptr;
}

std::string FontImporter::joinedPath() const { return path.folder + path.name + path.extension; }

std::string FontImporter::recordedPath() const { return inArchive ? std::string() : joinedPath(); }

void FontImporter::registerFont(bmPackage &package, std::int32_t format, std::int32_t offset,
                                const std::string &sourcePath)
{
    FileRecord &record = package.font->file;
    record.path = sourcePath;
    setSourceFormat(record, format);
    setSourceOffset(record, offset);
    package.style->file = record;
    registerPackage(package);
}

void FontImporter::registerPackage(const bmPackage &package)
{
    fonts_.emplace_back(package.font);
    styles_.emplace_back(package.style);
    packages_.push_back(package);
}

std::vector<bmPackage> FontImporter::takePackages() { return std::exchange(packages_, {}); }

Font *FontImporter::findFontByPath(const std::string &sourcePath) const
{
    for (const Ref<Font> &font : fonts_)
        if (font->file.path == sourcePath)
            return font.get();
    return nullptr;
}

Style *FontImporter::findStyleByPath(const std::string &sourcePath) const
{
    for (const Ref<Style> &style : styles_)
        if (style->file.path == sourcePath)
            return style.get();
    return nullptr;
}

const bmPackage *FontImporter::findPackageByPath(const std::string &sourcePath) const
{
    for (const bmPackage &package : packages_)
        if (package.font && package.font->file.path == sourcePath)
            return &package;
    return nullptr;
}

void FontImporter::clear()
{
    fonts_.clear();
    styles_.clear();
    for (bmPackage &package : packages_)
        package.release();
    packages_.clear();
}

void FontImporter::removeDuplicatePackages()
{
    // The faces of one collection share a path and differ by their offset; fonts without a
    // path (from an archive) have nothing to compare.
    std::set<std::pair<std::string, std::int32_t>> seen;
    std::vector<bmPackage> kept;
    for (bmPackage &package : packages_) {
        const FileRecord *record = package.font ? &package.font->file : nullptr;
        if (!record || record->path.empty() || seen.emplace(record->path, sourceOffset(*record)).second)
            kept.push_back(package);
        else
            package.release();
    }
    packages_ = std::move(kept);
}

} // namespace bm
