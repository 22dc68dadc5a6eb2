#!/usr/bin/python3
"""Writes the advance widths, kerning and vertical metrics of the faces both
editions draw with (Liberation, from Debian's fonts-liberation) as a C++
table, so that the engine measures every text the way the faces draw it.

Usage: tools/face-metrics.py [FONT_DIR] > presentation/face_metrics_table.cpp
"""
import sys

from fontTools.ttLib import TTFont

FONT_DIR = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/liberation"

# The order of the Face enumeration in presentation/faces.h.
FACES = [
    ("SansRegular", "LiberationSans-Regular"),
    ("SansBold", "LiberationSans-Bold"),
    ("SansItalic", "LiberationSans-Italic"),
    ("SansBoldItalic", "LiberationSans-BoldItalic"),
    ("NarrowRegular", "LiberationSansNarrow-Regular"),
    ("NarrowBold", "LiberationSansNarrow-Bold"),
    ("NarrowItalic", "LiberationSansNarrow-Italic"),
    ("NarrowBoldItalic", "LiberationSansNarrow-BoldItalic"),
    ("SerifRegular", "LiberationSerif-Regular"),
    ("SerifBold", "LiberationSerif-Bold"),
]

# Every letter the game shows or a player is likely to type; the web
# edition's faces are cut down to the same letters.
RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x401, 0x401), (0x410, 0x44F), (0x451, 0x451),
          (0x2011, 0x2011), (0x2013, 0x2014), (0x2018, 0x201E), (0x2026, 0x2026), (0x2116, 0x2116)]
LETTERS = [c for first, last in RANGES for c in range(first, last + 1)]


def kerning(font, glyph_of):
    """The pairs of the letters above that the face kerns, from its GPOS kern feature."""
    pairs = {}
    gpos = font["GPOS"].table
    lookups = set()
    for record in gpos.FeatureList.FeatureRecord:
        if record.FeatureTag == "kern":
            lookups.update(record.Feature.LookupListIndex)
    wanted = {glyph: code for code, glyph in glyph_of.items()}
    for index in sorted(lookups):
        for sub in gpos.LookupList.Lookup[index].SubTable:
            if sub.Format == 1:
                for first, pair_set in zip(sub.Coverage.glyphs, sub.PairSet):
                    if first not in wanted:
                        continue
                    for record in pair_set.PairValueRecord:
                        value = getattr(record.Value1, "XAdvance", 0) if record.Value1 else 0
                        if record.SecondGlyph in wanted and value:
                            pairs.setdefault((wanted[first], wanted[record.SecondGlyph]), value)
            elif sub.Format == 2:
                class1 = sub.ClassDef1.classDefs
                class2 = sub.ClassDef2.classDefs
                for first in sub.Coverage.glyphs:
                    if first not in wanted:
                        continue
                    row = sub.Class1Record[class1.get(first, 0)]
                    for second, code in wanted.items():
                        record = row.Class2Record[class2.get(second, 0)]
                        value = getattr(record.Value1, "XAdvance", 0) if record.Value1 else 0
                        if value:
                            pairs.setdefault((wanted[first], code), value)
    return sorted(pairs.items())


def main():
    out = sys.stdout
    out.write("// Written by tools/face-metrics.py from Debian's fonts-liberation; do not edit.\n")
    out.write('#include "presentation/face_metrics.h"\n\nnamespace varnaga::presentation {\n\nnamespace {\n\n')
    out.write("constexpr char32_t kLetters[] = {")
    out.write(",".join(str(c) for c in LETTERS))
    out.write("};\n\n")
    for name, file in FACES:
        font = TTFont(f"{FONT_DIR}/{file}.ttf")
        cmap = font.getBestCmap()
        glyph_of = {c: cmap[c] for c in LETTERS if c in cmap}
        hmtx = font["hmtx"]
        advances = [hmtx[glyph_of[c]][0] if c in glyph_of else -1 for c in LETTERS]
        out.write(f"constexpr short k{name}Advances[] = {{{','.join(map(str, advances))}}};\n")
        glyf = font["glyf"]
        depths = [max(0, -getattr(glyf[glyph_of[c]], "yMin", 0)) if c in glyph_of else 0 for c in LETTERS]
        out.write(f"constexpr short k{name}Depths[] = {{{','.join(map(str, depths))}}};\n")
        # Where the letter's ink ends on the right: the last letter of a line
        # needs room up to the pixel its ink reaches.
        extents = [getattr(glyf[glyph_of[c]], "xMax", 0) if c in glyph_of else 0 for c in LETTERS]
        out.write(f"constexpr short k{name}Extents[] = {{{','.join(map(str, extents))}}};\n")
        pairs = kerning(font, glyph_of)
        out.write(f"constexpr KernPair k{name}Kerning[] = {{")
        out.write(",".join(f"{{{a},{b},{v}}}" for (a, b), v in pairs))
        out.write("};\n")
    out.write("\n}  // namespace\n\nconst FaceMetrics kFaceMetrics[] = {\n")
    for name, file in FACES:
        font = TTFont(f"{FONT_DIR}/{file}.ttf")
        hhea = font["hhea"]
        os2 = font["OS/2"]
        out.write(f"    {{\"{file}\", {font['head'].unitsPerEm}, {hhea.ascent}, {-hhea.descent}, {hhea.lineGap}, "
                  f"{os2.xAvgCharWidth}, kLetters, k{name}Advances, k{name}Depths, k{name}Extents, k{name}Kerning}},\n")
    out.write("};\n\n}  // namespace varnaga::presentation\n")


main()
