#pragma once

#include "brelmark/kerning/FeaClasses.h"
#include "brelmark/opentype/FeaBinData.h"
#include "brelmark/opentype/FeatureText.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace bm {
class Font;
class Kerning;
class Style;
struct KernFeatureOptions;
} // namespace bm

namespace otl {

struct GlyphIndex;

// A font's OpenType layout features: the feature code (as text, and split into features
// once parsed) and the font's feature classes.
class LayoutFea {
public:
    bm::FeaClasses classes;
    std::string code; // feature code not split into features
    FeaBinData binData; // the compiled feature code
    std::string feaPath;
    std::vector<std::string> includeDirs;

    // The same font and style are passed twice (as source and as target of compiles).
    LayoutFea(bm::Font *font, bm::Font *targetFont, bm::Style *style, bm::Style *targetStyle,
              const std::string &tagNamesPath);
    virtual ~LayoutFea();
    LayoutFea(const LayoutFea &) = delete;
    LayoutFea &operator=(const LayoutFea &) = delete;

    // Parsed code, classes and paths of other; font and style stay.
    LayoutFea &assign(const LayoutFea &other);
    void setStyle(bm::Style *style);
    bm::Font *font() const { return font_; }
    bm::Style *style() const { return style_; }

    bool isParsed() const { return parsed_ != nullptr; }
    bool hasParsedData() const { return isParsed(); }
    bool hasCode() const { return !code.empty(); }
    // No parsed code, no code text and no classes.
    bool isEmpty() const;
    // The tags of the parsed features, else those the code text defines.
    std::int32_t featureTags(std::vector<std::string> &tags) const;
    std::int32_t featureCount() const;
    bool hasFeature(const std::string &tag) const;

    // The parsed features; none until a feature's code is added (there is no parser yet,
    // so the code text is never split).
    FeatureCode *parsedFeatures() const { return parsed_.get(); }
    // Puts one feature's code into the parsed features, replacing a feature of the tag.
    void addFeatureCode(const std::string &tag, const std::string &text);
    // Drops the feature code (parsed and text); with classes also the classes.
    void clear(bool withClasses);
    void clean(bool withClasses);

    bm::FeaClass *addClass(const std::string &className, const std::vector<std::int32_t> &atoms,
                           std::int32_t kind);
    // name with its leading "@"; an existing class is answered when its members are the same
    // list, else none.
    bm::FeaClass *defineClass(const std::string &className, const std::vector<std::int32_t> &atoms,
                              std::int32_t kind);
    void removeClass(std::int32_t atom);
    void clearClasses() { classes.classes.clear(); }
    bool renameClass(std::int32_t oldAtom, std::int32_t newAtom) { return classes.rename(oldAtom, newAtom); }

    // Without a layout model the font's kept GSUB, GPOS and GDEF are only dropped.
    void importTables();
    // "none" when the kerning has no pairs.
    bool buildKernFeature(const bm::Kerning &kerning, std::string &out);
    // The kern feature of the kerning replaces the parsed "kern" feature, or is appended to
    // the code text; false when the kerning gives no code.
    bool appendKernFeature(const bm::Kerning &kerning, bool addToClasses);

    // Compilation. There is no feature compiler yet: a compile of code answers false
    // with an error text saying so and leaves the compiled data empty.
    bool hasCompiledTable(const std::string &tag) const { return binData.hasTable(tag); }
    // Feature code (parsed or text) or compiled data to write.
    bool hasAnythingToCompile() const { return isParsed() || hasCode() || !binData.empty(); }
    bool compile(std::uint32_t mode, std::string &errorText, std::string &errorLocation);
    bool compile(const std::string &text, std::uint32_t mode, std::string &errorText, std::string &errorLocation);
    // Writes the compiled table of the kind (1 GSUB, 2 GPOS, 3 GDEF); false without it.
    bool compileLayoutTable(std::ostream &out, std::int32_t kind, const GlyphIndex &glyphs, std::int32_t flags) const;
    // Removes the parsed feature of the tag; false when there is none.
    bool removeFeature(const std::string &tag);
    // The code of one parsed feature; false when there is none.
    bool writeFeature(const std::string &tag, std::ostream &out) const;
    // The code before the first feature: language systems and classes.
    void writePrefix(std::ostream &out) const;
    // Generated features. The kern feature comes from the kerning and its classes.
    bool buildKernFromClasses(const bm::Kerning &kerning, const bm::KernFeatureOptions &naming);
    // Mark and mkmk from the glyphs' anchors: not available yet. Nothing happens when no
    // glyph has anchors; otherwise a LayoutAssertException says so.
    bool buildMarkFeatures(const bm::KernFeatureOptions &naming);

private:
    std::unique_ptr<FeatureCode> parsed_;
    bm::Font *font_;
    bm::Font *targetFont_;
    bm::Style *style_;
    bm::Style *targetStyle_;
};

} // namespace otl
