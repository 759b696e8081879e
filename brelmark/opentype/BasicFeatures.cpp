#include "brelmark/opentype/BasicFeatures.h"

#include "brelmark/names/NameAtoms.h"
#include "brelmark/opentype/LayoutFea.h"

#include <initializer_list>
#include <vector>

namespace bm {

namespace {

const char *const kBasicCapitals[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "AE", "Lslash", "Oslash", "OE", "Eth", "Thorn", "Aacute", "Acircumflex",
    "Adieresis", "Agrave", "Aring", "Atilde", "Ccedilla", "Eacute", "Ecircumflex", "Edieresis", "Egrave",
    "Iacute", "Icircumflex", "Idieresis", "Igrave", "Ntilde", "Oacute", "Ocircumflex", "Odieresis",
    "Ograve", "Otilde", "Scaron", "Uacute", "Ucircumflex", "Udieresis", "Ugrave", "Yacute", "Ydieresis",
    "Zcaron", "Abreve", "Amacron", "Aogonek", "Cacute", "Ccaron", "Dcaron", "Dcroat", "Ecaron",
    "Edotaccent", "Emacron", "Eogonek", "Gbreve", "Gcommaaccent", "Imacron", "Iogonek", "Kcommaaccent",
    "Lacute", "Lcaron", "Lcommaaccent", "Nacute", "Ncaron", "Ncommaaccent", "Ohungarumlaut", "Omacron",
    "Racute", "Rcaron", "Rcommaaccent", "Sacute", "Scedilla", "Scommaaccent", "Tcaron", "Tcommaaccent",
    "Uhungarumlaut", "Umacron", "Uogonek", "Uring", "Zacute", "Zdotaccent", "uniF6AE", "uniF6AF",
    "uniF6B0", "uniF6B1", "uniF6B2", "uniF6B3", "uniF6B6", "uniF6B7", "uniF6B8", "uniF6B9", "uniF6BA",
    "uniF6BB", "uniF6BC", "uniF6BD", "uniF633", "uni021A"};
const char *const kBasicSlashes[] = {"slash", "fraction", "uni2215"};
const char *const kBasicFractionGlyphs[] = {"perthousand", "percent", "onequarter", "onehalf",
                                            "threequarters", "onethird", "twothirds", "oneeighth",
                                            "threeeighths", "fiveeighths", "seveneighths"};
const char *const kBasicFigures[] = {"one", "two", "three", "four", "five",
                                     "six", "seven", "eight", "nine", "zero"};

struct BasicRule {
    std::initializer_list<const char *> condition;
    const char *text;
};

const BasicRule kFractionRules[] = {
    {{"zero", "perthousand"}, " sub zero' @SLASH' zero' zero' by perthousand;\n"},
    {{"zero", "percent"}, " sub zero' @SLASH' zero' by percent;\n"},
    {{"one", "four", "onequarter"}, " sub one' @SLASH' four' by onequarter;\n"},
    {{"one", "two", "onehalf"}, " sub one' @SLASH' two' by onehalf;\n"},
    {{"three", "four", "threequarters"}, " sub three' @SLASH' four' by threequarters;\n"},
    {{"one", "three", "onethird"}, " sub one' @SLASH' three' by onethird;\n"},
    {{"two", "three", "twothirds"}, " sub two' @SLASH' three' by twothirds;\n"},
    {{"one", "eight", "oneeighth"}, " sub one' @SLASH' eight' by oneeighth;\n"},
    {{"three", "eight", "threeeighths"}, " sub three' @SLASH' eight' by threeeighths;\n"},
    {{"five", "eight", "fiveeighths"}, " sub five' @SLASH' eight' by fiveeighths;\n"},
    {{"seven", "eight", "seveneighths"}, " sub seven' @SLASH' eight' by seveneighths;\n"},
};
const BasicRule kPlainLigatureRules[] = {
    {{"f", "l", "ffl"}, " sub f f l by ffl;\n"},
    {{"f", "ff"}, " sub f f by ff;\n"},
    {{"f", "l", "fl"}, " sub f l by fl;\n"},
};
const BasicRule kILigatureRules[] = {
    {{"f", "i", "ffi"}, " sub f f i by ffi;\n"},
    {{"f", "i", "fi"}, " sub f i by fi;\n"},
};
const BasicRule kOrdinalRules[] = {
    {{"ordfeminine"}, " sub @FIGURES a' by ordfeminine;\n"},
    {{"ordmasculine"}, " sub @FIGURES o' by ordmasculine;\n"},
    {{"ordfeminine", "period"}, " sub @FIGURES period a' by ordfeminine;\n"},
    {{"ordmasculine", "period"}, " sub @FIGURES period o' by ordmasculine;\n"},
};

class BasicFeatureWriter {
public:
    BasicFeatureWriter(otl::LayoutFea &holder, const GlyphNameSet &names)
        : holder_(holder), names_(names), fresh_(!holder.isParsed())
    {
    }

