#include "model/contours/NodeTypes.h"

QString nodeTypeName(int type)
{
    switch (type) {
    case NodeType::On:
        return QStringLiteral("on");
    case NodeType::Off:
        return QStringLiteral("off");
    case NodeType::Curve:
        return QStringLiteral("curve");
    default:
        return QString();
    }
}

int nodeTypeFromName(const QString &name)
{
    if (name == QLatin1String("off"))
        return NodeType::Off;
    if (name == QLatin1String("curve"))
        return NodeType::Curve;
    return NodeType::On;
}
