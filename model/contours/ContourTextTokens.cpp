#include "model/contours/ContourTextTokens.h"

#include "model/contours/ContourFormLimits.h"
#include "model/contours/ContourTextNumber.h"
#include "model/contours/NodeTypes.h"

#include <QVector>

#include <cmath>

namespace contourtexttokens {

struct FlagMarkerName {
    const char *text;
    quint16 bits;
};

constexpr FlagMarkerName kFlagMarkers[] = {
    {"s", NodeKind::Smooth},         {"h", NodeKind::Hobby},          {"g2", NodeKind::G2},
    {"sx", NodeKind::InterpolatedX}, {"sy", NodeKind::InterpolatedY},
};

ContourTextToken bracesToken(QStringView part)
{
    QString inner = part.toString();
    inner.remove(QLatin1Char('{'));
    inner.remove(QLatin1Char('}'));
    const QVector<QStringRef> pieces = QStringRef(&inner).split(QLatin1Char(':'));
    ContourTextToken token;
    token.text = part.toString();
    if (pieces.size() != 2) {
        token.kind = ContourTextToken::strangeBraces;
        return token;
    }
    const QStringRef key = pieces[0];
    if (key == QLatin1String("n")) {
        token.kind = ContourTextToken::name;
        token.text = pieces[1].toString().remove(QLatin1Char('\''));
    } else if (key == QLatin1String("r") && parseTextNumber(pieces[1], token.value)) {
        token.kind = std::fabs(token.value) <= kMaxFormCoordinate ? ContourTextToken::radius
                                                                           : ContourTextToken::outOfRange;
    }
    return token;
}

ContourTextToken plainToken(QStringView part)
{
    ContourTextToken token;
    token.text = part.toString();
    if (part == QLatin1String("o")) {
        token.kind = ContourTextToken::offMarker;
        return token;
    }
    if (part == QLatin1String("c")) {
        token.kind = ContourTextToken::curveMarker;
        return token;
    }
    for (const FlagMarkerName &marker : kFlagMarkers) {
        if (part == QLatin1String(marker.text)) {
            token.kind = ContourTextToken::flagMarker;
            token.bits = marker.bits;
            return token;
        }
    }
    if (parseTextNumber(part, token.value))
        token.kind = std::fabs(token.value) <= kMaxFormCoordinate ? ContourTextToken::number
                                                                           : ContourTextToken::outOfRange;
    return token;
}

} // namespace contourtexttokens

std::vector<ContourTextToken> tokenizeNodeEntry(QStringView entry)
{
    std::vector<ContourTextToken> tokens;
    int start = -1;
    for (int i = 0; i <= entry.size(); ++i) {
        const bool blank = i == entry.size() || entry[i].isSpace();
        if (!blank) {
            if (start < 0)
                start = i;
            continue;
        }
        if (start < 0)
            continue;
        const QStringView part = entry.mid(start, i - start);
        tokens.push_back(part.startsWith(QLatin1Char('{')) ? contourtexttokens::bracesToken(part)
                                                            : contourtexttokens::plainToken(part));
        start = -1;
    }
    return tokens;
}
