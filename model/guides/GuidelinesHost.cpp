#include "model/guides/GuidelinesHost.h"

void GuidelinesHostIntf::appendGuidelines(const QList<mvGuideLine> &guides)
{
    for (const mvGuideLine &guide : guides)
        addGuideline(guide);
}
