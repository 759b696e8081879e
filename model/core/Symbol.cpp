#include "model/core/Symbol.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameTable.h"
#include "model/preferences/Preferences.h"

#include <unicode/uchar.h>

namespace symbol_detail {

const char *const arrowName = "  ->  ";

} // namespace symbol_detail

bmSymbol::bmSymbol(bool withName, std::int32_t codePoint) : unicode(codePoint == 0 ? -1 : codePoint)
{
    if (withName)
        name = displayText();
}

bmSymbol::bmSymbol(const QString &glyphName) : name(glyphName) {}

bmSymbol::bmSymbol(std::uint32_t glyphId, const bmPackage *package)
{
    if (!package)
        return;
    id = glyphId;
    pid = static_cast<std::uint32_t>(package->serial);
    if (const bm::Glyph *found = glyphWithId(package, glyphId)) {
        name = QString::fromStdString(found->name);
        if (!found->unicodes.empty() && !isLineBreakCode(found->unicodes.front()))
            unicode = found->unicodes.front();
    }
}

bmSymbol::bmSymbol(std::uint32_t glyphId, std::uint32_t packageId) : id(glyphId), pid(packageId) {}

bmSymbol::bmSymbol(std::int32_t codePoint, const QString &glyphName, std::uint32_t glyphId)
    : unicode(codePoint), name(glyphName), id(glyphId)
{
}

bool bmSymbol::isLineBreakCode(std::int32_t codePoint)
{
    return codePoint == 0 || codePoint == 0x0A || codePoint == 0x0D || codePoint == 0x2028 || codePoint == 0x2029;
}

bool bmSymbol::space() const
{
    return (unicode != -1 && u_isWhitespace(unicode)) || name == QLatin1String("space");
}

bool bmSymbol::isArrow() const { return id == 0 && name == QLatin1String(symbol_detail::arrowName); }

std::int32_t bmSymbol::glyphIndex() const
{
    return dataValues.value(GlyphIndex, -1).toInt();
}

std::int32_t bmSymbol::ligatureIndex() const { return dataValues.value(LigatureIndex).toInt(); }

void bmSymbol::init()
{
    unicode = -1;
    id = 0;
    pid = 0;
    name.clear();
}

void bmSymbol::clear()
{
    init();
    dataValues.clear();
}

void bmSymbol::setSterile()
{
    if (hasName() || hasUnicode()) {
        id = 0;
        pid = 0;
    }
}

QString bmSymbol::displayText(const bmPackage *package) const
{
    if (!name.isEmpty())
        return name;
    if (const bm::Glyph *found = glyphWithId(package, id))
        return QString::fromStdString(found->name);
    if (unicode == -1)
        return {};
    const auto notation = static_cast<bm::NamingMode>(mvPreferences::unicodeNotation());
    return QString::fromStdString(
        bm::NameTable::global().glyphName({}, static_cast<std::uint32_t>(unicode), notation, true));
}

QString bmSymbol::resolveName(const bmPackage *package)
{
    if (name.isEmpty())
        name = displayText(package);
    return name;
}

std::int32_t bmSymbol::unicodeEnsure()
{
    unicode = codePointOfName(name);
    return unicode;
}

std::int32_t bmSymbol::effectiveUnicode() const { return unicode != -1 ? unicode : codePointOfName(name); }

bool bmSymbol::computeID(const bmPackage *package)
{
    id = 0;
    if (!package || !package->font)
        return false;
    bm::Glyph *found = nullptr;
    if (unicode != -1)
        found = package->font->glyphByUnicode(static_cast<std::uint32_t>(unicode));
    if (!found && !name.isEmpty())
        found = package->font->findGlyph(name.toStdString(), false, false);
    if (!found)
        return false;
    id = static_cast<std::uint32_t>(found->id);
    return true;
}

bm::Glyph *bmSymbol::glyph(const bmPackage *package, bool useAliases) const
{
    if (!package || !package->font)
        return nullptr;
    if (bm::Glyph *found = glyphWithId(package, id))
        return found;
    if (!name.isEmpty()) {
        if (bm::Glyph *found = package->font->findGlyph(name.toStdString(), useAliases, false))
            return found;
    }
    if (unicode == -1)
        return nullptr;
    return package->font->glyphByUnicode(static_cast<std::uint32_t>(unicode));
}

bool bmSymbol::compare(const bmSymbol &other) const
{
    if (id != 0 && other.id != 0) {
        if (id != other.id)
            return false;
        if (pid != 0 && other.pid != 0)
            return pid == other.pid;
    }
    if (hasUnicode() && other.hasUnicode() && unicode == other.unicode)
        return true;
    return !name.isEmpty() && name == other.name;
}

std::int32_t bmSymbol::codePointOfName(const QString &glyphName)
{
    if (glyphName.isEmpty())
        return -1;
    const std::int32_t code = bm::NameTable::global().unicodeForName(glyphName.toStdString());
    return isLineBreakCode(code) ? -1 : code;
}

bm::Glyph *bmSymbol::glyphWithId(const bmPackage *package, std::uint32_t glyphId)
{
    if (!package || !package->font || glyphId == 0)
        return nullptr;
    return package->font->glyphById(static_cast<std::int32_t>(glyphId));
}
