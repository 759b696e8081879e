#include "brelmark/sfnt/tables/glyf/Glyf.h"

#include "brelmark/glyphs/ComponentWalk.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/tables/glyf/GlyfSourceRecord.h"

namespace ot {

namespace {

bool hasUnchangedOutline(const bm::Glyph &glyph, const bm::TrueTypeData &data)
{
    if (data.sourceRecord.empty() || data.state != bm::sValid)
        return false;
    return glyfRecordDigest(glyph, data) == data.sourceDigest;
}

} // namespace

bool tGlyf::isSourceExactTree(std::int32_t id, int depth) const
{
    if (sourceExactness_.size() != glyphs.size())
        sourceExactness_.assign(glyphs.size(), SourceExactness::unknown);
    SourceExactness &known = sourceExactness_[static_cast<std::size_t>(id)];
    if (known != SourceExactness::unknown)
        return known == SourceExactness::exact;
    const bm::Glyph *glyph = glyphs[static_cast<std::size_t>(id)];
    const bm::TrueTypeData *data = glyph ? glyph->ttData() : nullptr;
    known = SourceExactness::changed; // a cycle back to this glyph counts as a change
    bool exact = data && depth <= bm::kComponentDepthLimit && hasUnchangedOutline(*glyph, *data);
    if (exact && !glyph->components.empty()) {
        const std::vector<std::uint16_t> sourceIds = sourceComponentIds(data->sourceRecord);
        exact = sourceIds.size() == glyph->components.size();
        auto component = glyph->components.begin();
        for (std::size_t k = 0; exact && k < sourceIds.size(); ++k, ++component) {
            const std::int32_t componentId = glyphIdOfName(component->name);
            const bm::Glyph *base = componentId >= 0 ? glyphs[static_cast<std::size_t>(componentId)] : nullptr;
            exact = base && base->index == sourceIds[k] && isSourceExactTree(componentId, depth + 1);
        }
    }
    known = exact ? SourceExactness::exact : SourceExactness::changed;
    return exact;
}

} // namespace ot
