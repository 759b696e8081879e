#pragma once

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/records/Layer.h"

#include "FreeTypeOutlines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace writertest {

// The outlines FreeType reads from font bytes, one text per glyph: "x,y x,y | ..." in
// font units, a bar after each contour.
inline std::vector<std::string> outlineTexts(const std::string &fontBytes)
{
    const std::string path = testing::TempDir() + "outline-texts-" + std::to_string(getpid());
    std::ofstream(path, std::ios::binary) << fontBytes;
    const std::vector<bmtest::OutlineGlyph> glyphs = bmtest::loadOutlines(path);
    std::remove(path.c_str());
    std::vector<std::string> texts;
    for (const bmtest::OutlineGlyph &glyph : glyphs) {
        std::string text;
        for (const bm::Contour &contour : glyph.contours) {
            for (const bm::Node &node : contour.nodes)
                text += std::to_string(long(node.point.x)) + "," + std::to_string(long(node.point.y)) + " ";
            text += "| ";
        }
        texts.push_back(text);
    }
    return texts;
}

// An outline text with every point moved dx units right.
inline std::string movedRight(const std::string &outline, long dx)
{
    std::string moved;
    for (std::size_t at = 0; at < outline.size();) {
        const std::size_t end = outline.find(' ', at);
        const std::string point = outline.substr(at, end - at);
        at = end + 1;
        const std::size_t comma = point.find(',');
        moved += point == "|" ? "| " : std::to_string(std::stol(point.substr(0, comma)) + dx) + point.substr(comma) + " ";
    }
    return moved;
}

// Moves every node of the glyph's active layer dx units right, through the change path
// edits take.
inline void moveGlyphRight(bm::Glyph &glyph, double dx)
{
    for (bm::Shape &shape : glyph.activeLayer()->shapes)
        for (bm::Contour &contour : shape.contours)
            for (bm::Node &node : contour.nodes)
                node.point.x += dx;
    glyph.modified(bm::dtBrelmark);
}

} // namespace writertest
