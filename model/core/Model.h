#pragma once

#include "model/core/Object.h"

#include <QObject>
#include <QString>

#include <memory>

// Makes an empty object of a type id; ok is false for a type it does not know.
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;
    virtual mvObject createObject(int type, bool &ok) = 0;
};

// The process-wide registry of type ids and names, owner of the object factory every
// reader creates objects through, and the channel for output, error and warning texts.
class mvModel : public QObject {
    Q_OBJECT

public:
    static mvModel *instance();
    // The registry if it was made already; emitters never make it for a message.
    static mvModel *existingInstance();

    // Takes ownership; the previous factory is deleted.
    void setFactory(IObjectFactory *factory);
    IObjectFactory *factory() const { return factory_.get(); }
    // out becomes the new object (null when the type is unknown or there is no factory).
    bool createObject(int type, mvObject &out);

    static QString typeToStr(int type);
    static QString typeToStr(const mvObject &object);
    // The id registered for a name (case-sensitive), or defaultType.
    int strToType(const QString &name, int defaultType) const;

    // Send a text through the registry when it exists; empty texts are ignored.
    static void output(const QString &text, bool show = false);
    static void error(const QString &text);
    static void warning(const QString &text);

signals:
    void signalOutput(QString text, bool show);
    void signalError(QString text);
    void signalWarning(QString text);

private:
    mvModel();
    ~mvModel() override;

    std::unique_ptr<IObjectFactory> factory_;
};
