#pragma once

#include <QByteArray>
#include <QPointF>

namespace svg_view_box {

// Takes the "viewBox" attribute off the document's root element. True when the root
// element had one; origin is its minimum x and y when it holds four numbers, else (0, 0).
bool takeRootViewBox(QByteArray &document, QPointF &origin);

} // namespace svg_view_box
