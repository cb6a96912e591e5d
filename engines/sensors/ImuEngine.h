#pragma once

#include "engines/BaseEngine.h"
#include "engines/EngineSlots.h"
#include "model/Logger.h"
#include "model/Timestamp.h"

#include "common/qt/RateLimitedLogger.h"

#include <QByteArray>
#include <QVector3D>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace nettcpjson {
class Server;
}

namespace tesmir {

class ImuBeacon;
class ImuBeaconList;

// The HyperIMU input: phones stream one JSON object per sample to a JSON stream server, and each
// phone, known by its MAC address, keeps one IMU beacon of the list up to date. Nothing happens
// at the tick. Main thread only.
class ImuEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(quint16 jsonServerPort READ jsonServerPort WRITE setJsonServerPort RESET resetJsonServerPort NOTIFY
            jsonServerPortChanged)
    Q_PROPERTY(tesmir::ImuBeaconList* beacons READ beacons WRITE setBeacons RESET resetBeacons NOTIFY beaconsChanged)

public:
    static constexpr quint16 DEFAULT_PORT = 2055;
    // A stray sender must not fill the show: with this many beacons, a new phone is given one only
    // when a beacon nobody uses gives way.
    static constexpr int MAX_BEACONS = 64;
    // A beacon gives way only once its phone has been silent this long (the monotonic clock), as a
    // camera device counts as gone once its announcements stopped for 2.5 s: a phone that streams
    // keeps its beacon whatever comes after it.
    static constexpr std::uint64_t GIVE_WAY_SILENCE_MS = 2500;
    // The lines about messages of new phones dropped for a full list: a few in full, then a count
    // per second.
    static constexpr common::LogBudget DROP_LINE_BUDGET {16, 1000};

    explicit ImuEngine(QObject* parent = nullptr);
    // Makes this engine the root engine's HyperIMU place.
    static void fillSlot(EngineSlots& places);

    quint16 jsonServerPort() const { return _jsonServerPort; }
    ImuBeaconList* beacons() const { return _beacons; }
    nettcpjson::Server* server() const { return _server; }

    virtual bool setJsonServerPort(const quint16& value);
    virtual bool setBeacons(ImuBeaconList* value);
    void resetJsonServerPort() { setJsonServerPort(DEFAULT_PORT); }
    void resetBeacons() { setBeacons(nullptr); }

    // The 48-bit identifier of "aa:bb:cc:dd:ee:ff" (one or two hexadecimal digits per group).
    static std::optional<std::uint64_t> parseMacAddress(const QByteArray& text);

    // One message as received, whatever its bytes. True when it was a phone's sample, also one
    // dropped for a full list: the connection it came on is in use.
    bool handleHyperIMUBytes(const QByteArray& json);

public slots:
    void handleHyperIMUJson(QString json);

    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong dt) override;

signals:
    void jsonServerPortChanged(quint16 jsonServerPort);
    void beaconsChanged();

private:
    // Whether a new phone may have a beacon, one giving way when the list is full.
    bool makeRoomFor(std::uint64_t identifier);
    void warnDropped(std::uint64_t identifier);
    void feed(ImuBeacon& beacon, const std::array<QVector3D, 5>& v);
    // Whether this engine heard the beacon's phone within the give-way silence before `now`.
    bool heardRecently(const ImuBeacon& beacon, std::uint64_t now) const;
    // When this engine last fed it; 0 when it never did.
    std::uint64_t lastHeard(const ImuBeacon& beacon) const;

    quint16 _jsonServerPort = DEFAULT_PORT;
    QPointer<ImuBeaconList> _beacons;
    nettcpjson::Server* _server;
    // When this engine last fed each beacon (the monotonic clock), as long as the beacon lives.
    std::unordered_map<const ImuBeacon*, std::uint64_t> _heard;
    // One line per beacon that gives way, and a peer can make new addresses without end.
    common::qt::RateLimitedLogger<Timestamp> _evictions {
        Logger::IMUENGINE, fmt::format("[{}] Beacons giving way", static_cast<const void*>(this))};
    // Every refused message is a peer's doing: a flood of them must not bury the log.
    common::qt::RateLimitedLogger<Timestamp> _refusals;
    // Each message of a new phone while the list is full, and a peer can make new addresses without end.
    common::qt::RateLimitedLogger<Timestamp> _drops {Logger::IMUENGINE,
        fmt::format("[{}] Messages of new phones dropped", static_cast<const void*>(this)), DROP_LINE_BUDGET};
};

} // namespace tesmir
