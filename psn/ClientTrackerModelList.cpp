#include "psn/ClientTrackerModelList.h"


namespace psn {

ClientTrackerModelList::ClientTrackerModelList(ClientList* clients, QObject* parent)
    : ivra::Ivra<ClientTrackerModel>(parent)
    , _clients(clients)
{
    rebuild();
    connect(this, &ClientTrackerModelList::clientsChanged, this, &ClientTrackerModelList::rebuild);
}

bool ClientTrackerModelList::setClients(ClientList* value)
{
    if (_clients == value)
        return false;
    _clients = value;
    emit clientsChanged(value);
    return true;
}

ClientTrackerModel* ClientTrackerModelList::getFromClientAndTracker(Client* client, Tracker* tracker) const
{
    for (int row = 0; row < count(); ++row) {
        ClientTrackerModel* item = get(row);
        if (item->client() == client && item->tracker() == tracker)
            return item;
    }
    return nullptr;
}

void ClientTrackerModelList::rebuild()
{
    clear();
    stopFollowing();
    _followedClients = _clients;
    if (!_followedClients)
        return;
    for (const auto& row : _followedClients->rows())
        addClient(row.item);
    _followedClients->onInserted(this, [this](Client* client) { addClient(client); });
    _followedClients->onRemoved(this, [this](Client* client, std::uint32_t) { removeClient(client); });
}

void ClientTrackerModelList::stopFollowing()
{
    if (!_followedClients)
        return;
    disconnect(_followedClients, nullptr, this, nullptr);
    for (const auto& row : _followedClients->rows())
        disconnect(row.item->trackers(), nullptr, this, nullptr);
}

void ClientTrackerModelList::addClient(Client* client)
{
    TrackerList* trackers = client->trackers();
    trackers->onInserted(this, [this, client](Tracker* tracker) { append(new ClientTrackerModel(tracker, client, this)); });
    trackers->onRemoved(this, [this, client](Tracker* tracker, std::uint32_t) { removePair(client, tracker); });
    for (const auto& row : trackers->rows())
        append(new ClientTrackerModel(row.item, client, this));
}

void ClientTrackerModelList::removeClient(Client* client)
{
    disconnect(client->trackers(), nullptr, this, nullptr);
    for (const auto& row : client->trackers()->rows())
        removePair(client, row.item);
}

void ClientTrackerModelList::removePair(Client* client, Tracker* tracker)
{
    remove(getFromClientAndTracker(client, tracker));
}

} // namespace psn