    std::int32_t run()
    {
        std::int32_t added = 0;
        added += capitalSpacing();
        added += fractions();
        added += ligatures();
        if (!fresh_ && holder_.hasFeature("ordn"))
            return added;
        added += ordinals();
        if (fresh_ && added > 0)
            holder_.parsedFeatures()->prefix +=
                "languagesystem DFLT dflt; # Default default\nlanguagesystem latn dflt; # Latin default\n";
        return added;
    }

private:
    bool present(const char *name) const { return names_.count(name) != 0; }
    bool allPresent(std::initializer_list<const char *> list) const
    {
        for (const char *name : list)
            if (!present(name))
                return false;
        return true;
    }
    bool open(const char *tag) const { return fresh_ || !holder_.hasFeature(tag); }

    template <std::size_t N>
    std::vector<std::int32_t> presentAtoms(const char *const (&list)[N]) const
    {
        std::vector<std::int32_t> atoms;
        for (const char *name : list)
            if (present(name))
                atoms.push_back(NameAtoms::instance().atomFor(name));
        return atoms;
    }
    template <std::size_t N>
    std::string rules(const BasicRule (&list)[N]) const
    {
        std::string text;
        for (const BasicRule &rule : list)
            if (allPresent(rule.condition))
                text += rule.text;
        return text;
    }

    std::int32_t capitalSpacing()
    {
        if (!open("cpsp"))
            return 0;
        const std::vector<std::int32_t> capitals = presentAtoms(kBasicCapitals);
        if (capitals.empty())
            return 0;
        holder_.defineClass("@UPPERCASE", capitals, 0);
        holder_.addFeatureCode("cpsp", "feature cpsp {\n pos @UPPERCASE <7 0 14 0>;\n} cpsp;\n\n");
        return 1;
    }

    std::int32_t fractions()
    {
        if (!open("frac"))
            return 0;
        const std::vector<std::int32_t> slashes = presentAtoms(kBasicSlashes);
        if (slashes.empty())
            return 0;
        holder_.defineClass("@SLASH", slashes, 0);
        if (presentAtoms(kBasicFractionGlyphs).empty())
            return 0;
        const std::string body = rules(kFractionRules);
        if (body.empty())
            return 0;
        holder_.addFeatureCode("frac", "feature frac {\n" + body + "} frac;\n\n");
        return 1;
    }

    std::int32_t ligatures()
    {
        if (!open("liga"))
            return 0;
        const std::string plain = rules(kPlainLigatureRules);
        const bool withI = allPresent({"f", "i"}) && (present("fi") || present("ffi"));
        const std::string iRules = withI ? rules(kILigatureRules) : std::string();
        std::string text;
        if (!iRules.empty() && !plain.empty())
            text = "feature liga {\n" + iRules + " lookup NOFI {\n" + plain
                   + " } NOFI;\n language TRK exclude_dflt;\n lookup NOFI;\n} liga;\n\n";
        else if (!iRules.empty())
            text = "feature liga {\n" + iRules + " language TRK exclude_dflt;\n} liga;\n\n";
        else if (!plain.empty())
            text = "feature liga {\n" + plain + "} liga;\n\n";
        if (text.empty())
            return 0;
        holder_.addFeatureCode("liga", text);
        return 1;
    }

    std::int32_t ordinals()
    {
        if (!present("ordfeminine") && !present("ordmasculine"))
            return 0;
        const std::vector<std::int32_t> figures = presentAtoms(kBasicFigures);
        if (figures.empty())
            return 0;
        holder_.defineClass("@FIGURES", figures, 0);
        const std::string body = rules(kOrdinalRules);
        if (body.empty())
            return 0;
        holder_.addFeatureCode("ordn", "feature ordn {\n" + body + "} ordn;\n\n");
        return 1;
    }

    otl::LayoutFea &holder_;
    const GlyphNameSet &names_;
    const bool fresh_;
};

} // namespace

std::int32_t generateBasicFeatures(otl::LayoutFea &holder, const GlyphNameSet &names)
{
    return BasicFeatureWriter(holder, names).run();
}

std::int32_t appendBasicFeatures(otl::LayoutFea &holder, const GlyphNameSet &names)
{
    holder.clear(false);
    return generateBasicFeatures(holder, names);
}

} // namespace bm
