#include "brelmark/formats/glyphs/GlyphsReader.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/formats/glyphs/PlistTextParser.h"
#include "brelmark/formats/glyphs/XmlPlistReader.h"
#include "brelmark/text/NumberText.h"
#include "brelmark/text/Strings.h"

#include <iostream>

namespace glyphsapp {

namespace {

// Big sources run to hundreds of megabytes; a larger file is not taken for one.
constexpr std::size_t kMaxGlyphsFileSize = std::size_t(1) << 30;

bool glyphsFileStartsWith(const std::string &text, std::string_view prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

std::unique_ptr<Reader> Reader::create(std::istream &input) { return std::make_unique<Reader>(input); }

Reader::Reader(std::istream &input) : input_(&input), diagnostics_(&std::cerr) {}

Reader::~Reader()
{
    for (bmPackage &package : results_)
        package.release();
}

bool Reader::readFont(const bm::Options * /*options*/)
{
    std::string text;
    if (!readInput(text) || !buildTree(text))
        return false;
    if (const PlistNode *version = root_.child(".formatVersion"))
        formatVersion_ = bm::parseInteger(version->value);
    // Filling fonts from the tree comes later; never answer success without a font.
    *diagnostics_ << "Cannot import .glyphs fonts yet\n";
    return false;
}

bool Reader::readInput(std::string &text)
{
    char buffer[1 << 16];
    while (*input_) {
        input_->read(buffer, sizeof buffer);
        text.append(buffer, static_cast<std::size_t>(input_->gcount()));
        if (text.size() > kMaxGlyphsFileSize) {
            *diagnostics_ << "Cannot read .glyphs font file: larger than " << (kMaxGlyphsFileSize >> 20)
                          << " MB\n";
            return false;
        }
    }
    if (input_->bad()) {
        *diagnostics_ << "Cannot read .glyphs font file\n";
        return false;
    }
    return true;
}

bool Reader::buildTree(const std::string &text)
{
    const std::string_view bom = "\xEF\xBB\xBF";
    std::size_t start = glyphsFileStartsWith(text, bom) ? bom.size() : 0;
    while (start < text.size() && bm::isBlank(text[start]))
        ++start;
    if (text.compare(start, 5, "<?xml") == 0)
        return buildTreeFromXml(text);
    if (glyphsFileStartsWith(text, "bplist")) {
        *diagnostics_ << "Error while parsing .glyphs font file packed as .plist\n"
                      << "Binary property lists are not supported\n";
        return false;
    }
    PlistTextParser parser(text);
    if (parser.parseInto(root_))
        return true;
    root_.children.clear();
    *diagnostics_ << "Error while parsing .glyphs font file: " << parser.error() << '\n';
    return false;
}

// A root that is not a dictionary gives an empty tree.
bool Reader::buildTreeFromXml(const std::string &text)
{
    XmlPlistReader xml(text);
    PlistVariant document;
    if (!xml.read(document)) {
        *diagnostics_ << "Error while parsing .glyphs font file packed as .plist\n" << xml.error() << '\n';
        return false;
    }
    return document.kind != PlistVariant::Kind::Map || addMapNodes(root_, document.map);
}

bool readUnderCLocale(Reader &reader, const bm::Options *options) { return reader.readFont(options); }

} // namespace glyphsapp
