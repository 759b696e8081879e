#!/usr/bin/env python3
"""Writes the expected code-to-Unicode values that the shipped codepage files are
tested against, worked out with Python's codecs. Run once; the output is committed:

    python3 tools/make_codepage_expectations.py > tests/brelmark/encoding/data/codepage_expectations.txt

Single-byte pages get the code 0x41 and the first code at or after 0x80, 0xA4, 0xC8
and 0xE9 that the codec maps to another value, leaving out the codes where the shipped
tables depart from the codecs on purpose. Double-byte pages get a fixed list of codes.
"""

SINGLE_BYTE = [("windows-%d" % n, "cp%d" % n) for n in
               (1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874)]
SINGLE_BYTE += [("mac-roman", "mac_roman"), ("koi8-r", "koi8_r"), ("iso-8859-2", "iso8859_2"),
                ("ibm-437", "cp437"), ("ebcdic-500", "cp500"), ("ebcdic-875", "cp875"),
                ("asmo-708", "iso8859_6")]
SINGLE_BYTE += [("dos-%d" % n, "cp%d" % n) for n in
                (737, 775, 850, 852, 855, 857, 860, 861, 863, 865, 866, 869)]

DEPARTURES = {
    "cp1252": {2, 3, 142, 158},
    "cp1253": {170, 210, 255},
    "cp1255": {128, 164, 202, *range(212, 224), 251, 252, 255},
    "cp1256": {138, 143, 152, 154, 159, 170, 192, 255},
    "cp1257": {161, 165},
    "mac_roman": {189},
    "cp857": {213, 231, 242},
}

DOUBLE_BYTE = [
    ("windows-932", "cp932", [0x41, 0x5C, 0xA1, 0xDF, 0x8140, 0x82A0, 0x889F, 0xEAA4]),
    ("windows-936", "cp936", [0x41, 0xA1A1, 0xB0A1, 0xD7F9, 0x8140]),
    ("windows-949", "cp949", [0x41, 0xA1A1, 0xB0A1, 0xC8FE, 0x8141]),
    ("windows-950", "cp950", [0x41, 0xA140, 0xA440, 0xF9D5, 0xF9F9]),
]


def decode(codec, code):
    data = bytes([code]) if code < 256 else bytes([code >> 8, code & 0xFF])
    try:
        text = data.decode(codec)
    except UnicodeDecodeError:
        return None
    return ord(text) if len(text) == 1 else None


def single_byte_codes(codec):
    codes = [0x41]
    for start in (0x80, 0xA4, 0xC8, 0xE9):
        for code in range(start, 256):
            value = decode(codec, code)
            if value is not None and value != code and code not in codes \
                    and code not in DEPARTURES.get(codec, ()):
                codes.append(code)
                break
    return codes


def main():
    print("% file code unicode: Python's codecs, for the shipped codepage files")
    for name, codec in SINGLE_BYTE:
        for code in single_byte_codes(codec):
            print(f"{name} 0x{code:02X} 0x{decode(codec, code):04X}")
    for name, codec, codes in DOUBLE_BYTE:
        for code in codes:
            print(f"{name} 0x{code:02X} 0x{decode(codec, code):04X}")


main()
