#pragma once

#include "brelmark/sfnt/FontFile.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

class bmPackage;

namespace otl {
struct FeatureVariation;
}

namespace bm {
class Axes;
class Font;
class Style;
struct Opt_OTImport;
struct StyleFlagBlock;
struct StyleNames;
} // namespace bm

namespace ot {

class TableServer;
class tHead;
class tName;
class tOS2;

// Turns one sfnt font (a file's stream or the tables of a table server) into the font and
// style of a package. One parser serves one import; it owns nothing it points to.
class Parser {
public:
    // Over the tables of a server: no stream, start position and offset base 0.
    Parser(bmPackage *package, TableServer *server);
    // Over a stream whose sfnt header begins at startPosition; offsetBase is added to every
    // table offset (the start position for a font inside a larger stream, else 0).
    Parser(bmPackage *package, std::istream *input, std::int32_t startPosition, std::int32_t offsetBase);
    virtual ~Parser();
    Parser(const Parser &) = delete;
    Parser &operator=(const Parser &) = delete;

    // A table server is always valid; a stream must hold a well-formed sfnt directory.
    virtual bool isValid();

    // The whole import. Failures are reported on the diagnostic stream; false leaves the
    // font and style partly filled, for the caller to discard.
    bool parse(const bm::Opt_OTImport &options);
    // From a container a subclass prepared: it gets the options' offsets, reads its
    // directory, then the stages run. Exceptions are left to the caller.
    bool parseContainer(const bm::Opt_OTImport &options, FontFile &container);
    // From a container whose tables are in place. Exceptions are left to the caller.
    bool parseTables(const bm::Opt_OTImport &options, FontFile &container);
    // The import stages in their fixed order.
    bool buildFont(FontFile &container, const bm::Opt_OTImport &options);

    // The sfnt version was "OTTO".
    bool isCff() const { return cff_; }

    // Only head, name and OS/2: fills names as the import would.
    bool readNamesOnly(const bm::Opt_OTImport &options, bm::StyleNames &names);

    // The names of the style from the name table; false without one (nothing changes).
    static bool readNames(bool cff, const bm::Opt_OTImport &options, const tHead &head, tName *name,
                          const tOS2 *os2, bm::StyleNames &names, bm::StyleFlagBlock &flags);
    // Each substitution of the feature variations becomes a rule tag on its substitute glyph.
    // False, doing nothing, when an argument is missing.
    static bool storeFeatureVariationTags(bm::Font *font, const bm::Axes *axes,
                                          const std::vector<otl::FeatureVariation> *variations);

    ProgressCallback progressCallback;

protected:
    bm::Font *font_ = nullptr;   // not owned
    bm::Style *style_ = nullptr; // not owned
    std::istream *input_ = nullptr;
    TableServer *tableServer_ = nullptr;
    std::int32_t startPosition_ = 0;
    std::int32_t offsetBase_ = 0;
    bool cff_ = false;

private:
    // A fresh container over the parser's source, with its offsets and callback.
    std::unique_ptr<FontFile> makeContainer() const;
    void prepareContainer(FontFile &container) const;
};

// A field without its leading blanks and control characters; the default when nothing
// else remains. Trailing characters stay.
std::string trimNameField(const std::string &field, const std::string &defaultText);

} // namespace ot
