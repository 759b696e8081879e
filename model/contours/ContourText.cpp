#include "model/contours/ContourText.h"

#include "model/contours/ContourImpl.h"
#include "model/contours/ContourNodeRecords.h"
#include "model/contours/ContourTextEntry.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"

void writeNodesText(const ContourImpl &contour, BlockWriter &writer)
{
    const std::vector<ContourNodeRecord> records = contourNodeRecords(contour);
    if (!writer.beginArray(tagNodes, int(records.size())))
        return;
    for (const QString &entry : nodeEntryTexts(records, writer.isPretty()))
        writer.writeStringAlways(noBlockTag, entry);
    writer.endArray();
}

bool parseNodesText(ContourImpl &contour, const QString &entry, QString *error)
{
    std::vector<ContourNodeRecord> records;
    if (!parseNodeEntry(entry, records, error))
        return false;
    if (contour.nodeCount() + int(records.size()) > kMaxContourNodes) {
        if (error)
            *error = QStringLiteral("Contour with more than %1 nodes").arg(kMaxContourNodes);
        return false;
    }
    return appendNodeRecords(contour, records);
}
