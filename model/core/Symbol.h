#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>

class bmPackage;

namespace bm {
class Glyph;
}

// One symbol of a glyph text: it designates a glyph by its id (with the package that owns
// it), by a code point and by a glyph name, any of which may be missing, and carries data
// values that layout and editing code attach to it. A plain value; ids are only meaningful
// while the glyph and the package live in this process.
class bmSymbol {
public:
    // Keys of the data values. Only GlyphIndex and LigatureIndex mean something here.
    enum DataCode : std::int32_t {
        GlyphIndex = 0,
        LigatureIndex = 1,
        Locked = 3,
        FontSize = 4,
        PackageID = 5,
        DoLayout = 6,
        DoFeatures = 7,
        Features = 8,
        QuarionData = 9,
        Active = 10,
        ColorMark = 11,
        UserAreaBegin = 100, // the first code free for callers' own values
    };

    std::int32_t unicode = -1; // -1: none
    QString name;
    QString layerName; // carried along, read by layout code only
    QMap<std::int32_t, QVariant> dataValues; // by DataCode
    std::uint32_t id = 0;  // glyph id, 0: none
    std::uint32_t pid = 0; // id of the package the glyph id belongs to, 0: none

    bmSymbol() = default;
    // A code point of 0 means none; withName names the symbol after the code point.
    bmSymbol(bool withName, std::int32_t codePoint);
    explicit bmSymbol(const QString &glyphName);
    // Takes the name and code point of the package's glyph, when there is one.
    bmSymbol(std::uint32_t glyphId, const bmPackage *package);
    // Nothing is looked up.
    bmSymbol(std::uint32_t glyphId, std::uint32_t packageId);
    // The fields as given (a code point of 0 stays 0).
    bmSymbol(std::int32_t codePoint, const QString &glyphName, std::uint32_t glyphId);

    // The code points that end a line: 0, LF, CR, U+2028 and U+2029.
    static bool isLineBreakCode(std::int32_t codePoint);

    bool hasName() const { return !name.isEmpty(); }
    bool hasUnicode() const { return unicode != -1 && !cr(); }
    bool cr() const { return id == 0 && isLineBreakCode(unicode); }
    bool space() const;
    bool empty() const { return name.isEmpty() && unicode == -1 && id == 0; }
    // The arrow between input and output glyphs of lookup previews.
    bool isArrow() const;
    std::int32_t glyphIndex() const;
    std::int32_t ligatureIndex() const;

    // Forgets what the symbol designates; layerName and data stay.
    void init();
    // As init, and the data goes too.
    void clear();
    void clearID() { id = 0; }
    // Drops the ids of a symbol that can be found again by name or code point.
    void setSterile();

    QString displayText(const bmPackage *package = nullptr) const;
    QString resolveName(const bmPackage *package);
    // unicode recomputed from the name.
    std::int32_t unicodeEnsure();
    std::int32_t effectiveUnicode() const;
    // Looks the glyph up by code point, then by name; id is 0 when none is found.
    bool computeID(const bmPackage *package);
    bm::Glyph *glyph(const bmPackage *package, bool useAliases = false) const;

    // By ids when both packages are known, else by code point, else by name.
    bool compare(const bmSymbol &other) const;

    // Invalid when the symbol has no value for the code.
    QVariant data(std::int32_t code) const { return dataValues.value(code); }
    bool containsData(std::int32_t code) const { return dataValues.contains(code); }
    void setData(std::int32_t code, const QVariant &value) { dataValues.insert(code, value); }
    void clearData(std::int32_t code) { dataValues.remove(code); }

private:
    static std::int32_t codePointOfName(const QString &glyphName);
    static bm::Glyph *glyphWithId(const bmPackage *package, std::uint32_t glyphId);
};
