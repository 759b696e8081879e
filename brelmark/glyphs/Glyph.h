#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Rect.h"
#include "brelmark/glyphs/GlyphData.h"
#include "brelmark/glyphs/GlyphDataKind.h"
#include "brelmark/glyphs/Object.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/records/Component.h"
#include "brelmark/records/OtValue.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace bm {

class BrelmarkData;
class GlyphsR;
class Layer;
class Transfer;
class TrueTypeData;

// OpenType glyph information.
struct OtInfo {
    std::int32_t glyphClass = 0; // 0 unspecified, 1 simple, 2 ligature, 3 mark, 4 component
    std::int32_t kind = 2;       // carried for readers and writers
    std::vector<std::int32_t> otClasses;
    std::int32_t markClass = 0;
};

// A ligature caret: a coordinate and a name.
struct Caret {
    OtValue value;
    std::string name;
};

// A box kept for readers and writers; never read by the glyph itself.
struct GlyphBoxBlock {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    std::int32_t flags = 0;
};

// One data object per kind, in kind order; each entry holds one reference.
using GlyphDataMap = std::map<std::int32_t, Ref<GlyphData>>;

// A glyph: name, Unicode values, default metrics, components, dictionaries and one outline
// data object per kind. Fonts hold glyphs by reference; copies get a new identifier.
class Glyph : public Object {
public:
    std::string name;
    std::int32_t nameAtom = 0; // atom of name in the process-wide table
    std::vector<std::int32_t> auxValues; // carried for readers and writers
    GlyphBoxBlock boxBlock;
    std::int32_t index = -1; // position in the source font's glyph table; -1 when unset
    std::int32_t mark = 0;
    std::map<std::string, std::string> tags;
    std::map<std::string, bool> flags;
    std::map<std::string, std::int64_t> values; // carried for readers and writers
    std::map<std::string, std::string> lib;
    std::int32_t kerningLeft = 0;
    std::int32_t kerningRight = 0;
    std::vector<std::int32_t> unicodes;
    ComponentList components;
    OtInfo otInfo;
    std::vector<Caret> carets;
    std::int32_t id = 0; // unique in the process
    GlyphDataMap data;
    double defaultWidth = 0;
    double defaultHeight = 0;
    double defaultVsb = 0;

    Glyph();
    explicit Glyph(const std::string &glyphName);
    // A copy with a new id, index -1 and copies of the data objects.
    Glyph(const Glyph &other);
    // Overwrites every member, id and index included; data objects are shared.
    Glyph &operator=(const Glyph &other);
    ~Glyph() override;

    void initMembers();
    // Copies the glyph's descriptive members (and copies of its data with withData); takes a
    // new id and index -1.
    void assign(const Glyph &other, bool withData);
    void renumber();

    // Names and Unicode values.
    void setName(const std::string &text);
    // Empty, or "_" followed by decimal digits only: a name still to be derived.
    bool hasPlaceholderName() const;
    void addUnicode(std::int32_t u);
    void setUnicode(std::int32_t u);
    void killUnicode(std::int32_t u);
    bool hasUnicode(std::int32_t u) const;
    // The first Unicode value, else the glyph-name table's value of the name (or of its part
    // before "_", and with useBase before "." or "small"); -1 or 0xFFFF when none.
    static std::int32_t effectiveUnicode(const Glyph *glyph, bool useBase);
    // An uppercase letter by its Unicode values, else by its effective value, else by the
    // first letter of its name; false for none.
    static bool isUppercaseLetter(const Glyph *glyph);

    // Metrics: a named layer (or the active layer) with own values wins over the defaults.
    double advanceWidth(const std::string &layerName = std::string()) const;
    void setAdvanceWidth(double value, const std::string &layerName = std::string());
    double advanceHeight(const std::string &layerName = std::string()) const;
    void setAdvanceHeight(double value, const std::string &layerName = std::string());
    double vsb() const;
    void setVsb(double value);
    // Moves the outline so that the active layer's box starts at value.
    void setLeftMargin(double value, const GlyphsR &glyphs, const Matrix &m);

    // Layers of the library outline data.
    Layer *activeLayer();
    const Layer *activeLayer() const;
    Layer *layerByName(const std::string &layerName);
    const Layer *layerByName(const std::string &layerName) const;
    bool setActiveLayer(const std::string &layerName);

    ComponentList::iterator findComponent(const std::string &componentName);
    ComponentList::const_iterator findComponent(const std::string &componentName) const;

    // Glyph data.
    bool hasData(std::int32_t kind) const;
    GlyphData *getData(std::int32_t kind = dtBrelmark) const;
    // Stores the object under its kind; the glyph keeps the given reference.
    void setData(Ref<GlyphData> object);
    // dtNone removes every kind.
    bool killData(std::int32_t kind);
    bool keepData(std::int32_t kind);
    // The stored object, or a new one for dtBrelmark and dtTrueType; none for other kinds.
    GlyphData *dataCreate(std::int32_t kind);
    BrelmarkData *bmData() const;
    BrelmarkData *bmDataCreate();
    TrueTypeData *ttData() const;
    TrueTypeData *ttDataCreate();
    // The given kind changed: it drops its caches and every derived kind is removed.
    void modified(std::int32_t kind);

    // Outline operations.
    void transform(const Matrix &m, bool apply);
    void append(const Glyph *source, const std::string &layerName, const Matrix &m);
    // Replaces the components by copies of their outlines.
    bool decompose(const GlyphsR &glyphs);
    // Replaces nested components by direct references to simple glyphs.
    bool fixComposites(const GlyphsR &glyphs, bool fixRotation);
    Rect boundingBox(const GlyphsR &glyphs, const Matrix &m, bool prepareExport, bool brelmarkOnly,
                     bool skipFlaggedShapes) const;
    bool hasBody(bool prepareExport) const;
    // Canonical layer order: masters, each mask before its master, other service layers
    // first, "img" last.
    void arrangeLayers(bool resetActive);
    bool removeClosingDuplicates();
    bool hasFractionalCoordinates() const;
    void transferTo(Transfer &pen) const;
    // The debug dump element; the layers are not written.
    void writeXml(std::ostream &out) const;
};

} // namespace bm
