#pragma once

#include "psn/ClientList.h"
#include "psn/ClientTrackerModel.h"

#include "listmodel/Ivra.h"

#include <QPointer>

namespace psn {

// One row per tracker of every source of a source list, following the list as sources and
// trackers come and go. Rows that arrive later go to the end, whatever their source.
class ClientTrackerModelList : public ivra::Ivra<ClientTrackerModel> {
    Q_OBJECT
    Q_PROPERTY(psn::ClientList* clients READ clients WRITE setClients NOTIFY clientsChanged)

public:
    explicit ClientTrackerModelList(ClientList* clients = nullptr, QObject* parent = nullptr);

    ClientList* clients() const { return _clients; }
    virtual bool setClients(ClientList* value);

public slots:
    psn::ClientTrackerModel* getFromClientAndTracker(psn::Client* client, psn::Tracker* tracker) const;

signals:
    void clientsChanged(psn::ClientList* clients);

private:
    void rebuild();
    void stopFollowing();
    void addClient(Client* client);
    void removeClient(Client* client);
    void removePair(Client* client, Tracker* tracker);

    // Guarded: the lists may go while they are followed.
    QPointer<ClientList> _clients;
    QPointer<ClientList> _followedClients;
};

} // namespace psn
