#include "brelmark/charsets/CodepageMap.h"

namespace bm {

const std::array<CodepageRangeName, 34> codepageRangeNames = {{
    {0, "1252 Latin 1"},
    {1, "1250 Latin 2: Eastern Europe"},
    {2, "1251 Cyrillic"},
    {3, "1253 Greek"},
    {4, "1254 Turkish"},
    {5, "1255 Hebrew"},
    {6, "1256 Arabic"},
    {7, "1257 Windows Baltic"},
    {8, "1258 Windows Vietnamese"},
    {16, "874 Thai"},
    {17, "932 JIS/Japan"},
    {18, "936 Simplified Chinese"},
    {19, "949 Korean Wansung"},
    {20, "950 Traditional Chinese"},
    {21, "1361 Korean Johab"},
    {29, " Macintosh Character Set (US Roman)"},
    {30, " OEM Character Set"},
    {31, " Symbol Character Set"},
    {48, "869 IBM Greek"},
    {49, "866 MS-DOS Russian"},
    {50, "865 MS-DOS Nordic"},
    {51, "864 Arabic"},
    {52, "863 MS-DOS Canadian French"},
    {53, "862 Hebrew"},
    {54, "861 MS-DOS Icelandic"},
    {55, "860 MS-DOS Portuguese"},
    {56, "857 IBM Turkish"},
    {57, "855 IBM Cyrillic; primarily Russian"},
    {58, "852 Latin 2"},
    {59, "775 MS-DOS Baltic"},
    {60, "737 Greek; former 437 G"},
    {61, "708 Arabic; ASMO 708"},
    {62, "850 WE/Latin 1"},
    {63, "437 US"},
}};

int CodepageMap::codeForUnicode(const CodepageMap *map, std::int32_t value)
{
    if (map)
        for (int code = 0; code < 256; ++code)
            if (map->unicode[code] == value)
                return code;
    return 0xFFFF;
}

std::int32_t CodepageMap::unicodeAt(const CodepageMap *map, int code)
{
    return map ? map->unicode[code] : -1;
}

const CodepageMap *codepageMap(int index)
{
    return index >= 0 && index < codepageMapCount ? &codepageMaps[index] : nullptr;
}

const char *codepageRangeName(int bit)
{
    for (const CodepageRangeName &entry : codepageRangeNames)
        if (entry.bit == bit)
            return entry.text;
    return nullptr;
}

const char *codepageMapName(int index)
{
    const CodepageMap *map = codepageMap(index);
    return map ? codepageRangeName(map->rangeBit) : nullptr;
}

} // namespace bm
