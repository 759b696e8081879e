#include "brelmark/font/StyleFontNaming.h"

#include "brelmark/font/Style.h"

namespace bm {

FontNaming namingOfStyle(const Style &style)
{
    FontNaming naming;
    naming.family = style.names.tfn.empty() ? style.names.sgn : style.names.tfn;
    naming.weightWord = style.names.weight;
    naming.widthWord = style.names.width;
    naming.slopeWord = style.names.slope;
    naming.otherWords = style.names.other;
    naming.flags = (style.flags.italic ? 1 : 0) | (style.flags.bold ? 2 : 0);
    naming.weight = style.metrics.weight;
    naming.width = style.metrics.width;
    naming.monospaced = style.flags.monospaced;
    naming.normalise();
    naming.style = style.names.tsn.empty() ? naming.styleName(63) : style.names.tsn;
    return naming;
}

} // namespace bm
