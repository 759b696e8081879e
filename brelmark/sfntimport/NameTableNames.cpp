#include "brelmark/font/StyleFlagBlock.h"
#include "brelmark/font/StyleNames.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/naming/Name.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfntimport/NameKeys.h"
#include "brelmark/sfntimport/Parser.h"
#include "brelmark/style/FontNaming.h"
#include "brelmark/style/NameIdKeys.h"

#include <array>
#include <cstdint>
#include <string>

namespace ot {

namespace {

constexpr std::uint16_t kNamesWindowsEnglish = 1033;
constexpr std::uint16_t kNamesFirstLanguageTag = 0x8000;

const char *const kPostScriptNameSpecs = "6.3.1.1033,6.3.0.1033,6.1.0.0,6.3.1.*,6.3.0.*,6.1.0.*,6.1.*.*";
const char *const kSmartFullNameSpecs = "4.3.1.1033,4.3.0.1033,4.1.0.0,4.3.1.*,4.3.0.*,4.1.0.*,4.1.*.*";
const char *const kSmartCffFullNameSpecs =
    "4.1.0.0,4.3.1.1033,4.3.0.1033,4.1.0.0,4.3.1.*, 4.3.0.*, 4.1.0.*, 4.1.*.*";

// The IDs whose texts go into the name dictionary, in lookup order.
constexpr std::array<std::uint16_t, 21> kNamesDictionaryIds{0,  3,  5,  7,  8,  9,  10, 11, 12, 13, 14,
                                                            16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

std::string languageTagText(const tName &name, std::uint16_t languageID)
{
    if (languageID < kNamesFirstLanguageTag)
        return {};
    const std::size_t index = languageID - kNamesFirstLanguageTag;
    return index < name.langTags.size() ? name.langTags[index].text : std::string();
}

// "<nameID>.<platform>.<encoding>.<language>": the extra names keep one text per record.
std::string extraNameKey(const NameRecord &record)
{
    return std::to_string(record.nameID) + '.' + std::to_string(record.platformID) + '.' +
           std::to_string(record.encodingID) + '.' + std::to_string(record.languageID);
}

void collectLocalizedAndExtraNames(const tName &name, bm::StyleNames &names)
{
    for (const NameRecord &record : name.records) {
        if (record.platformID == 3 && record.encodingID == 1 && record.nameID < 26 &&
            record.languageID != kNamesWindowsEnglish) {
            bm::TranslatedName entry;
            entry.code = record.languageID;
            entry.extra = languageTagText(name, record.languageID);
            entry.text = record.text;
            // The first record of a key and language stays, as a name table lists it.
            names.translated.emplace(localizedNameKey(record.nameID, record.languageID), entry);
        }
        if (record.nameID > 255)
            names.extra.emplace(extraNameKey(record), record.text);
    }
}

void setFlagsFromOs2(const tOS2 &os2, bm::StyleFlagBlock &flags)
{
    flags.italic = os2.fsSelection.italic;
    flags.bold = os2.fsSelection.bold;
}

void setFlagsFromHead(const tHead &head, bm::StyleFlagBlock &flags)
{
    flags.bold = head.macStyle.bold;
    flags.italic = head.macStyle.italic;
}

std::string appleStyleMapName(const bm::StyleFlagBlock &flags)
{
    if (flags.bold && flags.italic)
        return "Bold Italic";
    if (flags.italic)
        return "Italic";
    return flags.bold ? "Bold" : "Regular";
}

void applySmartNames(bool single, bool cff, tName &name, const tOS2 *os2, const tHead &head,
                     bm::StyleNames &names, bm::StyleFlagBlock &flags)
{
    names.ffn = name.nameByKeys(cff ? kSmartCffFullNameSpecs : kSmartFullNameSpecs);
    if (single) {
        names.tfn = names.ffn;
        names.tsn = "Regular";
        names.sgn = names.tfn;
        names.sln = "Regular";
        return;
    }
    names.tfn = name.nameByKeys("16.3.1.1033,16.3.0.1033,16.1.0.0,1.1.0.0,1.3.1.1033,1.3.0.1033,16.3.1.*,16.3.0.*,"
                                "16.1.0.*,1.1.0.*,1.3.1.*,1.3.0.*");
    names.tsn = name.nameByKeys("17.3.1.1033,17.3.0.1033,17.1.0.0,2.1.0.0,2.3.1.1033,2.3.0.1033,17.3.1.*,17.3.0.*,"
                                "17.1.0.*,2.1.0.*,2.3.1.*,2.3.0.*");
    if (os2)
        setFlagsFromOs2(*os2, flags);
    else
        setFlagsFromHead(head, flags);
    names.sgn = name.nameByKeys("1.3.1.1033,1.3.0.1033,1.1.0.0,1.3.1.*,1.3.0.*");
    names.sln = name.nameByKeys("2.3.1.1033,2.3.0.1033,2.1.0.0,2.3.1.*,2.3.0.*");
}

void applyAppleNames(tName &name, const tHead &head, bm::StyleNames &names, bm::StyleFlagBlock &flags)
{
    names.ffn = name.nameByKeys("4.1.0.0,4.1.0.*,4.1.*.*");
    names.tfn = name.nameByKeys("16.1.0.0,1.1.0.0, 16.1.0.*, 1.1.0.*");
    names.tsn = name.nameByKeys("17.1.0.0,2.1.0.0, 17.1.0.*, 2.1.0.*");
    setFlagsFromHead(head, flags);
    names.sgn = name.nameByKeys("16.1.0.0, 1.1.0.0, 16.1.0.*, 1.1.0.*");
    names.sln = appleStyleMapName(flags);
}

void applyWindowsNames(tName &name, const tOS2 *os2, bm::StyleNames &names, bm::StyleFlagBlock &flags)
{
    names.ffn = name.nameByKeys("4.1.0.0,4.3.1.1033,4.3.0.1033,4.3.1.*,4.3.0.*");
    names.tfn = name.nameByKeys("1.3.1.1033, 1.3.0.1033, 1.3.1.*, 1.3.0.*");
    names.tsn = name.nameByKeys("2.3.1.1033, 2.3.0.1033, 2.3.1.*, 2.3.0.*");
    if (os2)
        setFlagsFromOs2(*os2, flags);
    names.sgn = names.tfn;
    names.sln = names.tsn;
}

void applyPostScriptNames(bm::StyleNames &names)
{
    names.ffn = names.psn;
    const std::size_t hyphen = names.psn.find('-');
    names.tfn = names.psn.substr(0, hyphen);
    names.tsn = hyphen == std::string::npos ? std::string("Regular") : names.psn.substr(hyphen + 1);
}

void applyNamingMode(bool cff, const bm::Opt_OTImport &options, tName &name, const tHead &head, const tOS2 *os2,
                     bm::StyleNames &names, bm::StyleFlagBlock &flags)
{
    switch (options.namesGrouping) {
    case bm::namesSmart:
    case bm::namesSingle:
        applySmartNames(options.namesGrouping == bm::namesSingle, cff, name, os2, head, names, flags);
        break;
    case bm::namesApple:
        applyAppleNames(name, head, names, flags);
        break;
    case bm::namesWindows:
        applyWindowsNames(name, os2, names, flags);
        break;
    case bm::namesPostScript:
        applyPostScriptNames(names);
        break;
    default:
        break;
    }
}

void fillNameDictionary(const bm::Opt_OTImport &options, tName &name, bm::StyleNames &names)
{
    const bool apple = options.namesGrouping == bm::namesApple;
    const bool windows = options.namesGrouping == bm::namesWindows;
    for (std::uint16_t id : kNamesDictionaryIds) {
        const std::string text = name.lookupName(id, apple, !apple, !windows);
        if (!text.empty())
            names.dict[importNameKey(id)] = text;
    }
    const auto version = names.dict.find(bm::nameIdKey(5));
    if (version != names.dict.end()) {
        names.version = version->second;
        names.dict.erase(version);
    }
}

void fallBackFamilyName(bm::StyleNames &names)
{
    if (!names.tfn.empty())
        return;
    const std::string &candidate = names.ffn.empty() ? names.psn : names.ffn;
    if (candidate.empty()) {
        names.tfn = "Unnamed";
        return;
    }
    names.tfn = bm::FontNaming::stripStyleWords(candidate);
    if (names.tfn.size() > 1 && names.tfn.back() == '-')
        names.tfn.pop_back();
}

} // namespace

std::string trimNameField(const std::string &field, const std::string &defaultText)
{
    std::size_t start = 0;
    while (start < field.size() && static_cast<unsigned char>(field[start]) < 33)
        ++start;
    return start == field.size() ? defaultText : field.substr(start);
}

bool Parser::readNames(bool cff, const bm::Opt_OTImport &options, const tHead &head, tName *name, const tOS2 *os2,
                       bm::StyleNames &names, bm::StyleFlagBlock &flags)
{
    if (!name)
        return false;
    collectLocalizedAndExtraNames(*name, names);
    names.psn = name->nameByKeys(kPostScriptNameSpecs);
    applyNamingMode(cff, options, *name, head, os2, names, flags);
    for (std::string *field : {&names.tfn, &names.tsn, &names.sgn, &names.sln, &names.ffn})
        *field = trimNameField(*field, std::string());
    if (options.readMacSpecificNaming)
        names.mrn = name->nameByKey("18.1.0.0");
    if (names.mrn.empty())
        names.mrn = names.ffn;
    names.msn = names.sgn;
    names.mrn = trimNameField(names.mrn, std::string());
    names.msn = trimNameField(names.msn, std::string());
    fillNameDictionary(options, *name, names);
    fallBackFamilyName(names);
    return true;
}

} // namespace ot
