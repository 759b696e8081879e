#include "brelmark/glyphs/Rendered.h"
#include "brelmark/records/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <ostream>
#include <sstream>

namespace bm {

namespace {

constexpr std::uint32_t kBitmapSketchLimit = 20;
constexpr int kBitmapSketchOpaqueAlpha = 128;

} // namespace

void Bitmap::writeText(std::ostream &out) const
{
    out << "Picture: " << std::to_string(width) << " x " << std::to_string(height)
        << ", BPP = " << std::to_string(bitsPerPixel) << std::endl;
    const std::uint32_t rows = std::min(height, kBitmapSketchLimit);
    const std::uint32_t columns = std::min(width, kBitmapSketchLimit);
    for (std::uint32_t y = 0; y < rows; ++y) {
        std::string row;
        for (std::uint32_t x = 0; x < columns; ++x)
            row += std::lround(pixel(x, y).a * 255) >= kBitmapSketchOpaqueAlpha ? "[]" : "  ";
        out << row << std::endl;
    }
}

void Rendered::writeText(std::ostream &out) const
{
    // Default stream formatting, but the same in every locale.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "Rendered: " << rendered << "\nMetrics: " << metrics << "\nPosition: " << position.x << ", "
         << position.y << '\n';
    out << text.str() << std::flush;
    bitmap.writeText(out);
}

} // namespace bm
