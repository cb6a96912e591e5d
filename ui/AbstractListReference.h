#pragma once

#include "listmodel/IvraBase.h"

#include <QObject>
#include <QPointer>

namespace tesmir {

// Follows one row of a list model that a key picks: `ref` is the first matching row once the
// list is set, becomes a matching row inserted later, and null when the row it holds leaves
// (no other match is looked for then). Neither the list nor the row is owned. Main thread.
class AbstractListReference : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QObject* ref() const { return _ref; }
    virtual bool setRef(QObject* ref);

    // Follow the list's insertions and removals, then look the key up; nothing without a list.
    void connectToModel();
    // Drop every connection from the list, then look the key up again.
    void disconnectFromModel();

public slots:
    // The first matching row of the list, or null; null without a list.
    void updateRef();

signals:
    void modelChanged();
    void refChanged();

protected:
    ivra::IvraBase* listModel() const { return _model; }
    // Unless it is the one held: leave the old list, hold and follow the new one, say so.
    bool replaceModel(ivra::IvraBase* model);
    // Whether a row of the list is the one the key names.
    virtual bool matches(const QObject& row) const = 0;

private:
    QPointer<ivra::IvraBase> _model;
    QPointer<QObject> _ref;
};

} // namespace tesmir
