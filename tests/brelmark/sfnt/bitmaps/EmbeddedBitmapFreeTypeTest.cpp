#include "../BitmapTableFixture.h"

#include "brelmark/font/StyleMetrics.h"
#include "brelmark/sfnt/tables/bitmaps/Ebdt.h"
#include "brelmark/sfnt/tables/bitmaps/Eblc.h"
#include "brelmark/sfnt/tables/bitmaps/Sbix.h"

#include "../SfntFileBytes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <map>

namespace {

using bitmaptest::BitmapFont;
using bitmaptest::Bytes;


std::string textOf(const Bytes &bytes) { return std::string(bytes.begin(), bytes.end()); }

// An opaque picture: FreeType hands out premultiplied pixels, equal to ours only at full alpha.
bm::Bitmap opaquePicture(std::uint32_t w, std::uint32_t h)
{
    bm::Bitmap picture = bitmaptest::rgbaPicture(w, h);
    for (std::size_t i = 3; i < picture.size; i += 4)
        picture.data[i] = 255;
    return picture;
}

// What FreeType draws for the glyph at its first strike, as RGBA; empty when it draws nothing.
bm::Bitmap freeTypePicture(const std::string &file, FT_UInt glyph, int &ppem)
{
    bm::Bitmap picture;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return picture;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte *>(file.data()), static_cast<FT_Long>(file.size()),
                           0, &face) == 0) {
        if (face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0 &&
            FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) == 0 && face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
            ppem = face->available_sizes[0].y_ppem >> 6;
            const FT_Bitmap &b = face->glyph->bitmap;
            picture.create(b.width, b.rows, 32);
            for (unsigned y = 0; y < b.rows; ++y)
                for (unsigned x = 0; x < b.width; ++x) {
                    const unsigned char *bgra = b.buffer + y * b.pitch + x * 4;
                    std::uint8_t *rgba = picture.data + y * picture.bytesPerRow + x * 4;
                    rgba[0] = bgra[2];
                    rgba[1] = bgra[1];
                    rgba[2] = bgra[0];
                    rgba[3] = bgra[3];
                }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return picture;
}

TEST(EmbeddedBitmapFreeType, SbixGlyphReadsAlike)
{
    const bm::Bitmap picture = opaquePicture(4, 3);
    BitmapFont font(2);
    font.addPicture(1, "Body", picture, bm::Matrix(20, 0, 0, -20, 0, 0)); // 1000 / 20 = 50 ppem
    auto &sbix = dynamic_cast<ot::tSbix &>(*font.file.createAndAddTable(bitmaptest::tagOf("sbix")));
    sbix.prepare();
    int ppem = 0;
    const bm::Bitmap drawn = freeTypePicture(sfnttest::emptyGlyphFont({{"sbix", textOf(bitmaptest::written(sbix))}}, 2), 1, ppem);
    EXPECT_EQ(ppem, 50);
    EXPECT_TRUE(bitmaptest::samePixels(drawn, picture));
}

TEST(EmbeddedBitmapFreeType, CbdtGlyphReadsAlike)
{
    const bm::Bitmap picture = opaquePicture(3, 5);
    BitmapFont font(2);
    font.addPicture(1, "ppm.20", picture, bm::Matrix());
    auto &data = dynamic_cast<ot::tEbdt &>(*font.file.createAndAddTable(bitmaptest::tagOf("CBDT")));
    auto &locations = dynamic_cast<ot::tEblc &>(*font.file.createAndAddTable(bitmaptest::tagOf("CBLC")));
    bm::Metrics metrics;
    metrics.upm = 1000;
    data.buildStrikes(metrics);
    locations.prepare();
    data.prepare();
    const std::string file = sfnttest::emptyGlyphFont(
        {{"CBLC", textOf(bitmaptest::written(locations))}, {"CBDT", textOf(bitmaptest::written(data))}}, 2);
    int ppem = 0;
    const bm::Bitmap drawn = freeTypePicture(file, 1, ppem);
    EXPECT_EQ(ppem, 20);
    EXPECT_TRUE(bitmaptest::samePixels(drawn, picture));
}

} // namespace
