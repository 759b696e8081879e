#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// One token of a contour text entry ("100 0 150 50 150.5 100 s {n:'top'}").
struct ContourTextToken {
    enum Kind {
        // A coordinate; coordinates pair up as x y.
        number,
        // "o" and "c": the type of the entry's final node.
        offMarker,
        curveMarker,
        // "s", "h", "g2", "sx", "sy": state bits of the final node.
        flagMarker,
        // {r:...} with a number, {n:...}.
        radius,
        name,
        // A braces token that does not split into key and value.
        strangeBraces,
        // A number beyond what a coordinate can be: the entry is refused.
        outOfRange,
        // Anything else; ignored, so that later markers do not break older readers.
        word,
    };

    Kind kind = word;
    double value = 0;
    quint16 bits = 0;
    QString text;
};

// Splits at blanks (any white space; runs count as one) and classifies each part.
std::vector<ContourTextToken> tokenizeNodeEntry(QStringView entry);
