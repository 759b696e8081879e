#!/usr/bin/env python3
"""Writes the built-in 8-bit character tables of brelmark/charsets/.

Run once at development time; the outputs are committed:
    python3 tools/gen_charsets.py /usr/share/aglfn/aglfn.txt brelmark/charsets

Code page maps come from Python's codecs; glyph names of codes come from the
codecs' Unicode values named through the Adobe Glyph List For New Fonts, with
the fixed names and exceptions each table needs written out below.
"""

import codecs
import sys
from pathlib import Path

UNDEFINED = None


def read_aglfn(path):
    names = {}
    for line in Path(path).read_text(encoding="ascii").splitlines():
        if not line or line.startswith("#"):
            continue
        hexcode, name, _ = line.split(";", 2)
        names[int(hexcode, 16)] = name
    return names


def decode(codec, code):
    try:
        return ord(bytes([code]).decode(codec))
    except UnicodeDecodeError:
        return UNDEFINED


# Adobe StandardEncoding (PostScript Language Reference, Appendix E).
STANDARD_ENCODING = {
    39: "quoteright", 96: "quoteleft",
    161: "exclamdown", 162: "cent", 163: "sterling", 164: "fraction", 165: "yen",
    166: "florin", 167: "section", 168: "currency", 169: "quotesingle",
    170: "quotedblleft", 171: "guillemotleft", 172: "guilsinglleft",
    173: "guilsinglright", 174: "fi", 175: "fl", 177: "endash", 178: "dagger",
    179: "daggerdbl", 180: "periodcentered", 182: "paragraph", 183: "bullet",
    184: "quotesinglbase", 185: "quotedblbase", 186: "quotedblright",
    187: "guillemotright", 188: "ellipsis", 189: "perthousand",
    191: "questiondown", 193: "grave", 194: "acute", 195: "circumflex",
    196: "tilde", 197: "macron", 198: "breve", 199: "dotaccent", 200: "dieresis",
    202: "ring", 203: "cedilla", 205: "hungarumlaut", 206: "ogonek",
    207: "caron", 208: "emdash", 225: "AE", 227: "ordfeminine", 232: "Lslash",
    233: "Oslash", 234: "OE", 235: "ordmasculine", 241: "ae", 245: "dotlessi",
    248: "lslash", 249: "oslash", 250: "oe", 251: "germandbls",
}

WINDOWS_ANSI_FIXED = {
    1: "NULL", 2: "uni0002", 9: "uni0009", 10: "uni000A", 13: "CR",
    160: "uni00A0", 173: "uni00AD",
}

WINDOWS_METRICS_CHANGES = {
    10: "hungarumlaut", 13: "dotlessi", 45: "minus", 173: "hyphen",
    5: "breve", 6: "dotaccent", 8: "ring", 11: "ogonek", 12: "caron",
    25: "fraction", 26: "fi", 27: "fl", 28: "Lslash", 29: "lslash",
    30: "Zcaron", 31: "zcaron",
}
WINDOWS_METRICS_DROPPED = (1, 2, 9, 128, 142, 158, 160)

MAC_LOW = {
    1: "Eth", 2: "eth", 3: "Lslash", 4: "lslash", 5: "Scaron", 6: "scaron",
    7: "Yacute", 8: "yacute", 9: "HT", 10: "LF", 11: "Thorn", 12: "thorn",
    13: "CR", 14: "Zcaron", 15: "zcaron", 16: "DLE", 17: "DC1", 18: "DC2",
    19: "DC3", 20: "DC4", 21: "onehalf", 22: "onequarter", 23: "onesuperior",
    24: "threequarters", 25: "threesuperior", 26: "twosuperior",
    27: "brokenbar", 28: "minus", 29: "multiply", 30: "RS", 31: "US",
    127: "DEL",
}
MAC_HIGH_FIXED = {202: "uni00A0"}

# Names of Latin-1 and Macintosh characters that the glyph list for new fonts
# leaves out, as the full Adobe Glyph List spells them.
NAMES_BEYOND_AGLFN = {
    0x00B2: "twosuperior", 0x00B3: "threesuperior", 0x00B9: "onesuperior",
    0xFB01: "fi", 0xFB02: "fl", 0xF8FF: "apple",
}

# Control characters that the Windows and Macintosh tables name.
CONTROL_NAMES = {
    "NULL": 0x00, "HT": 0x09, "LF": 0x0A, "CR": 0x0D, "DLE": 0x10, "DC1": 0x11,
    "DC2": 0x12, "DC3": 0x13, "DC4": 0x14, "RS": 0x1E, "US": 0x1F, "DEL": 0x7F,
}


def read_names(aglfn_path):
    names = read_aglfn(aglfn_path)
    names.update(NAMES_BEYOND_AGLFN)
    return names


def ascii_names(aglfn):
    return {c: aglfn[c] for c in range(32, 127)}


def windows_ansi(aglfn):
    table = ascii_names(aglfn)
    for code in range(128, 256):
        value = decode("cp1252", code)
        if value is not UNDEFINED:
            table[code] = WINDOWS_ANSI_FIXED.get(code) or aglfn[value]
    table.update(WINDOWS_ANSI_FIXED)
    return table


def windows_metrics(ansi):
    table = dict(ansi)
    for code in WINDOWS_METRICS_DROPPED:
        del table[code]
    table.update(WINDOWS_METRICS_CHANGES)
    return table


def mac_standard(aglfn):
    mac_roman = codepage_values("mac_roman", MAC_ROMAN_DEVIATIONS)
    table = ascii_names(aglfn)
    table.update(MAC_LOW)
    for code in range(128, 256):
        table[code] = MAC_HIGH_FIXED.get(code) or aglfn[mac_roman[code]]
    return table


