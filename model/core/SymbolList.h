#pragma once

#include "model/core/Symbol.h"

#include <QByteArray>
#include <QVector>

#include <cstdint>
#include <vector>

namespace bm {
class Glyph;
}

// A glyph text: symbols in order. Copies share their storage until one of them is written.
// Any change of the symbols, their order, code points or names drops the cached text form;
// changes of data and ids keep it. Writes through at, first and last bypass that rule:
// callers that change a code point or a name through them call clearString.
class bmSymbolList {
public:
    bmSymbolList() = default;
    explicit bmSymbolList(const QVector<bmSymbol> &symbols);
    // The first length symbols of list.
    bmSymbolList(const bmSymbolList &list, int length);
    bmSymbolList(const bmPackage *package, const std::vector<std::int32_t> &atoms, bool keepMissing);

    int size() const { return symbols_.size(); }
    bool empty() const { return symbols_.isEmpty(); }
    const QVector<bmSymbol> &symbols() const { return symbols_; }

    // No range check on these: callers keep the index valid and the list not empty.
    bmSymbol &at(int index) { return symbols_[index]; }
    const bmSymbol &symbolAt(int index) const { return symbols_.at(index); }
    bmSymbol &first() { return symbols_.first(); }
    bmSymbol &last() { return symbols_.last(); }
    void removeFirst();
    void removeLast();

    // Positions outside the list make set, setData and remove do nothing and insert clamp.
    void set(int index, const bmSymbol &symbol);
    void insert(int index, const bmSymbol &symbol);
    void append(const bmSymbol &symbol);
    void append(const bmSymbolList &list);
    void remove(int index, int count = 1);
    // Pasted symbols without a package take the package of the symbol they replace.
    void replace(int index, int count, const bmSymbolList &list);
    // A negative count runs to the end.
    bmSymbolList mid(int index, int count = -1) const;
    void reverse();
    void clear();
    void clearString();
    void reserve(int count) { symbols_.reserve(count); }

    void setList(const QVector<bmSymbol> &symbols);
    void setGlyphsList(const std::vector<const bm::Glyph *> &glyphs, const bmPackage *package);
    void setIdList(const std::vector<std::uint32_t> &ids, const bmPackage *package);
    // One symbol per atom whose name the package's font holds; the others become name
    // symbols when keepMissing is set.
    void assign(const bmPackage *package, const std::vector<std::int32_t> &atoms, bool keepMissing);

    void setData(int index, std::int32_t code, const QVariant &value);
    // fallback only for an index outside the list; an invalid variant when the symbol has
    // no value for the code.
    QVariant data(int index, std::int32_t code, const QVariant &fallback = QVariant()) const;
    void clearData(std::int32_t code);
    void setSterile();

    bool compare(const bmSymbolList &other) const;
    // Same size and the same glyph index at every position.
    bool equals(const bmSymbolList &other) const;
    // The first position where other occurs; -1 when none or either list is empty.
    int indexOf(const bmSymbolList &other) const;
    // Every at sign becomes symbol; a doubled at sign stays as one.
    void replaceAtSigns(const bmSymbol &symbol);
    bool limitLength(int length);
    bool limitLineLength(int) { return true; }

    // The text form last computed and the mode it was computed in; empty when stale.
    const QString &cachedText() const { return text_; }
    bool cachedTextAdvanced() const { return textAdvanced_; }

    // The "symbols" clipboard form: header, package id, record count, one record a symbol
    // that has an id, a code point or a short name.
    QByteArray store(std::int32_t packageId) const;
    // Replaces the content by a stored form, resolving ids in the package of the stored id
    // when it is among packages. False for anything that is not such a form, with the list
    // unchanged, or for a record cut short, keeping the symbols read before it.
    bool restore(const QByteArray &bytes, const QVector<const bmPackage *> &packages);
    // The record count a stored form announces; 0 when the bytes are not one.
    static int symbolsDataCount(const QByteArray &bytes);

private:
    void contentChanged() { clearString(); }
    static bool isAtSign(const bmSymbol &symbol);

    QVector<bmSymbol> symbols_;
    QString text_;
    bool textAdvanced_ = false;
};
