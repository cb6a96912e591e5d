/*
 * Turns HyperIMU JSON messages received over TCP into measures of the show's IMU beacons. A
 * message goes from its socket to handleHyperIMUBytes, which reads the MAC address and five sensor
 * vectors, finds the beacon with that identifier or appends one, and passes the vectors to feed.
 * No beacon is touched before the whole message has been read, so a refused message leaves the
 * list as it was. feed also notes when each beacon was last heard, and makeRoomFor uses those
 * times to pick the beacon that leaves a full list. Messages are refused while no list is set.
 */
#include "engines/sensors/ImuEngine.h"
#include "engines/MakeRoom.h"
#include "common/qt/QtJsonGuard.h"

#include "sensors/nettcpjson/Server.h"
#include "sensors/nettcpjson/Socket.h"

#include "model/show/ImuBeaconList.h"
#include "model/Logger.h"
#include "model/Timestamp.h"

#include "net/stringify/TextScan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector3D>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace tesmir {

namespace {

constexpr const char* MAC_KEY = "MAC address";

// The order matters: handleHyperIMUBytes fills its vectors by this index and feed hands them to
// newMeasure by position, so moving a name here would swap measures without any error.
constexpr std::array<const char*, 5> SENSORS = {
    "accelerometer", "gravity", "gyroscope", "linear acceleration", "rotation vector"};

// The exact key, else the last key in ascending order that holds the name in any case; no
// vector when a value has no finite float (a double past the float range).
std::optional<QVector3D> sensorVector(const QJsonObject& object, const QString& name)
{
    QString key;
    if (object.contains(name)) {
        key = name;
    } else {
        for (const QString& candidate : object.keys()) {
            if (candidate.contains(name, Qt::CaseInsensitive))
                key = candidate;
        }
    }
    // A sensor the phone does not send gives a zero vector and the message still counts; only a
    // number out of range refuses it.
    if (key.isEmpty())
        return QVector3D();
    const QJsonArray values = object.value(key).toArray();
    // A value that is no array reads as an empty one, so it ends here as a zero vector too.
    if (values.size() != 3)
        return QVector3D();
    std::array<float, 3> axes {};
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const double value = values[int(i)].toDouble();
        // Written as a negation so that NaN, which fails every comparison, is caught as well. 1e39
        // is a finite double but above the float maximum of about 3.4e38, so it gives no vector;
        // an element that is no number reads as 0 and passes.
        if (!(std::abs(value) <= double(std::numeric_limits<float>::max())))
            return std::nullopt;
        axes[i] = static_cast<float>(value);
    }
    return QVector3D(axes[0], axes[1], axes[2]);
}

} // namespace

ImuEngine::ImuEngine(QObject* parent)
    : BaseEngine(parent)
    , _server(new nettcpjson::Server(this))
    , _refusals(Logger::IMUENGINE, fmt::format("[{}] Fail to handle HyperIMU message", static_cast<const void*>(this)))
{
    _server->setObjectName("server");
    // The signal connected below reports later changes only, so the starting port is set directly.
    _server->setPort(_jsonServerPort);
    connect(this, &ImuEngine::jsonServerPortChanged, _server, &nettcpjson::Server::setPort);
    // Only a phone's samples keep its connection in use: chatter from a peer leaves its place to
    // a sensor.
    _server->connectToSocket([this](nettcpjson::Socket* socket) {
        connect(socket, &nettcpjson::Socket::jsonAvailable, this, [this, socket](const QString& json) {
            if (handleHyperIMUBytes(json.toUtf8()))
                socket->noteTaken();
        });
    });
}

bool ImuEngine::setJsonServerPort(const quint16& value)
{
    if (_jsonServerPort == value)
        return false;
    _jsonServerPort = value;
    emit jsonServerPortChanged(value);
    return true;
}

bool ImuEngine::setBeacons(ImuBeaconList* value)
{
    if (_beacons == value)
        return false;
    _beacons = value;
    emit beaconsChanged();
    return true;
}

void ImuEngine::onStart() { _server->start(); }

void ImuEngine::onStop() { _server->stop(); }

void ImuEngine::onUpdate(qulonglong) {}

