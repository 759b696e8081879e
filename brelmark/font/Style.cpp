#include "brelmark/font/Style.h"

#include "brelmark/font/StyleFontNaming.h"
#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/style/FontNaming.h"
#include "brelmark/style/StyleWords.h"

#include <stdexcept>

namespace bm {

namespace {

// A class truncated to an integer and taken unsigned, as the word tables compare it.
std::uint32_t truncatedClass(double value)
{
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return 0;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
}

void fillWhenEmpty(std::string &text, const std::string &value)
{
    if (text.empty())
        text = value;
}

} // namespace

Style::~Style() = default;

bool Style::intValue(const std::string &key, std::int32_t &value) const
{
    const auto found = values.find(key);
    if (found == values.end())
        return false;
    value = found->second;
    return true;
}

std::string Style::fullName() const
{
    if (!names.ffn.empty())
        return names.ffn;
    if (names.tfn.empty() || names.tsn.empty() || names.tsn == "Regular")
        return names.tfn;
    return names.tfn + " " + names.tsn;
}

void Style::completeNames()
{
    FontNaming naming = namingOfStyle(*this);
    fillWhenEmpty(names.sgn, naming.familyName(31, false).substr(0, 31));
    fillWhenEmpty(names.slope, metrics.italicAngle != 0 ? "Italic" : "Plain");
    fillWhenEmpty(names.weight, weightNameFromClass(truncatedClass(metrics.weight)));
    fillWhenEmpty(names.width, widthNameFromClass(truncatedClass(metrics.width), false));
    fillWhenEmpty(names.tsn, naming.styleName(31).substr(0, 31));
    fillWhenEmpty(names.ffn, naming.fullName(31));
    try {
        fillWhenEmpty(names.psn, naming.postscriptName(29));
    } catch (const std::range_error &) {
        // Names that are not UTF-8 give no PostScript name; psn stays empty.
    }
    fillWhenEmpty(names.version, "1.0");
}

void Style::clearVariations()
{
    axes = Axes();
    masterNames.clear();
    masterValues.clear();
    masterFlags.clear();
}

bool Style::transferTo(Transfer &pen, int a, int b) const
{
    if (!pen.beginStyle(name, a, b))
        return false;
    if (!pen.style(*this)) {
        names.transferTo(pen);
        metrics.transferTo(pen);
        flags.transferTo(pen);
        coding.transferEncoding(pen);
        if (!valueList.empty())
            pen.styleValues(valueList);
    }
    pen.endStyle();
    return true;
}

} // namespace bm
