/*
 * Presents a tracker and its client to Qt views as one object with read-only properties. Nothing
 * is cached: getters read through the two pointers on each call, and the signals tell a view when
 * to read again.
 */
#pragma once

#include "psn/Client.h"
#include "psn/Tracker.h"

#include <QObject>
#include <QString>

namespace psn {

// One (source, tracker) pair of the flat model: forwards what a view shows of both. Neither is
// owned; both are required.
class ClientTrackerModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(psn::Tracker* tracker READ tracker CONSTANT)
    Q_PROPERTY(psn::Client* client READ client CONSTANT)
    Q_PROPERTY(uint trackerId READ trackerId NOTIFY trackerIdChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString serverName READ serverName NOTIFY serverNameChanged)
    Q_PROPERTY(QString serverAddress READ serverAddress NOTIFY serverAddressChanged)
    Q_PROPERTY(bool isServerConnected READ isServerConnected NOTIFY isServerConnectedChanged)

public:
    // Both objects must outlive the getters' use, since these dereference the pointers without a
    // check. The parent owns only this pair object.
    ClientTrackerModel(Tracker* tracker, Client* client, QObject* parent = nullptr);

    Tracker* tracker() const { return _tracker; }
    Client* client() const { return _client; }
    uint trackerId() const { return _tracker->trackerId(); }
    bool isConnected() const { return _tracker->isConnected(); }
    QString name() const { return _tracker->name(); }
    QString serverName() const { return _client->name(); }
    QString serverAddress() const { return _client->address(); }
    bool isServerConnected() const { return _client->isConnected(); }

signals:
    void trackerIdChanged();
    void isConnectedChanged();
    void nameChanged();
    void serverNameChanged();
    void serverAddressChanged();
    void isServerConnectedChanged();

private:
    // The pointers are fixed at construction, which is what lets the tracker and client properties
    // be CONSTANT; another pair needs another object.
    Tracker* const _tracker;
    Client* const _client;
};

} // namespace psn