def standard_encoding(aglfn):
    table = ascii_names(aglfn)
    table.update(STANDARD_ENCODING)
    return table


GLYPH_NAME_TABLES = [
    # (C++ name, expected number of pairs)
    ("StandardEncodingTable", 149),
    ("WindowsAnsiTable", 223),
    ("WindowsMetricsTable", 228),
    ("MacStandardTable", 255),
]


def glyph_name_tables(aglfn):
    ansi = windows_ansi(aglfn)
    return {
        "StandardEncodingTable": standard_encoding(aglfn),
        "WindowsAnsiTable": ansi,
        "WindowsMetricsTable": windows_metrics(ansi),
        "MacStandardTable": mac_standard(aglfn),
    }


# (range bit, codec or None for the symbol map, {code: value} deviations)
MAC_ROMAN_DEVIATIONS = {189: 0x2126}


def own(*codes):
    return {c: c for c in codes}


CODEPAGE_MAPS = [
    (0, "cp1252", {2: -1, 3: -1, **own(142, 158)}),
    (1, "cp1250", {}),
    (2, "cp1251", {}),
    (3, "cp1253", {170: 0xF8F9, 210: 0xF8FA, 255: 0xF8FB}),
    (4, "cp1254", {}),
    (5, "cp1255", {**own(128, 164), 202: 0x05BA,
                   **{212 + i: 0xF888 + i for i in range(12)},
                   251: 0xF894, 252: 0xF895, 255: 0xF896}),
    (6, "cp1256", {**own(138, 143, 152, 154, 159),
                   170: 0xF897, 192: 0xF898, 255: 0xF899}),
    (7, "cp1257", {161: 0xF8FC, 165: 0xF8FD}),
    (8, "cp1258", {}),
    (29, "mac_roman", MAC_ROMAN_DEVIATIONS),
    (0xFFFF, "koi8_r", {}),
    (0xFFFF, "iso8859_2", {}),
    (63, "cp437", {}),
    (0xFFFF, "cp500", {}),
    (60, "cp737", {}),
    (59, "cp775", {}),
    (62, "cp850", {}),
    (58, "cp852", {}),
    (57, "cp855", {}),
    (56, "cp857", {213: 0xF8BB, 231: 0xF8BC, 242: 0xF8BD}),
    (55, "cp860", {}),
    (54, "cp861", {}),
    (52, "cp863", {}),
    (50, "cp865", {}),
    (49, "cp866", {}),
    (48, "cp869", {}),
    (0xFFFF, "cp875", {}),
    (0xFFFF, None, {c: 0xF000 + c for c in range(256)}),
]


def codepage_values(codec, deviations):
    values = []
    for code in range(256):
        value = decode(codec, code) if codec else code
        values.append(code if value is UNDEFINED else value)
    for code, value in deviations.items():
        values[code] = value
    return values


HEADER = "// Generated by tools/gen_charsets.py from Python's codecs and the Adobe Glyph List\n" \
         "// For New Fonts; do not edit.\n"


def byte_key(name):
    return name.encode("ascii")


def write_glyph_name_tables(tables, out):
    lines = [HEADER, '#include "brelmark/charsets/GlyphNameEncoding.h"', "", "namespace bm {", ""]
    lines.append("namespace {")
    lines.append("")
    for cxx_name, expected in GLYPH_NAME_TABLES:
        table = tables[cxx_name]
        if len(table) != expected:
            sys.exit(f"{cxx_name}: {len(table)} pairs, expected {expected}")
        if len(set(table.values())) != len(table):
            sys.exit(f"{cxx_name}: a name occurs twice")
        lines.append(f"constexpr GlyphNamePair pairsOf{cxx_name}[] = {{")
        for name, code in sorted(((n, c) for c, n in table.items()), key=lambda p: byte_key(p[0])):
            lines.append(f'    {{"{name}", {code}}},')
        lines.append("};")
        lines.append("")
    lines.append("} // namespace")
    lines.append("")
    for cxx_name, _ in GLYPH_NAME_TABLES:
        lines.append(f"constexpr GlyphNameEncoding {cxx_name}(pairsOf{cxx_name});")
    lines += ["", "} // namespace bm", ""]
    (out / "GlyphNameTables.cpp").write_text("\n".join(lines), encoding="ascii")


def format_value(value):
    return "-1" if value < 0 else f"0x{value:04X}"


def write_codepage_maps(out):
    lines = [HEADER, '#include "brelmark/charsets/CodepageMap.h"', "", "namespace bm {", ""]
    lines.append("const CodepageMap codepageMaps[codepageMapCount] = {")
    for index, (bit, codec, deviations) in enumerate(CODEPAGE_MAPS):
        values = codepage_values(codec, deviations)
        lines.append(f"    // {index}: {codec or 'symbol'}")
        lines.append(f"    {{0x{bit:X}, {{")
        for row in range(0, 256, 8):
            cells = ", ".join(format_value(v) for v in values[row:row + 8])
            lines.append(f"        {cells},")
        lines.append("    }},")
    lines += ["};", "", "} // namespace bm", ""]
    (out / "CodepageMapData.cpp").write_text("\n".join(lines), encoding="ascii")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: gen_charsets.py AGLFN_TXT OUTPUT_FOLDER")
    aglfn = read_names(sys.argv[1])
    out = Path(sys.argv[2])
    write_glyph_name_tables(glyph_name_tables(aglfn), out)
    write_codepage_maps(out)


if __name__ == "__main__":
    main()
