#include "ShapeTestSupport.h"

#include "brelmark/records/Shape.h"

namespace {

using shapetest::ShapeTest;
using shapetest::singleNode;
using shapetest::square;

bool cachesEmpty(const ShapeDataImpl &data)
{
    return data.boundingRect.isNull() && data.fullBoundingRect.isNull() && !data.pathsValid &&
           data.segments.isEmpty();
}

void fillCaches(ShapeDataImpl &data)
{
    data.boundingRect = QRectF(0, 0, 1, 1);
    data.fullBoundingRect = QRectF(0, 0, 1, 1);
    data.pathsValid = true;
    data.segments.append(CurveEx());
}

TEST_F(ShapeTest, EveryContourChangeEmptiesTheCaches)
{
    mvShapeData handle;
    ShapeDataImpl &data = *handle.shapeDataImpl();
    const mvContour contour = square(0, 0, 10);
    const std::vector<std::pair<const char *, std::function<void()>>> changes{
        {"add", [&] { data.addContour(contour); }},
        {"remove", [&] { data.removeContour(contour); }},
        {"add list", [&] { data.addContours({contour}); }},
        {"clear", [&] { data.clearContours(); }},
        {"clear empty", [&] { data.clearContours(); }},
        {"replace", [&] { data.replaceContours({square(1, 1, 2)}); }},
    };
    for (const auto &change : changes) {
        fillCaches(data);
        change.second();
        EXPECT_TRUE(cachesEmpty(data)) << change.first;
    }
}

TEST_F(ShapeTest, AddedContoursAreOwnedAndClearedOnesReleasedFromOwner)
{
    mvShapeData data;
    const mvContour a = square(0, 0, 10);
    const mvContour b = square(20, 0, 10);
    data.addContours({a, b});
    EXPECT_EQ(data.contours(), (QList<mvContour>{a, b}));
    EXPECT_EQ(a.contourImpl()->ownerDataImpl(), data.impl());
    EXPECT_TRUE(data.impl()->refersTo(b.impl()));

    data.clearContours();
    EXPECT_TRUE(data.contours().isEmpty());
    EXPECT_EQ(a.contourImpl()->ownerDataImpl(), nullptr);
    EXPECT_FALSE(data.impl()->refersTo(b.impl()));
}

TEST_F(ShapeTest, RemovingAnAbsentContourChangesNothing)
{
    mvShapeData data;
    data.addContour(square(0, 0, 10));
    mvChangesController::instance()->flushChanges();
    EXPECT_FALSE(data.removeContour(square(0, 0, 10)));
    EXPECT_FALSE(data.isChanged());
    EXPECT_EQ(data.contours().size(), 1);
}

TEST_F(ShapeTest, ReplaceKeepsOnlyCompleteContours)
{
    mvShapeData data;
    data.addContour(square(0, 0, 10));
    data.replaceContours({singleNode(), mvContour::create()});
    EXPECT_TRUE(data.contours().isEmpty());
}

TEST_F(ShapeTest, AssignReusesContourObjectsAcrossCalls)
{
    mvShapeData data;
    const mvContour oldA = square(0, 0, 1);
    const mvContour oldB = square(0, 0, 2);
    data.addContours({oldA, oldB});
    const QList<mvContour> sources{square(10, 0, 5), square(20, 0, 5), square(30, 0, 5)};

    const QMap<objId, mvContour> map = data.assignContours(sources);
    const QList<mvContour> first = data.contours();
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first.at(0), oldA);
    EXPECT_EQ(first.at(1), oldB);
    EXPECT_EQ(first.at(0).nodes().first().position(), QPointF(10, 0));
    EXPECT_EQ(map.value(sources.at(2).id()), first.at(2));

    data.assignContours(sources, map);
    EXPECT_EQ(data.contours(), first);
}

TEST_F(ShapeTest, AssignNeverTakesAContourOwnedElsewhere)
{
    mvShapeData other;
    const mvContour source = square(0, 0, 5);
    other.addContour(source);
    mvShapeData data;
    data.assignContours({source});

    ASSERT_EQ(data.contours().size(), 1);
    EXPECT_NE(data.contours().first(), source);
    EXPECT_EQ(other.contours(), QList<mvContour>{source});
    EXPECT_EQ(source.contourImpl()->ownerDataImpl(), other.impl());
}

TEST_F(ShapeTest, AssignDropsIncompleteSourcesUnmapped)
{
    mvShapeData data;
    const mvContour lone = singleNode();
    const QMap<objId, mvContour> map = data.assignContours({lone});
    EXPECT_TRUE(data.contours().isEmpty());
    EXPECT_FALSE(map.contains(lone.id()));
}

TEST_F(ShapeTest, FontShapeGivesItsCompleteContours)
{
    bm::Shape fontShape;
    bm::Contour lone(true);
    lone.nodes.push_back(bm::Node(bm::bmLINE, bm::Point(1, 1)));
    fontShape.contours.push_back(lone);
    bm::Contour box(true);
    for (const bm::Point &p : {bm::Point(0, 0), bm::Point(10, 0), bm::Point(10, 10)})
        box.nodes.push_back(bm::Node(bm::bmLINE, p));
    fontShape.contours.push_back(box);

    mvShapeData data;
    data.addContour(square(50, 50, 1));
    data.assignContours(fontShape);
    ASSERT_EQ(data.contours().size(), 1);
    EXPECT_EQ(data.contours().first().nodesCount(), 3);
}

} // namespace
