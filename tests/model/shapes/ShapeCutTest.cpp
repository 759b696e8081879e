#include "ShapeTestSupport.h"

#include "model/geometry/CoordinateRounding.h"

namespace {

class ShapeCut : public shapetest::ShapeTest {
protected:
    const CoordinateRoundingGuard exact{false};

    // A ring: the square 0..100 and a hole 30..70 running the other way.
    static mvShape ring(const QTransform &matrix)
    {
        mvShape shape = mvShape::createInstance();
        const QVector<QPointF> outer{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        const QVector<QPointF> hole{{30, 30}, {30, 70}, {70, 70}, {70, 30}};
        shape.shapeData().addContour(mvContour(outer, NodeType::On, true));
        shape.shapeData().addContour(mvContour(hole, NodeType::On, true));
        shape.shapeImpl()->setMatrix(matrix);
        return shape;
    }

    static QList<QPair<double, double>> spans(const QList<mvContour> &pieces)
    {
        QList<QPair<double, double>> out;
        for (const mvContour &piece : pieces)
            out.append(qMakePair(piece.first().x(), piece.last().x()));
        return out;
    }

    using Spans = QList<QPair<double, double>>;
};

TEST_F(ShapeCut, LineThroughARingInAnyPlacement)
{
    for (double shift : {0.0, 1000.0}) {
        SCOPED_TRACE(shift);
        mvShape shape = ring(QTransform::fromTranslate(shift, 0));
        const mvContour knife(QLineF(shift - 50, 50, shift + 150, 50));
        QList<mvContour> inner;
        QList<mvContour> outer;
        EXPECT_TRUE(shape.shapeImpl()->cutContour(knife, QTransform(), &inner, &outer));
        EXPECT_EQ(spans(inner), (Spans{{shift, shift + 30}, {shift + 70, shift + 100}}));
        EXPECT_EQ(spans(outer), (Spans{{shift - 50, shift}, {shift + 30, shift + 70}, {shift + 100, shift + 150}}));
    }
}

TEST_F(ShapeCut, LineMissingTheShapeIsOneOuterPiece)
{
    mvShape shape = ring(QTransform());
    QList<mvContour> inner;
    QList<mvContour> outer;
    shape.shapeImpl()->cutContour(mvContour(QLineF(-50, 200, 150, 200)), QTransform(), &inner, &outer);
    EXPECT_TRUE(inner.isEmpty());
    EXPECT_EQ(spans(outer), (Spans{{-50, 150}}));
}

TEST_F(ShapeCut, PiecesAreMappedByThePlacement)
{
    mvShape shape = ring(QTransform());
    QList<mvContour> inner;
    shape.shapeImpl()->cutContour(mvContour(QLineF(-50, 50, 150, 50)), QTransform::fromTranslate(0, 7), &inner,
                                  nullptr);
    ASSERT_EQ(inner.size(), 2);
    EXPECT_EQ(inner.first().first().position(), QPointF(0, 57));
}

} // namespace
