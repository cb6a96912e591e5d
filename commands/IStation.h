#pragma once

#include <QObject>
#include <QString>

namespace tesmir {

// What the show's edit path needs of the local station: whether it is the master (the one
// station allowed to edit), and the show-file operations, each answering whether it worked.
class IStation : public QObject {
    Q_OBJECT
    // Read-only: whoever holds the station could otherwise take the edit authority.
    Q_PROPERTY(bool isMaster READ isMaster NOTIFY isMasterChanged)

public:
    using QObject::QObject;

    virtual bool isMaster() const = 0;

    virtual bool newShow() = 0;
    virtual bool openShow(const QString& path) = 0;
    virtual bool saveShow() = 0;
    virtual bool saveShowAs(const QString& path) = 0;
    virtual bool saveShowToCache() = 0;

signals:
    void isMasterChanged(bool isMaster);
};

} // namespace tesmir
