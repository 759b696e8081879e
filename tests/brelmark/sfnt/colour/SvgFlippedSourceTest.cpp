#include "../BitmapTableFixture.h"

#include "brelmark/sfnt/tables/colour/Svg.h"
#include "brelmark/sfnt/tables/colour/SvgSource.h"

#include <gtest/gtest.h>

namespace {

using bitmaptest::BitmapFont;

void giveSource(BitmapFont &font, std::size_t glyph, const std::string &source)
{
    // Placed by the plain flip: without a rewrite the source would be kept byte for byte.
    bm::Shape &shape = font.addPicture(glyph, "Body", bm::Bitmap(), bm::Matrix(1, 0, 0, -1, 0, 0));
    shape.svgData.assign(source.begin(), source.end());
}

TEST(SvgTable, SourcesWrittenFromShapesAreWrittenAfresh)
{
    const std::string triangle = "<g transform=\"scale(1,-1)\"><path d=\"M 0 0 L 10 0 L 0 10 Z\" fill=\"#ff0000\"/></g>\n";
    BitmapFont font(5);
    // The flip group marks a document this program wrote; the comment does not survive.
    giveSource(font, 1, "<svg id=\"old\">" + triangle + "<!-- edited elsewhere --></svg>");
    // A document written afresh is written the same way again.
    giveSource(font, 2, ot::svgDocumentHeader(2) + triangle + "</svg>");
    // The marker without a picture that parses: the source stays.
    const std::string broken = "<svg><g transform=\"scale(1,-1)\"><path></svg>";
    giveSource(font, 3, broken);
    // The marker as the very first text does not count.
    const std::string leading = " transform=\"scale(1,-1)\"><svg/>";
    giveSource(font, 4, leading);
    auto &svg = dynamic_cast<ot::tSvg &>(*font.file.createAndAddTable(bitmaptest::tagOf("SVG ")));
    svg.prepare();

    ASSERT_EQ(svg.documents.size(), 4u);
    EXPECT_EQ(svg.documents.at(1), ot::svgDocumentHeader(1) + triangle + "</svg>");
    EXPECT_EQ(svg.documents.at(2), ot::svgDocumentHeader(2) + triangle + "</svg>");
    EXPECT_EQ(svg.documents.at(3), broken);
    EXPECT_EQ(svg.documents.at(4), leading);
}

} // namespace
