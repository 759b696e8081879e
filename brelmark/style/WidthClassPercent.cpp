#include "brelmark/style/StyleWords.h"

#include <algorithm>
#include <array>

namespace bm {

double widthClassFromPercent(double percent)
{
    // The percentages of width classes 1 to 9.
    static constexpr std::array<double, 9> kPercents{50, 62.5, 75, 87.5, 100, 112.5, 125, 150, 200};
    std::size_t c = 1;
    while (c < 8 && percent > kPercents[c])
        ++c;
    const double widthClass = (percent - kPercents[c - 1]) / (kPercents[c] - kPercents[c - 1]) + static_cast<double>(c);
    return std::clamp(widthClass, 1.0, 9.0);
}

} // namespace bm
