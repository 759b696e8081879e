#include "brelmark/sfnt/tables/cff/CffSourceCharStrings.h"

#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/CharStringSource.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/options/Options.h"
#include "brelmark/parallel/WorkerPool.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/sfnt/tables/cff/CharStringFlattening.h"
#include "brelmark/sfnt/tables/cff/CharstringEncoding.h"
#include "brelmark/sfnt/tables/common/OutlineDigest.h"

#include <algorithm>
#include <cmath>

namespace ot {

namespace {

enum DigestTag : std::uint64_t {
    tagMatrix = 1,
    tagShape,
    tagContour,
    tagMove,
    tagLine,
    tagCurve,
    tagClose,
    tagEnd,
    tagHint,
    tagHintCommand,
};

// Digests what a charstring encodes of a layer, and boxes it as the own writer would.
class CharStringDigestPen : public bm::Transfer {
public:
    bool encodable = true;
    OutlineDigest digest;
    bm::CharStringBuilder::Box box;

    void matrix(const bm::Matrix &m) override
    {
        digest.add(tagMatrix);
        for (double v : {m.m11, m.m12, m.m21, m.m22, m.dx, m.dy})
            digest.addDouble(v);
    }
    void picture(const bm::Bitmap &) override { encodable = false; }
    bool beginLayer(double, double, const std::string &, bool, bool, int) override { return true; }
    bool beginShape(const std::string &, int, bool) override
    {
        digest.add(tagShape);
        return true;
    }
    bool beginContour(int open, int nodeCount) override
    {
        digest.add(tagContour);
        digest.add(static_cast<std::uint64_t>(open));
        digest.add(static_cast<std::uint64_t>(nodeCount));
        return true;
    }
    void moveTo(const bm::Point &p, int) override
    {
        point(tagMove, p);
        bm::CharStringBuilder::include(box, p);
        current_ = p;
    }
    void lineTo(const bm::Point &p, int) override
    {
        point(tagLine, p);
        bm::CharStringBuilder::include(box, p);
        current_ = p;
    }
    void offCurve(const bm::Point &, int) override { encodable = false; }
    void curveTo(const bm::Point &c1, const bm::Point &c2, const bm::Point &p, int) override
    {
        point(tagCurve, c1);
        point(tagCurve, c2);
        point(tagCurve, p);
        bm::CharStringBuilder::includeCurve(box, current_, c1, c2, p);
        current_ = p;
    }
    void closeContour() override { digest.add(tagClose); }
    void endContour(bool closedByCurve) override
    {
        digest.add(tagEnd);
        digest.add(closedByCurve ? 1 : 0);
    }
    void hint(double position, double width, bool horizontal) override
    {
        digest.add(tagHint);
        digest.addDouble(position);
        digest.addDouble(width);
        digest.add(horizontal ? 1 : 0);
    }

private:
    // Charstrings written back keep their own numbers; the export would round fractions.
    void point(DigestTag tag, const bm::Point &p)
    {
        if (p.x != std::floor(p.x) || p.y != std::floor(p.y))
            encodable = false;
        digest.add(tag);
        digest.addDouble(p.x);
        digest.addDouble(p.y);
    }

    bm::Point current_;
};

const bm::Layer *exportLayerOf(const bm::Glyph &glyph)
{
    const bm::BrelmarkData *data = glyph.bmData();
    return data ? const_cast<bm::BrelmarkData *>(data)->exportLayer(false) : nullptr;
}

const bm::CharStringSource *sourceOf(const bm::Glyph *glyph)
{
    const bm::BrelmarkData *data = glyph ? glyph->bmData() : nullptr;
    return data ? data->charStringSource.get() : nullptr;
}

// Source hints stay where the font is written hinted and no autohinter redraws them; no
// transform may move the outlines.
bool writesSourceCharStrings(const tCff &cff)
{
    const bm::Options *options = cff.owner ? cff.owner->options : nullptr;
    const CffTableData &d = *cff.data;
    return options && options->writerOptions.Hinting && !d.autohinter && d.transform == kCffIdentity;
}

} // namespace

std::optional<std::vector<std::uint8_t>> unchangedCharStringOf(const bm::Glyph &glyph,
                                                               const CharStringOutline &outline,
                                                               double defaultWidthX, double nominalWidthX,
                                                               bm::CharStringBuilder::Box &box)
{
    const bm::CharStringSource *source = sourceOf(&glyph);
    const std::optional<std::string> flat = flattenedCharString(source->charString, *source->font);
    if (!flat)
        return std::nullopt;
    std::vector<std::uint8_t> out;
    const double width = bm::roundHalfAway(std::max(0.0, glyph.advanceWidth()));
    if (width != defaultWidthX)
        appendCharStringNumber(out, width - nominalWidthX);
    out.insert(out.end(), flat->begin(), flat->end());
    bm::CharStringBuilder::unite(box, outline.box);
    return out;
}

std::optional<CharStringOutline> charStringOutlineOf(const bm::Glyph &glyph)
{
    CharStringDigestPen pen;
    pen.digest.addDouble(glyph.advanceWidth());
    if (const bm::Layer *layer = exportLayerOf(glyph)) {
        if (!layer->components.empty())
            return std::nullopt;
        layer->transferTo(pen);
        for (const bm::HintCommand &command : layer->hintsProgram) {
            pen.digest.add(tagHintCommand);
            pen.digest.add(static_cast<std::uint64_t>(command.code));
            pen.digest.add(static_cast<std::uint64_t>(command.index));
            pen.digest.add(static_cast<std::uint64_t>(command.subrIndex));
        }
    }
    if (!pen.encodable)
        return std::nullopt;
    return CharStringOutline{pen.digest.value(), pen.box};
}

void keepSourceCharString(bm::Glyph &glyph, const std::uint8_t *bytes, std::size_t size,
                          const std::shared_ptr<const bm::CffSourceFont> &font)
{
    const std::optional<CharStringOutline> outline = charStringOutlineOf(glyph);
    if (!outline)
        return;
    auto source = std::make_shared<bm::CharStringSource>();
    source->charString.assign(reinterpret_cast<const char *>(bytes), size);
    source->digest = outline->digest;
    source->font = font;
    glyph.bmDataCreate()->charStringSource = std::move(source);
}

UnchangedOutlines unchangedOutlines(const tCff &cff)
{
    UnchangedOutlines outlines(cff.glyphs.size());
    if (!writesSourceCharStrings(cff))
        return outlines;
    bm::forEachRange(outlines.size(), 32, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const bm::CharStringSource *source = sourceOf(cff.glyphs[i]);
            if (!source)
                continue;
            std::optional<CharStringOutline> outline = charStringOutlineOf(*cff.glyphs[i]);
            if (outline && outline->digest == source->digest)
                outlines[i] = std::move(outline);
        }
    });
    return outlines;
}

std::optional<UnchangedCharStrings> unchangedSourceCharStrings(const tCff &cff, const UnchangedOutlines &outlines)
{
    if (outlines.empty())
        return std::nullopt;
    const bm::CharStringSource *first = sourceOf(cff.glyphs.front());
    UnchangedCharStrings result;
    result.charStrings.reserve(outlines.size());
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const bm::CharStringSource *source = sourceOf(cff.glyphs[i]);
        if (!outlines[i] || source->font != first->font)
            return std::nullopt;
        result.charStrings.push_back(source->charString);
        bm::CharStringBuilder::unite(result.box, outlines[i]->box);
    }
    result.font = first->font;
    return result;
}

} // namespace ot
