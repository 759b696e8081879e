#include "model/contours/Contour.h"

namespace contour_compat {

// Walks both lists over the nodes that are not cubic handles.
bool sameOnOffPattern(const mvNodeList &a, const mvNodeList &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isCurve()) {
            ++i;
            continue;
        }
        if (b.at(j).isCurve()) {
            ++j;
            continue;
        }
        if (a.at(i).isOn() != b.at(j).isOn())
            return false;
        ++i;
        ++j;
    }
    return true;
}

} // namespace contour_compat

bool mvContour::isCompatible(const mvContour &other, bool strong) const
{
    if (closed() != other.closed())
        return false;
    const mvNodeList &mine = nodes();
    const mvNodeList &theirs = other.nodes();
    if (strong) {
        if (mine.size() != theirs.size())
            return false;
        for (int i = 0; i < mine.size(); ++i) {
            if (mine.at(i).nodeType() != theirs.at(i).nodeType())
                return false;
        }
        return true;
    }
    return onCurveCount() == other.onCurveCount() && contour_compat::sameOnOffPattern(mine, theirs);
}

void mvContour::assign(const mvContour &other, bool keepSelection)
{
    ContourImpl *contour = contourImpl();
    contour->setNodes(other.nodes(), keepSelection);
    contour->setClosed(other.closed(), true);
}

void mvContour::assign(const mvNodeList &list, bool keepSelection)
{
    contourImpl()->setNodes(list, keepSelection);
}

void mvContour::assign(const bm::Contour *source, bool round)
{
    contourImpl()->setFromBmContour(source, round);
}

bool mvContour::append(const mvNodeList &list)
{
    return contourImpl()->appendNodes(list);
}

void mvContour::append(const mvContour &other)
{
    contourImpl()->append(other);
}

void mvContour::updateIndices()
{
    ContourImpl *contour = contourImpl();
    contour->ensureUnpacked();
    contour->renumberNodes();
}

void mvContour::assignOwner()
{
    contourImpl()->assignOwner();
}

bool mvContour::bindDependencies()
{
    return contourImpl()->update();
}
