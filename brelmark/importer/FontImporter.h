#pragma once

#include "brelmark/files/Paths.h"
#include "brelmark/font/Package.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/importer/ArchiveLimits.h"
#include "brelmark/importer/FormatDetection.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace ot {
class TableServer;
}

namespace bm {

class Font;
class Style;
struct FondInfo;
struct Options;
struct SidecarNames;
struct Type1Names;

// The entry point for reading fonts that are not in the application's own formats: a file,
// a folder or a zip archive. The format is recognised by extension and content, collections
// are split into faces, and every font read is kept as a package of a style and a font.
//
// Readers throw through run (io::Exception from the driver, ot::Exception from the sfnt
// reader); the folder and archive walks catch per entry.
class FontImporter {
public:
    // Progress and cancel hook: (1, 1) opens a 0..100 display, (1, 0) closes it, (0, v)
    // shows v; answering true asks to cancel.
    using Progress = std::function<bool(std::int32_t what, std::int32_t value)>;

    std::uint8_t mode = 0;         // stored for the callers; the driver never reads it
    std::string companionFolder;   // where the "._" AppleDouble companions of an archive lie
    std::string tempFolder = "./"; // archives are extracted below it
    Progress progress;
    ArchiveLimits archiveLimits;
    bool inArchive = false;        // extracted files are deleted: their fonts record no path
    const Options *options = nullptr;
    PathParts path;
    PathParts auxiliaryPath;       // the Ikarus character map used when none lies beside the font
    std::string layerName;         // the only UFO layer to read; empty reads all

    explicit FontImporter(const std::string &sourcePath = std::string());
    ~FontImporter();
    FontImporter(const FontImporter &) = delete;
    FontImporter &operator=(const FontImporter &) = delete;

    // Back to the state after construction, keeping the results and the paths.
    void reset();
    // The path is made absolute when its folder exists, else used as given.
    void setPath(const std::string &sourcePath);
    void setAuxiliaryPath(const std::string &sourcePath);

    // Stores the options (null keeps the earlier ones) and the mode, then runs.
    bool importInto(const Options *importOptions, std::uint8_t importMode);
    // Imports the current path; true on success.
    bool run();
    // An sfnt font whose tables a platform object hands out by tag (an installed font); it
    // records no path.
    bool importFromTableSource(const Options *importOptions, ot::TableServer *source);

    // Every font read, in order, with its style; the driver holds one reference on each.
    const std::vector<Ref<Font>> &fonts() const { return fonts_; }
    const std::vector<Ref<Style>> &styles() const { return styles_; }
    // The packages read; each holds its own references until taken.
    const std::vector<bmPackage> &packages() const { return packages_; }
    // Hands the packages to the caller, who releases them.
    std::vector<bmPackage> takePackages();

    Font *findFontByPath(const std::string &sourcePath) const;
    Style *findStyleByPath(const std::string &sourcePath) const;
    const bmPackage *findPackageByPath(const std::string &sourcePath) const;
    // Releases every font, style and package.
    void clear();
    // Of several packages whose fonts have the same source path, keeps the first.
    void removeDuplicatePackages();

    // One sfnt font from the stream's current position; true when a font was added.
    bool importSfnt(std::istream &in, bool fromMacResource);
    // Walks one level of a folder, running each entry; true when it could be listed.
    bool importFolder(const std::string &folder);
    // Extracts into a fresh private folder below tempFolder, imports what it holds and
    // deletes it; true when packages were added.
    bool importArchive(const std::string &archivePath);
    // The handler of the folder walks: runs one entry, false on any exception.
    bool importEntry(const std::string &entryPath, const std::string *mirrorFolder);

    // Repairs applied to every package read through the driver: zero units per em and
    // ascender, a missing caret offset, glyph order, unwanted node flags and duplicate names.
    static void fixMetrics(bmPackage *package, const Options *options);

    // Style names of a Type 1 font from its own names and, when given, its sidecar files'
    // names, grouped into families as the options' Type 1 page asks. Answers true.
    bool nameFromType1(Style &style, const Type1Names &type1, const SidecarNames *sidecar);
    // The same with a Mac FOND family entry, which also gives the vertical metrics.
    bool nameFromType1AndFond(Style &style, const Type1Names &type1, const FondInfo *fond,
                              const SidecarNames *sidecar);
    // FOND naming and metrics for a Type 1 font read before its family resource. Throws
    // io::Exception kNoFondRecord without the entry and kNoStyle without the style.
    bool applyFondNaming(Style *style, const FondInfo *fond);

private:
    bool runFile(ImportKind kind);
    bool importCollection();
    bool importGlyphsFile();
    // A file no extension or signature names may still be a Mac resource-fork font.
    bool importMacFontFile();
    // The AppleDouble companion of the current path, or empty.
    std::string companionPath() const;
    // A format whose reader the library does not have: reported, nothing read.
    bool refuseFormat(ImportKind kind) const;
    bool alreadyRegistered() const;
    std::string joinedPath() const;
    std::string recordedPath() const;
    // Sets the source record of a read font, copies it to its style and keeps all three.
    void registerFont(bmPackage &package, std::int32_t format, std::int32_t offset, const std::string &sourcePath);
    void registerPackage(const bmPackage &package);
    // The Mac-specific names: the FOND family and the file name, or the full and family names.
    void setMacNames(Style &style, const FondInfo &fond) const;

    std::vector<Ref<Font>> fonts_;
    std::vector<Ref<Style>> styles_;
    std::vector<bmPackage> packages_;
    std::int32_t archiveDepth_ = 0; // archives being imported inside one another
};

} // namespace bm