std::optional<std::uint64_t> ImuEngine::parseMacAddress(const QByteArray& text)
{
    stringify::scan::Cursor cursor(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    std::uint64_t identifier = 0;
    for (int group = 0; group < 6; ++group) {
        unsigned byte = 0;
        if ((group > 0 && !cursor.take(':')) || cursor.hexadecimal(2, byte) == 0)
            return std::nullopt;
        // The first group ends up in the highest byte: "1:2:3:4:5:6" grows from 0x01 to 0x0102 and
        // ends as 0x010203040506.
        identifier = identifier << 8 | byte;
    }
    // Text after the sixth group, such as a seventh one, makes the whole address invalid.
    if (!cursor.atEnd())
        return std::nullopt;
    return identifier;
}

void ImuEngine::handleHyperIMUJson(QString json) { handleHyperIMUBytes(json.toUtf8()); }

bool ImuEngine::handleHyperIMUBytes(const QByteArray& json)
{
    const auto* self = static_cast<const void*>(this);
    // The guarded pointer clears itself when the list is destroyed, so this also covers a list
    // deleted while phones still stream.
    if (!_beacons) {
        _refusals.error("[{}] Fail to handle HyperIMU message. Please set a beacons list to ImuEngine", self);
        return false;
    }
    const common::qt::JsonReading reading = common::qt::readOutsideJson(json);
    if (!reading.ok()) {
        _refusals.error(
            "[{}] Fail to handle HyperIMU message. Fail to parse json error : {}", self, reading.error.toStdString());
        return false;
    }
    // A root that is no object gives an empty object, which then fails the key test below.
    const QJsonObject object = reading.document.object();
    if (!object.contains(MAC_KEY)) {
        _refusals.warn("[{}] Fail to handle HyperIMU message. Receive packet without 'MAD address field'", self);
        return false;
    }
    // An address that is no JSON string reads as empty text and is refused by the parser.
    const auto identifier = parseMacAddress(object.value(MAC_KEY).toString().toUtf8());
    if (!identifier) {
        _refusals.error("[{}] Fail to handle HyperIMU message. Fail to parse mac address", self);
        return false;
    }
    // All five vectors are read before any beacon is looked up, so one bad value cannot leave a
    // beacon half updated or append an empty one.
    std::array<QVector3D, SENSORS.size()> v;
    for (std::size_t i = 0; i < SENSORS.size(); ++i) {
        const auto vector = sensorVector(object, QString::fromLatin1(SENSORS[i]));
        if (!vector) {
            _refusals.error(
                "[{}] Fail to handle HyperIMU message. Value of '{}' is not a finite number", self, SENSORS[i]);
            return false;
        }
        v[i] = *vector;
    }
    for (const auto& row : _beacons->rows()) {
        if (row.item->identifier() == *identifier) {
            feed(*row.item, v);
            return true;
        }
    }
    if (!makeRoomFor(*identifier)) {
        warnDropped(*identifier);
        return true;
    }
    // The discovered flag is what later allows this beacon to give way in makeRoomFor; the first
    // sample is fed at once, so the beacon has a last heard time from the start.
    _beacons->append([&](ImuBeacon* beacon) {
        beacon->setIdentifier(*identifier);
        beacon->setDiscovered(true);
        feed(*beacon, v);
    });
    return true;
}

void ImuEngine::feed(ImuBeacon& beacon, const std::array<QVector3D, 5>& v)
{
    // The time is overwritten on each sample, while `inserted` is true only for the first, which
    // keeps it to one destroyed connection per entry.
    const auto [entry, inserted] = _heard.insert_or_assign(&beacon, Timestamp::now());
    // The pointer serves only as a key here, since the beacon part of the object is already gone
    // when destroyed is emitted. Without the erase, a new beacon at the same address would inherit
    // the old time.
    if (inserted)
        connect(&beacon, &QObject::destroyed, this, [this, key = entry->first] { _heard.erase(key); });
    beacon.newMeasure(v[0], v[1], v[2], v[3], v[4]);
}

std::uint64_t ImuEngine::lastHeard(const ImuBeacon& beacon) const
{
    const auto found = _heard.find(&beacon);
    return found == _heard.end() ? 0 : found->second;
}

bool ImuEngine::heardRecently(const ImuBeacon& beacon, std::uint64_t now) const
{
    // The minimum keeps the unsigned difference from wrapping: heard at 1005 with `now` 1000 gives
    // 0, still recent. Heard at 2500 with `now` 5000 gives exactly 2500, which is no longer
    // recent.
    const auto found = _heard.find(&beacon);
    return found != _heard.end() && now - std::min(now, found->second) < GIVE_WAY_SILENCE_MS;
}

// A beacon the input made, that nobody named and whose phone has been silent for the give-way time
// may give way: the one silent longest, those this engine never heard first.
bool ImuEngine::makeRoomFor(std::uint64_t identifier)
{
    // Read once, so that all beacons are judged against the same instant.
    const std::uint64_t now = Timestamp::now();
    const auto mayGo = [&](const ImuBeacon& beacon) {
        return beacon.discovered() && beacon.name().isEmpty() && !heardRecently(beacon, now);
    };
    const auto heard = [this](const ImuBeacon& beacon) { return lastHeard(beacon); };
    return makeRoom(*_beacons, MAX_BEACONS, mayGo, heard, [&](const ImuBeacon& leaving) {
        _evictions.warn("[{}] Beacon {:012x} gives way to {:012x}: the list holds {} beacons already and it is the "
                        "unnamed one silent longest",
            static_cast<const void*>(this), leaving.identifier(), identifier, MAX_BEACONS);
    });
}

void ImuEngine::warnDropped(std::uint64_t identifier)
{
    _drops.warn("[{}] Drop HyperIMU message of {:012x}: the list holds {} beacons already, none unnamed and silent "
                "for {} ms",
        static_cast<const void*>(this), identifier, MAX_BEACONS, GIVE_WAY_SILENCE_MS);
}

void ImuEngine::fillSlot(EngineSlots& places)
{
    places.fill(
        EngineSlotId::Imu, [](QObject* parent) { return new ImuEngine(parent); },
        [](BaseEngine& engine, Show* show) {
            // Without a show the list is cleared, and messages are refused until the next show
            // brings one.
            static_cast<ImuEngine&>(engine).setBeacons(show ? show->imuBeaconList() : nullptr);
        });
}

} // namespace tesmir
