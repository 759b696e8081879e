#include "brelmark/sfntimport/Parser.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/Tags.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/naming/Name.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <iostream>
#include <new>
#include <stdexcept>

namespace ot {

Parser::Parser(bmPackage *package, TableServer *server)
    : font_(package ? package->font : nullptr), style_(package ? package->style : nullptr), tableServer_(server)
{
}

Parser::Parser(bmPackage *package, std::istream *input, std::int32_t startPosition, std::int32_t offsetBase)
    : font_(package ? package->font : nullptr),
      style_(package ? package->style : nullptr),
      input_(input),
      startPosition_(startPosition),
      offsetBase_(offsetBase)
{
}

Parser::~Parser() = default;

std::unique_ptr<FontFile> Parser::makeContainer() const
{
    auto container = tableServer_ ? std::make_unique<FontFile>(tableServer_) : std::make_unique<FontFile>(input_);
    prepareContainer(*container);
    return container;
}

void Parser::prepareContainer(FontFile &container) const
{
    container.progressCallback = progressCallback;
    container.headerOffset = static_cast<std::uint32_t>(startPosition_);
    container.tableOffsetBase = static_cast<std::uint32_t>(offsetBase_);
}

bool Parser::isValid()
{
    if (tableServer_)
        return true;
    if (!input_ || !*input_ || startPosition_ < 0 || offsetBase_ < 0)
        return false;
    try {
        return makeContainer()->validate();
    } catch (const Exception &) {
        return false;
    }
}

bool Parser::parse(const bm::Opt_OTImport &options)
{
    if (!font_ || !style_ || !isValid())
        return false;
    // The numeric locale is never switched: every reader below parses locale-free.
    try {
        std::unique_ptr<FontFile> container = makeContainer();
        container->readDirectory();
        return buildFont(*container, options);
    } catch (const Exception &e) {
        reportOperationFailure(e);
    } catch (const std::bad_alloc &) {
        std::cerr << "Error: out of memory while importing the font\n";
    } catch (const std::exception &e) {
        // A malformed file must end in a message, never in a crash.
        std::cerr << "Error: " << e.what() << '\n';
    }
    return false;
}

bool Parser::parseContainer(const bm::Opt_OTImport &options, FontFile &container)
{
    prepareContainer(container);
    container.readDirectory();
    return buildFont(container, options);
}

bool Parser::parseTables(const bm::Opt_OTImport &options, FontFile &container)
{
    return buildFont(container, options);
}

bool Parser::buildFont(FontFile &container, const bm::Opt_OTImport &options)
{
    if (!font_ || !style_)
        return false;
    ImportContext context;
    context.font = font_;
    context.style = style_;
    context.file = &container;
    context.options = &options;
    cff_ = container.outlineKind == 1;
    context.cff = cff_;

    if (!readRequiredTables(context))
        return false;
    readGlyphSet(context);
    readUnicodes(context);
    font_->features.setStyle(style_);
    readOutlineFontData(context);
    resetFontForImport(context);
    nameGlyphs(context);
    readOutlineLayers(context);
    readBitmapAndSvgLayers(context);
    readVariations(context);
    readColourLayers(context);
    addGlyphsToFont(context);
    readHeaderValues(context);
    readLayoutTables(context);
    storeTableBytes(context);
    completeHeaderValues(context);
    readKerning(context);
    buildMasters(context);
    cleanLayoutModel(context);
    applyHeadFlagsAndDates(context);
    return true;
}

bool Parser::readNamesOnly(const bm::Opt_OTImport &options, bm::StyleNames &names)
{
    if (!isValid())
        return false;
    try {
        std::unique_ptr<FontFile> container = makeContainer();
        container->readDirectory();
        auto *head = dynamic_cast<tHead *>(container->table(tagOfText("head"), true));
        Table *nameTable = container->table(tagOfText("name"), false);
        if (!head || !nameTable)
            return false;
        auto *name = dynamic_cast<tName *>(container->table(tagOfText("name"), true));
        const auto *os2 = dynamic_cast<const tOS2 *>(container->table(tagOfText("OS/2"), true));
        bm::StyleFlagBlock flags; // the bold and italic flags are not wanted here
        return readNames(container->outlineKind == 1, options, *head, name, os2, names, flags);
    } catch (const Exception &e) {
        reportOperationFailure(e);
    }
    return false;
}

} // namespace ot
