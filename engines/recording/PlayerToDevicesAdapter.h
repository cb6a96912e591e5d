#pragma once

#include "engines/recording/Player.h"
#include "engines/recording/PlayerRecordEntry.h"
#include "lumivex/media/AbstractPlayerToDevicesAdapter.h"

#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <vector>

namespace tvex {

// The program's adapter: replays the player library's player into a device list, and
// publishes each camera's replayed bytes and frames once a second as its bandwidth and rates.
class PlayerToDevicesAdapter : public lumivex::AbstractPlayerToDevicesAdapter {
    Q_OBJECT
    Q_PROPERTY(tvex::Player* player READ player WRITE setPlayer NOTIFY playerChanged)

public:
    static constexpr int BANDWIDTH_INTERVAL_MS = 1000;

    explicit PlayerToDevicesAdapter(QObject* parent = nullptr);
    ~PlayerToDevicesAdapter() override;

    Player* player() const { return _player; }

public slots:
    virtual bool setPlayer(tvex::Player* player);
    // One tick of the bandwidth timer.
    void publishBandwidths();

signals:
    void playerChanged(tvex::Player* player);

protected:
    void onFrameDelivered(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t bytes) override;

private:
    struct CameraBandwidth {
        std::uint32_t deviceUid = 0;
        std::uint32_t cameraUid = 0;
        std::uint64_t bytes = 0;
        std::uint32_t frames = 0;
    };

    QPointer<Player> _player;
    std::vector<CameraBandwidth> _bandwidths;
    QTimer _bandwidthTimer;
};

} // namespace tvex
