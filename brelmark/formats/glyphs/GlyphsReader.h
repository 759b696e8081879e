#pragma once

#include "brelmark/font/Package.h"
#include "brelmark/formats/glyphs/GlyphsRecords.h"
#include "brelmark/formats/glyphs/PlistNode.h"
#include "brelmark/formats/glyphs/PlistVariant.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/records/Component.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bm {
class Font;
class Layer;
class Style;
struct AxisValue;
struct Options;
} // namespace bm

namespace glyphsapp {

// Reads a font in the .glyphs format (a text property list, or an XML one) into font and
// style pairs. The file is parsed into a node tree first; the values are then converted
// with the helpers below.
class Reader {
public:
    // A reader over the stream, which must outlive it.
    static std::unique_ptr<Reader> create(std::istream &input);

    explicit Reader(std::istream &input);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // True when the read produced fonts; failures are written to the diagnostic stream.
    // Runs once per reader.
    bool readFont(const bm::Options *options);
    // The font and style pairs of a successful read. The reader holds one reference on each
    // record until it is destroyed; take your own to keep them.
    const std::vector<bmPackage> &results() const { return results_; }
    // Standard error unless redirected.
    void setDiagnostics(std::ostream &out) { diagnostics_ = &out; }

    // The parsed file: the entries of its root dictionary.
    const PlistNode &root() const { return root_; }
    // 2 until the file says otherwise.
    std::int32_t formatVersion() const { return formatVersion_; }
    std::vector<AxisRecord> &axes() { return axes_; }
    std::vector<MasterRecord> &masters() { return masters_; }

    // Sets the layer's metrics expression of a side ("lsb", "rsb" or "advance") from a
    // metrics key of the file: "auto" takes the first component's glyph, "=H" and "=+H" give
    // H, a bare number or an empty key changes nothing, nor does the glyph's own name.
    static void setMetricsKey(bm::Layer &layer, const std::string &glyphName, const std::string &key,
                              const std::string &side);
    // The value without surrounding blanks, control characters and braces: "{120, 80}" gives
    // "120, 80".
    static std::string stripBraces(std::string_view value);
    // "{2,5}" gives 2 and 5, "3" gives 3 and 3; false for an empty text.
    static bool parseIndexPair(std::string_view value, std::int32_t &first, std::int32_t &second);
    // Appends the glyph to the group, making the group when new; a glyph may be listed twice.
    static void addToGroup(KerningGroups &groups, const std::string &group, const std::string &glyphName);
    // The component, or a new empty one with the identity matrix appended to the layer.
    static bm::Component &componentOrNew(bm::Component *component, bm::Layer &layer);
    // Sorted by value, one stop per value (the first of equal ones).
    static void sortUniqueStops(std::vector<bm::AxisValue> &stops);
    // The position of the axis of that name, or -1.
    std::int32_t axisIndex(const std::string &name) const;
    // The first master with that id, or the end of masters().
    std::vector<MasterRecord>::iterator findMaster(const std::string &id);

    // Converters of an XML property list into nodes: a map becomes a dictionary node, a
    // list an array node whose elements have no key, anything else a text node; containers
    // carry their key as value too. Both answer true.
    static bool addVariantNode(PlistNode &parent, const std::string &key, const PlistVariant &value);
    static bool addMapNodes(PlistNode &parent, const PlistVariantMap &map);

private:
    bool readInput(std::string &text);
    bool buildTree(const std::string &text);
    bool buildTreeFromXml(const std::string &text);

    std::istream *input_;
    std::ostream *diagnostics_;
    PlistNode root_{PlistNode::kDictionary, std::string(), std::string()};
    std::vector<bmPackage> results_;
    std::int32_t formatVersion_ = 2;
    std::vector<MasterRecord> masters_;
    std::vector<AxisRecord> axes_;
    std::string chosenMasterId_; // empty: every master
    KerningGroups leftGroups_;
    KerningGroups rightGroups_;
    std::vector<CodeRecord> classes_;
    std::vector<CodeRecord> features_;
    bm::Ref<bm::Font> font_;   // none until first needed
    bm::Ref<bm::Style> style_; // none until first needed
};

// Runs the read. Numbers are parsed without the process locale, which stays as it is.
bool readUnderCLocale(Reader &reader, const bm::Options *options);

// The order of glyph names that hold hyphens: more hyphens first, then by plain comparison.
bool lessHyphenatedName(const std::string &a, const std::string &b);

} // namespace glyphsapp
