#include "model/contours/ContourTextEntry.h"

#include "model/contours/ContourTextNumber.h"
#include "model/contours/ContourTextTokens.h"
#include "model/contours/NodeNameText.h"
#include "model/contours/NodeTypes.h"

#include <QDebug>

namespace contourtextentry {

// View state, not content.
constexpr quint16 kUnwrittenBits = NodeKind::Selected | NodeKind::Preview;

struct SuffixMarker {
    quint16 bit;
    const char *text;
};

constexpr SuffixMarker kSuffixMarkers[] = {
    {NodeKind::Smooth, " s"},         {NodeKind::Hobby, " h"},         {NodeKind::G2, " g2"},
    {NodeKind::InterpolatedX, " sx"}, {NodeKind::InterpolatedY, " sy"},
};

QString pairText(const ContourNodeRecord &node)
{
    return formatTextNumber(node.x) + QLatin1Char(' ') + formatTextNumber(node.y);
}

void appendSuffixes(QString &text, const ContourNodeRecord &node, quint16 state)
{
    for (const SuffixMarker &marker : kSuffixMarkers) {
        if (state & marker.bit)
            text += QLatin1String(marker.text);
    }
    if (state & NodeKind::SmartAngle)
        text += QStringLiteral(" {r:%1}").arg(formatTextNumber(node.radius));
    if (!node.name.isEmpty())
        text += QStringLiteral(" {n:'%1'}").arg(encodeNodeName(node.name));
}

// The entry state while parsing: the node being filled and what the entry's final node gets.
struct EntryParse {
    ContourNodeRecord open;
    std::vector<double> numbers;
    int finalType = NodeType::On;
    int finalFlags = 0;
    std::vector<ContourNodeRecord> made;
};

void takeNumber(EntryParse &parse, double value)
{
    parse.numbers.push_back(value);
    if (parse.numbers.size() < 3)
        return;
    parse.open.x = parse.numbers[0];
    parse.open.y = parse.numbers[1];
    parse.open.state = NodeType::Curve;
    parse.made.push_back(parse.open);
    parse.open = ContourNodeRecord();
    parse.numbers.erase(parse.numbers.begin(), parse.numbers.begin() + 2);
}

bool takeToken(EntryParse &parse, const ContourTextToken &token, QString *error)
{
    switch (token.kind) {
    case ContourTextToken::number:
        takeNumber(parse, token.value);
        break;
    case ContourTextToken::offMarker:
        parse.finalType = NodeType::Off;
        break;
    case ContourTextToken::curveMarker:
        parse.finalType = NodeType::Curve;
        break;
    case ContourTextToken::flagMarker:
        parse.finalFlags |= token.bits;
        break;
    case ContourTextToken::radius:
        parse.open.radius = token.value;
        parse.finalFlags |= NodeKind::SmartAngle;
        break;
    case ContourTextToken::name:
        parse.open.name = decodeNodeName(token.text);
        break;
    case ContourTextToken::strangeBraces:
        qDebug() << "strange expression:" << token.text;
        break;
    case ContourTextToken::outOfRange:
        if (error)
            *error = QStringLiteral("Node text holds a number out of range: %1").arg(token.text.left(32));
        return false;
    case ContourTextToken::word:
        break;
    }
    return true;
}

} // namespace contourtextentry

QStringList nodeEntryTexts(const std::vector<ContourNodeRecord> &nodes, bool pretty)
{
    using namespace contourtextentry;
    const QString separator = pretty ? QStringLiteral("  ") : QStringLiteral(" ");
    QStringList entries;
    QString text;
    int pendingHandles = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const ContourNodeRecord &node = nodes[i];
        const quint16 state = node.state & ~kUnwrittenBits;
        const int type = state & NodeType::AnyNodeMask;
        if (!text.isEmpty())
            text += separator;
        if (type == NodeType::On || type == NodeType::Off) {
            text += pairText(node);
            if (type == NodeType::Off)
                text += QLatin1String(" o");
            pendingHandles = 0;
        } else {
            if (type == NodeType::Curve && pendingHandles < 2)
                text += pairText(node);
            // A handle with flags or a name of its own ends the entry, so that they stay its own.
            if (type == NodeType::Curve && ((state & ~NodeType::AnyNodeMask) != 0 || !node.name.isEmpty())) {
                text += QLatin1String(" c");
                pendingHandles = 0;
            } else {
                if (type == NodeType::Curve)
                    ++pendingHandles;
                if (pendingHandles > 0 && i + 1 < nodes.size())
                    continue;
                if (pendingHandles > 0)
                    text += QLatin1String(" c");
            }
        }
        appendSuffixes(text, node, state);
        entries.append(text);
        text.clear();
    }
    return entries;
}

bool parseNodeEntry(QStringView entry, std::vector<ContourNodeRecord> &nodes, QString *error)
{
    using namespace contourtextentry;
    if (entry.size() > kMaxContourTextEntryLength) {
        if (error)
            *error = QStringLiteral("Node text longer than %1 characters").arg(kMaxContourTextEntryLength);
        return false;
    }
    EntryParse parse;
    for (const ContourTextToken &token : tokenizeNodeEntry(entry)) {
        if (!takeToken(parse, token, error))
            return false;
    }
    if (parse.numbers.size() == 2) {
        parse.open.x = parse.numbers[0];
        parse.open.y = parse.numbers[1];
        parse.open.state = static_cast<quint16>(parse.finalType | parse.finalFlags);
        parse.made.push_back(parse.open);
    }
    nodes.insert(nodes.end(), parse.made.begin(), parse.made.end());
    return true;
}
