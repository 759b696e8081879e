#include "brelmark/records/Shape.h"

namespace bm {

void Shape::setPlacedContours(ContourList placed)
{
    if (!matrix.standard()) {
        if (matrix.invertible()) {
            const Matrix back = matrix.inverted();
            for (Contour &contour : placed)
                contour.transform(back);
        } else {
            matrix = Matrix();
        }
    }
    contours = std::move(placed);
}

} // namespace bm
