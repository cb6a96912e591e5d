/*
 * Wires a tracker's and a client's change signals straight to the signals of the pair object, so a
 * view bound to the pair hears of changes in either.
 */
#include "psn/ClientTrackerModel.h"

namespace psn {

ClientTrackerModel::ClientTrackerModel(Tracker* tracker, Client* client, QObject* parent)
    : QObject(parent)
    , _tracker(tracker)
    , _client(client)
{
    Q_CHECK_PTR(tracker);
    Q_CHECK_PTR(client);
    // Signal-to-signal connections need no slot here, and Qt drops them when either end is
    // destroyed.
    connect(tracker, &AbstractTracker::trackerIdChanged, this, &ClientTrackerModel::trackerIdChanged);
    connect(tracker, &AbstractTracker::isConnectedChanged, this, &ClientTrackerModel::isConnectedChanged);
    connect(tracker, &AbstractTracker::nameChanged, this, &ClientTrackerModel::nameChanged);
    connect(client, &AbstractClient::nameChanged, this, &ClientTrackerModel::serverNameChanged);
    connect(client, &AbstractClient::addressChanged, this, &ClientTrackerModel::serverAddressChanged);
    connect(client, &AbstractClient::isConnectedChanged, this, &ClientTrackerModel::isServerConnectedChanged);
}

} // namespace psn
