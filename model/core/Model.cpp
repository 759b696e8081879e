#include "model/core/Model.h"

#include "model/core/ModelTypeNames.h"

#include <atomic>

namespace mvdetail {
std::atomic<mvModel *> modelInstance{nullptr};
}

mvModel *mvModel::instance()
{
    static mvModel *model = [] {
        auto *made = new mvModel;
        mvdetail::modelInstance.store(made, std::memory_order_release);
        return made;
    }();
    return model;
}

mvModel *mvModel::existingInstance()
{
    return mvdetail::modelInstance.load(std::memory_order_acquire);
}

mvModel::mvModel()
{
    mvObject::metaTypeId();
    modelTypeFromName(QString(), 0); // fills the name table before the first reader asks
}

mvModel::~mvModel() = default;

void mvModel::setFactory(IObjectFactory *factory)
{
    factory_.reset(factory);
}

bool mvModel::createObject(int type, mvObject &out)
{
    bool ok = false;
    out = factory_ ? factory_->createObject(type, ok) : mvObject();
    return ok;
}

QString mvModel::typeToStr(int type)
{
    return modelTypeName(type);
}

QString mvModel::typeToStr(const mvObject &object)
{
    return modelTypeName(object.typeId());
}

int mvModel::strToType(const QString &name, int defaultType) const
{
    return modelTypeFromName(name, defaultType);
}

void mvModel::output(const QString &text, bool show)
{
    if (mvModel *model = existingInstance(); model && !text.isEmpty())
        emit model->signalOutput(text, show);
}

void mvModel::error(const QString &text)
{
    if (mvModel *model = existingInstance(); model && !text.isEmpty())
        emit model->signalError(text);
}

void mvModel::warning(const QString &text)
{
    if (mvModel *model = existingInstance(); model && !text.isEmpty())
        emit model->signalWarning(text);
}
