#include "model/core/ModelTypeNames.h"

#include <QHash>

#include <iterator>

namespace mvdetail {

struct TypeName {
    int id;
    const char *name;
};

const TypeName typeNames[] = {
    {1, "Transform"}, {3, "Notifier"}, {6, "State"}, {11, "Producer"}, {15, "ObjectList"}, {16, "Objects"},
    {17, "Point"}, {19, "ContourMarker"}, {20, "JoinPoint"}, {21, "Node"}, {22, "VectorNode"},
    {23, "IntersectionNode"}, {24, "NodeOnNode"}, {26, "SumNode"}, {27, "Pin"}, {47, "Contour"},
    {49, "Sticker"}, {51, "GuideLine"}, {53, "MarkerPoint"}, {54, "SnapNode"}, {56, "Stapler"},
    {59, "Element"}, {60, "ElementData"}, {61, "Layer"}, {62, "Glyph"}, {63, "Font"}, {64, "TextBlock"},
    {65, "Gallery"}, {66, "Package"}, {67, "Text"}, {69, "Project"}, {70, "Paper"},
    {72, "BuilderMerger"}, {73, "BuilderGlue"}, {74, "BuilderStapled"}, {76, "BuilderBool"},
    {77, "BuilderStem"}, {79, "BuilderSmartCorner"}, {80, "BuilderGroup"}, {81, "BuilderFill"},
    {82, "BuilderStroke"}, {83, "BuilderEngraving"}, {84, "Expression"}, {85, "BuilderComposite"},
    {86, "BuilderInterpolate"}, {100, "Graph"}, {101, "Edge"}, {102, "Vertex"}, {180, "NodeInfo"},
    {181, "ContourInfo"}, {182, "ElementInfo"}, {183, "LayerInfo"}, {184, "GlyphInfo"},
    {187, "AnchorNodeToGuidelineCoords"}, {188, "SnapContour"}, {189, "SnapPoint"}, {190, "SnapPinPoint"},
    {200, "PaperProducer"}, {201, "TextBlockProducer"}, {210, "ParameterDouble"}, {211, "ParameterPoint"},
    {212, "PropProcessorLayer"}, {213, "PropProcessorGlyph"}, {214, "PropProcessorPackage"},
    {1001, "Decorator"}, {1002, "TouchCurve"}, {1003, "CurveMarker"}, {1004, "HotSpot"},
    {1009, "PointPreview"}, {1010, "SnapPreview"}, {1014, "Workspace"}, {1015, "Canvas"},
    {1019, "PointItem"}, {1020, "NodeItem"}, {1021, "ContourItem"}, {1022, "ElementItem"},
    {1023, "LayerItem"}, {1024, "GlyphItem"}, {1025, "TextBlockItem"}, {1026, "GraphicItems"},
    {1027, "GuideLineItem"}, {1028, "StickerItem"}, {1029, "AppliqueItem"}, {1030, "AutoShapeDetectorItem"},
    {1032, "GuideLineNodeItem"}, {1033, "PencilTrack"}, {1034, "PenHotSpot"}, {1035, "PenPreview"},
    {1036, "AutoShapeControl"}, {1041, "TextBlockRowItem"}, {1042, "StaplersGraphItem"},
    {1043, "PinPointItem"}, {2001, "FilledContour"}, {2002, "SelectedContour"},
    {2003, "ActiveGlyphDecorator"}, {2005, "GlyphDecorator"}, {-2, "ActionBase"}, {-3, "KeybController"},
    {-5, "MouseController"}, {-7, "ViewController"}, {-9, "HistoryController"}, {-11, "ObjectsList"},
    {-16, "ListContainer"}, {-21, "ToolsController"}, {-27, "GlyphView"}, {-28, "Activator"},
    {-30, "SnapProducer"}, {-35, "SmartGuidesProducer"}, {-49, "ToolBase"}, {-63, "VertexItem"},
    {-267, "SmartAngleItem"},
};

// Older names that readers still meet.
const TypeName typeAliases[] = {
    {60, "ShapeData"}, {59, "Shape"}, {79, "SmartAngleShapeBuilder"}, {76, "BoolShapeBuilder"},
    {77, "StemShapeBuilder"}, {72, "MergerShapeBuilder"}, {73, "AutoShapeBuilder"},
    {74, "StapledShapeBuilder"}, {83, "ShapeBuilderEngraving"}, {82, "ShapeBuilderStroke"},
    {80, "ShapeBuilderGroup"}, {81, "ShapeBuilderBucket"}, {182, "ShapeInfo"}, {1022, "ShapeItem"},
};

// Producers make nothing a file can name.
constexpr int unnamedForReaders = 11;

const QHash<int, QString> &namesById()
{
    static const QHash<int, QString> table = [] {
        QHash<int, QString> names;
        for (const TypeName &entry : typeNames)
            names.insert(entry.id, QString::fromLatin1(entry.name));
        return names;
    }();
    return table;
}

const QHash<QString, int> &idsByName()
{
    static const QHash<QString, int> table = [] {
        QHash<QString, int> ids;
        for (const TypeName &entry : typeAliases)
            ids.insert(QString::fromLatin1(entry.name), entry.id);
        for (const TypeName &entry : typeNames)
            if (entry.id != unnamedForReaders)
                ids.insert(QString::fromLatin1(entry.name), entry.id);
        return ids;
    }();
    return table;
}

} // namespace mvdetail

QString modelTypeName(int type)
{
    const QHash<int, QString> &names = mvdetail::namesById();
    auto it = names.constFind(type);
    return it != names.constEnd() ? it.value() : QStringLiteral("undef: %1").arg(type);
}

int modelTypeFromName(const QString &name, int defaultType)
{
    return mvdetail::idsByName().value(name, defaultType);
}
