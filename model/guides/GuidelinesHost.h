#pragma once

#include "model/core/Notifier.h"
#include "model/guides/GuideLine.h"

#include <QList>
#include <QString>

// What holders of guide lines (layers, shape data, font packages, the smart guides
// producer) offer. Adding a guide the host already holds does nothing; the host becomes
// the guide's owner and tells its notifier of every change of the list.
class GuidelinesHostIntf {
public:
    virtual ~GuidelinesHostIntf() = default;

    virtual void clearGuidelines() = 0;
    virtual void addGuideline(const mvGuideLine &guide) = 0;
    virtual void removeGuideline(const mvGuideLine &guide) = 0;
    virtual const QList<mvGuideLine> &guidelineList() const = 0;
    virtual mvNotifier guidelinesNotifier() const = 0;
    // Exact, case-sensitive.
    virtual bool hasGuideline(const QString &name) const = 0;
    // Guides shown with the host's own that it does not hold.
    virtual QList<mvGuideLine> extraGuidelines() const { return {}; }

    // Adds each guide in order.
    void appendGuidelines(const QList<mvGuideLine> &guides);
};
