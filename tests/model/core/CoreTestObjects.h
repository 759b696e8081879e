#pragma once

#include "model/core/Object.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace coretest {

// A Qt application for the whole test program; signals and timers need one.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "model_core_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// An object kind that records what happens to it, with children to walk.
class Probe : public ObjectImpl {
public:
    explicit Probe(QString label, QStringList *journal = nullptr, int type = 5)
        : label(std::move(label)), journal(journal), type(type)
    {
    }
    ~Probe() override { note("deleted"); }

    int typeId() const override { return type; }
    bool update() override
    {
        ++updates;
        note("update");
        if (onUpdate)
            onUpdate(*this);
        return true;
    }
    void accept(Visitor &visitor) override
    {
        for (mvObject &child : children) {
            child.accept(visitor);
            if (visitor.stop)
                return;
        }
    }
    void aboutToDelete() override
    {
        note("aboutToDelete");
        if (onAboutToDelete)
            onAboutToDelete(*this);
    }
    void nameChanged() override { ++nameChanges; }
    bool isValid() const override { return valid; }

    void note(const char *what) const
    {
        if (journal)
            journal->append(label + ':' + QLatin1String(what));
    }

    QString label;
    QStringList *journal;
    int type;
    int updates = 0;
    int nameChanges = 0;
    bool valid = true;
    QVector<mvObject> children;
    std::function<void(Probe &)> onAboutToDelete;
    std::function<void(Probe &)> onUpdate;
};

inline mvObject makeProbe(const QString &label, QStringList *journal = nullptr, int type = 5)
{
    return mvObject(new Probe(label, journal, type));
}

inline Probe &probe(const mvObject &handle)
{
    return *handle.implAs<Probe>();
}

} // namespace coretest
