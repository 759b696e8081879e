#include "model/core/SymbolList.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameAtoms.h"

#include <algorithm>

bmSymbolList::bmSymbolList(const QVector<bmSymbol> &symbols) : symbols_(symbols) {}

bmSymbolList::bmSymbolList(const bmSymbolList &list, int length) : bmSymbolList(list.mid(0, length)) {}

bmSymbolList::bmSymbolList(const bmPackage *package, const std::vector<std::int32_t> &atoms, bool keepMissing)
{
    assign(package, atoms, keepMissing);
}

void bmSymbolList::removeFirst()
{
    symbols_.removeFirst();
    contentChanged();
}

void bmSymbolList::removeLast()
{
    symbols_.removeLast();
    contentChanged();
}

void bmSymbolList::set(int index, const bmSymbol &symbol)
{
    if (index < 0 || index >= size())
        return;
    symbols_[index] = symbol;
    contentChanged();
}

void bmSymbolList::insert(int index, const bmSymbol &symbol)
{
    symbols_.insert(std::clamp(index, 0, size()), symbol);
    contentChanged();
}

void bmSymbolList::append(const bmSymbol &symbol)
{
    symbols_.append(symbol);
    contentChanged();
}

void bmSymbolList::append(const bmSymbolList &list)
{
    symbols_.append(list.symbols_);
    contentChanged();
}

void bmSymbolList::remove(int index, int count)
{
    if (index < 0 || count <= 0 || index >= size())
        return;
    symbols_.remove(index, std::min(count, size() - index));
    contentChanged();
}

void bmSymbolList::replace(int index, int count, const bmSymbolList &list)
{
    const std::uint32_t inheritedPid = index >= 0 && index < size() ? symbols_.at(index).pid : 0;
    remove(index, count);
    // Clamped once, so a run pasted before the front keeps its order.
    int position = std::clamp(index, 0, size());
    for (bmSymbol symbol : list.symbols_) {
        if (symbol.pid == 0)
            symbol.pid = inheritedPid;
        symbols_.insert(position++, symbol);
    }
    contentChanged();
}

bmSymbolList bmSymbolList::mid(int index, int count) const
{
    const int begin = std::max(index, 0);
    const long long end = count < 0 ? size() : std::min<long long>(size(), static_cast<long long>(index) + count);
    bmSymbolList result;
    if (begin < end)
        result.symbols_ = symbols_.mid(begin, static_cast<int>(end) - begin);
    return result;
}

void bmSymbolList::reverse()
{
    std::reverse(symbols_.begin(), symbols_.end());
    contentChanged();
}

void bmSymbolList::clear()
{
    symbols_.clear();
    contentChanged();
}

void bmSymbolList::clearString()
{
    text_.clear();
    textAdvanced_ = false;
}

void bmSymbolList::setList(const QVector<bmSymbol> &symbols)
{
    symbols_ = symbols;
    contentChanged();
}

void bmSymbolList::setGlyphsList(const std::vector<const bm::Glyph *> &glyphs, const bmPackage *package)
{
    symbols_.clear();
    symbols_.reserve(static_cast<int>(glyphs.size()));
    for (const bm::Glyph *glyph : glyphs) {
        if (glyph)
            symbols_.append(bmSymbol(static_cast<std::uint32_t>(glyph->id), package));
    }
    contentChanged();
}

void bmSymbolList::setIdList(const std::vector<std::uint32_t> &ids, const bmPackage *package)
{
    symbols_.clear();
    symbols_.reserve(static_cast<int>(ids.size()));
    for (const std::uint32_t glyphId : ids)
        symbols_.append(bmSymbol(glyphId, package));
    contentChanged();
}

void bmSymbolList::assign(const bmPackage *package, const std::vector<std::int32_t> &atoms, bool keepMissing)
{
    symbols_.clear();
    bm::Font *font = package ? package->font : nullptr;
    for (const std::int32_t atom : atoms) {
        const std::string &glyphName = bm::NameAtoms::instance().nameOf(atom);
        if (const bm::Glyph *found = font ? font->findGlyph(glyphName, false, false) : nullptr)
            symbols_.append(bmSymbol(static_cast<std::uint32_t>(found->id), package));
        else if (keepMissing)
            symbols_.append(bmSymbol(QString::fromStdString(glyphName)));
    }
    contentChanged();
}

void bmSymbolList::setData(int index, std::int32_t code, const QVariant &value)
{
    if (index >= 0 && index < size())
        symbols_[index].setData(code, value);
}

QVariant bmSymbolList::data(int index, std::int32_t code, const QVariant &fallback) const
{
    if (index < 0 || index >= size())
        return fallback;
    return symbols_.at(index).data(code);
}

void bmSymbolList::clearData(std::int32_t code)
{
    for (bmSymbol &symbol : symbols_)
        symbol.clearData(code);
}

void bmSymbolList::setSterile()
{
    for (bmSymbol &symbol : symbols_)
        symbol.setSterile();
}

bool bmSymbolList::compare(const bmSymbolList &other) const
{
    return size() == other.size() &&
           std::equal(symbols_.begin(), symbols_.end(), other.symbols_.begin(),
                      [](const bmSymbol &a, const bmSymbol &b) { return a.compare(b); });
}

bool bmSymbolList::equals(const bmSymbolList &other) const
{
    return size() == other.size() &&
           std::equal(symbols_.begin(), symbols_.end(), other.symbols_.begin(),
                      [](const bmSymbol &a, const bmSymbol &b) { return a.glyphIndex() == b.glyphIndex(); });
}

int bmSymbolList::indexOf(const bmSymbolList &other) const
{
    if (empty() || other.empty())
        return -1;
    const auto found = std::search(symbols_.begin(), symbols_.end(), other.symbols_.begin(), other.symbols_.end(),
                                   [](const bmSymbol &a, const bmSymbol &b) { return a.compare(b); });
    return found == symbols_.end() ? -1 : static_cast<int>(found - symbols_.begin());
}

bool bmSymbolList::isAtSign(const bmSymbol &symbol)
{
    return (symbol.hasUnicode() && symbol.unicode == 0x40) || symbol.name == QLatin1String("at");
}

void bmSymbolList::replaceAtSigns(const bmSymbol &symbol)
{
    QVector<bmSymbol> rebuilt;
    rebuilt.reserve(size());
    for (int i = 0; i < size(); ++i) {
        const bmSymbol &current = symbols_.at(i);
        if (!isAtSign(current)) {
            rebuilt.append(current);
        } else if (i + 1 < size() && isAtSign(symbols_.at(i + 1))) {
            rebuilt.append(current);
            ++i;
        } else {
            rebuilt.append(symbol);
        }
    }
    setList(rebuilt);
}

bool bmSymbolList::limitLength(int length)
{
    if (size() > length)
        remove(std::max(length, 0), size());
    return true;
}
