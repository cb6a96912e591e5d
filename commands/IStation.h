#pragma once

#include <QObject>

namespace tesmir {

// What the command stacks need of the local station: whether it is the master, the one station
// allowed to edit.
class IStation : public QObject {
    Q_OBJECT
    // Read-only: whoever holds the station could otherwise take the edit authority.
    Q_PROPERTY(bool isMaster READ isMaster NOTIFY isMasterChanged)

public:
    using QObject::QObject;

    virtual bool isMaster() const = 0;

signals:
    void isMasterChanged(bool isMaster);
};

} // namespace tesmir
