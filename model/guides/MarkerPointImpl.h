#pragma once

#include "model/core/ModelType.h"
#include "model/core/ObjectImpl.h"
#include "model/guides/SnapFlags.h"

// A place on a snap line: a distance from the line's base point or a fraction of its
// direction vector, as the line's AbsoluteMarkersPos flag says.
class MarkerPointImpl : public ObjectImpl {
public:
    MarkerPointImpl(double position, quint8 flags, int key) : position(position), markerFlags(flags), key(key) {}

    int typeId() const override { return ModelType::GuideMarker; }

    bool isFixed() const { return (markerFlags & mvSnaps::MarkerFixed) != 0; }

    double position = 0;
    quint8 markerFlags = 0;
    int key = mvSnaps::HandMarker;
};
