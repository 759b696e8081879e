#include "FreeTypeOutlines.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <memory>
#include <stdexcept>

namespace bmtest {

namespace {

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

std::int32_t kindOf(char tag)
{
    switch (FT_CURVE_TAG(tag)) {
    case FT_CURVE_TAG_ON: return bm::bmLINE;
    case FT_CURVE_TAG_CONIC: return bm::bmOFFCURVE;
    default: return bm::bmCURVE;
    }
}

// A contour of FreeType points, rotated to start at an on-curve point; a contour of
// off-curve points only starts at the implied point between its last and first point.
bm::Contour contourOf(const FT_Outline &outline, int first, int last)
{
    bm::Contour contour;
    const int count = last - first + 1;
    int start = -1;
    for (int i = 0; i < count && start < 0; ++i)
        if (kindOf(outline.tags[first + i]) == bm::bmLINE)
            start = i;
    if (start < 0) {
        const FT_Vector &a = outline.points[last];
        const FT_Vector &b = outline.points[first];
        contour.nodes.emplace_back(bm::bmMOVE, bm::Point((a.x + b.x) / 2.0, (a.y + b.y) / 2.0));
        start = 0;
    }
    for (int k = 0; k < count; ++k) {
        const int i = first + (start + k) % count;
        contour.nodes.emplace_back(kindOf(outline.tags[i]),
                                   bm::Point(double(outline.points[i].x), double(outline.points[i].y)));
    }
    contour.nodes.front().kind = bm::bmMOVE;
    return contour;
}

} // namespace

std::vector<OutlineGlyph> loadOutlines(const std::string &fontPath)
{
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary))
        throw std::runtime_error("FreeType does not start");
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), fontPath.c_str(), 0, &rawFace))
        throw std::runtime_error("FreeType cannot open " + fontPath);
    std::unique_ptr<FT_FaceRec_, FaceDeleter> face(rawFace);

    std::vector<OutlineGlyph> glyphs;
    for (FT_Long g = 0; g < face->num_glyphs; ++g) {
        if (FT_Load_Glyph(face.get(), FT_UInt(g), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING))
            continue;
        const FT_Outline &outline = face->glyph->outline;
        OutlineGlyph glyph;
        glyph.index = unsigned(g);
        int first = 0;
        for (int c = 0; c < outline.n_contours; ++c) {
            glyph.contours.push_back(contourOf(outline, first, outline.contours[c]));
            first = outline.contours[c] + 1;
        }
        if (outline.n_points > 0) {
            FT_BBox box;
            FT_Outline_Get_BBox(const_cast<FT_Outline *>(&outline), &box);
            glyph.exactBox = bm::Rect(double(box.xMin), double(box.yMin), double(box.xMax), double(box.yMax));
        }
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

} // namespace bmtest
