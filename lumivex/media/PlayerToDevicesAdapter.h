#pragma once

#include "lumivex/media/AbstractPlayerToDevicesAdapter.h"
#include "lumivex/media/Player.h"

namespace lumivex {

// The camera library's adapter, for its QML panels: replays a camera-library player into a
// device list. It counts no bandwidth: cameras keep the rates their own link reports.
class PlayerToDevicesAdapter : public AbstractPlayerToDevicesAdapter {
    Q_OBJECT
    Q_PROPERTY(lumivex::Player* player READ player WRITE setPlayer NOTIFY playerChanged)

public:
    explicit PlayerToDevicesAdapter(QObject* parent = nullptr);
    ~PlayerToDevicesAdapter() override;

    Player* player() const { return _player; }

public slots:
    virtual bool setPlayer(lumivex::Player* player);

signals:
    void playerChanged(lumivex::Player* player);

private:
    QPointer<Player> _player;
};

} // namespace lumivex
