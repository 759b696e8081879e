#include "brelmark/sfnt/tables/common/SiblingTable.h"

#include "brelmark/sfnt/FontFile.h"

namespace ot {

Table &loadedSiblingTable(const Table &self, const char *tag, std::int32_t missingCode)
{
    if (!self.owner)
        throw Exception{kNoContainer};
    Tag key = 0;
    bm::tagFromString(key, tag);
    Table *sibling = self.owner->table(key, false);
    if (!sibling || !sibling->load())
        throw Exception{missingCode};
    return *sibling;
}

} // namespace ot
