#include "brelmark/glyphs/Glyph.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/TrueTypeData.h"

namespace bm {

bool Glyph::hasData(std::int32_t kind) const { return data.count(kind) != 0; }

GlyphData *Glyph::getData(std::int32_t kind) const
{
    const auto it = data.find(kind);
    return it == data.end() ? nullptr : it->second.get();
}

void Glyph::setData(Ref<GlyphData> object)
{
    if (!object)
        return;
    const std::int32_t kind = object->getType();
    data[kind] = std::move(object);
}

bool Glyph::killData(std::int32_t kind)
{
    if (data.empty())
        return false;
    if (kind == dtNone) {
        data.clear();
        return true;
    }
    return data.erase(kind) != 0;
}

bool Glyph::keepData(std::int32_t kind)
{
    const auto it = data.find(kind);
    if (it == data.end())
        return false;
    Ref<GlyphData> kept = it->second;
    data.clear();
    data.emplace(kind, std::move(kept));
    return true;
}

GlyphData *Glyph::dataCreate(std::int32_t kind)
{
    if (GlyphData *existing = getData(kind))
        return existing;
    Ref<GlyphData> created;
    if (kind == dtBrelmark)
        created = makeRef<BrelmarkData>();
    else if (kind == dtTrueType)
        created = makeRef<TrueTypeData>();
    else
        return nullptr;
    GlyphData *result = created.get();
    data.emplace(kind, std::move(created));
    return result;
}

BrelmarkData *Glyph::bmData() const { return static_cast<BrelmarkData *>(getData(dtBrelmark)); }

BrelmarkData *Glyph::bmDataCreate() { return static_cast<BrelmarkData *>(dataCreate(dtBrelmark)); }

TrueTypeData *Glyph::ttData() const { return static_cast<TrueTypeData *>(getData(dtTrueType)); }

TrueTypeData *Glyph::ttDataCreate() { return static_cast<TrueTypeData *>(dataCreate(dtTrueType)); }

void Glyph::modified(std::int32_t kind)
{
    for (auto it = data.begin(); it != data.end();) {
        if (it->first == kind) {
            it->second->updated();
            ++it;
        } else if (it->second->modified()) {
            it = data.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace bm
