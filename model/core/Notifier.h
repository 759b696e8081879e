#pragma once

#include "model/core/ModelType.h"
#include "model/core/ObjectImpl.h"

// An object whose only job is to be told of changes, so that listeners can follow one
// aspect of a holder (its guide list, say) without following the holder itself.
class NotifierImpl : public ObjectImpl {
public:
    int typeId() const override { return ModelType::Notifier; }
};

class mvNotifier : public mvObject {
public:
    mvNotifier() : mvObject(new NotifierImpl) {}
    // Shares the object when it is a notifier; any other object gives the null handle.
    mvNotifier(const mvObject &other) : mvObject(dynamic_cast<NotifierImpl *>(other.impl())) {}

    static int instanceType() { return ModelType::Notifier; }
};
