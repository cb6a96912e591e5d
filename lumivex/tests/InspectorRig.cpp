/*
 * Gives tests objects in a chosen state, files to open and a discovery of devices they can steer.
 * State is set by name through tables of setters. Discovery runs a client against UDP datagrams
 * from a local socket, inside a private network namespace and with a clock moved by hand.
 * startDiscovery has to succeed before announce or advanceDiscoveryClock, which use the objects it
 * creates and stopDiscovery releases.
 */
#include "InspectorRig.h"

#include "Announcements.h"

#include "lumivex/Camera.h"
#include "lumivex/Device.h"
#include "lumivex/media/tests/GeneratedRecord.h"

#include "common/testing/FreePort.h"
#include "common/testing/NetworkNamespace.h"

#include <QFile>
#include <QHostAddress>

#include <functional>
#include <map>

namespace lumivex::test {

namespace {

template <class Object> using Setters = std::map<QString, std::function<void(Object&, const QVariant&)>>;

const Setters<Camera>& cameraSetters()
{
    // Built once, on the first call. QVariant conversions do not fail loudly: a value that cannot
    // be converted becomes 0, false or an empty string.
    static const Setters<Camera> setters {
        {"name", [](Camera& c, const QVariant& v) { c.setName(v.toString()); }},
        {"type", [](Camera& c, const QVariant& v) { c.setType(v.toInt()); }},
        {"width", [](Camera& c, const QVariant& v) { c.setWidth(v.toInt()); }},
        {"height", [](Camera& c, const QVariant& v) { c.setHeight(v.toInt()); }},
        {"isRunning", [](Camera& c, const QVariant& v) { c.setRunning(v.toBool()); }},
        {"isConnected", [](Camera& c, const QVariant& v) { c.setConnected(v.toBool()); }},
        {"bandwidth", [](Camera& c, const QVariant& v) { c.setBandwidth(v.toULongLong()); }},
        {"lostFrames", [](Camera& c, const QVariant& v) { c.setLostFrames(v.toULongLong()); }},
        {"measuredFps", [](Camera& c, const QVariant& v) { c.setMeasuredFps(v.toFloat()); }},
        {"temperature", [](Camera& c, const QVariant& v) { c.setTemperature(v.toFloat()); }},
        {"fpsAvailable", [](Camera& c, const QVariant& v) { c.setFpsAvailable(v.toBool()); }},
        {"exposureAvailable", [](Camera& c, const QVariant& v) { c.setExposureAvailable(v.toBool()); }},
        {"masterGainAvailable", [](Camera& c, const QVariant& v) { c.setMasterGainAvailable(v.toBool()); }},
        {"redGainAvailable", [](Camera& c, const QVariant& v) { c.setRedGainAvailable(v.toBool()); }},
        {"gainBoostAvailable", [](Camera& c, const QVariant& v) { c.setGainBoostAvailable(v.toBool()); }},
        {"globalShutterAvailable", [](Camera& c, const QVariant& v) { c.setGlobalShutterAvailable(v.toBool()); }},
        {"isUpdating", [](Camera& c, const QVariant& v) { c.setUpdating(v.toBool()); }},
        {"updateProgressTime", [](Camera& c, const QVariant& v) { c.setUpdateProgressTime(v.toULongLong()); }},
        {"updateRequiredTime", [](Camera& c, const QVariant& v) { c.setUpdateRequiredTime(v.toULongLong()); }},
    };
    return setters;
}

const Setters<Device>& deviceSetters()
{
    static const Setters<Device> setters {
        {"name", [](Device& d, const QVariant& v) { d.setName(v.toString()); }},
        {"isRunning", [](Device& d, const QVariant& v) { d.setRunning(v.toBool()); }},
        {"isConnected", [](Device& d, const QVariant& v) { d.setConnected(v.toBool()); }},
        {"bandwidth", [](Device& d, const QVariant& v) { d.setBandwidth(v.toULongLong()); }},
        {"lostFrames", [](Device& d, const QVariant& v) { d.setLostFrames(v.toULongLong()); }},
        {"temperature", [](Device& d, const QVariant& v) { d.setTemperature(v.toDouble()); }},
        {"deviceModel", [](Device& d, const QVariant& v) { d.setDeviceModel(v.toInt()); }},
    };
    return setters;
}

// Applies values in key order, as QVariantMap is sorted, so height is set before width whatever
// order the caller used. A key without a setter makes at() throw std::out_of_range after the keys
// before it have been applied.
template <class Object> void apply(Object& object, const Setters<Object>& setters, const QVariantMap& values)
{
    for (auto value = values.begin(); value != values.end(); ++value)
        setters.at(value.key())(object, value.value());
}

} // namespace

InspectorRig::InspectorRig(QObject* parent)
    : QObject(parent)
{
}

InspectorRig::~InspectorRig() = default;

// Picks the table by the object's real type. A null pointer or an object of another type fails
// both casts, and nothing is set.
void InspectorRig::setState(QObject* object, const QVariantMap& values) const
{
    if (auto* camera = qobject_cast<Camera*>(object))
        apply(*camera, cameraSetters(), values);
    else if (auto* device = qobject_cast<Device*>(object))
        apply(*device, deviceSetters(), values);
}

QString InspectorRig::writeRecord(const QString& name)
{
    const QString path = _files.filePath(name);
    GeneratedRecord().write(path.toStdString());
    return path;
}

// Returns an empty string when the file cannot be opened or the write reports an error. An
// existing file of that name is truncated, and the QFile destructor closes the file before the
// caller gets the path.
QString InspectorRig::writeText(const QString& name, const QString& text)
{
    const QString path = _files.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return {};
    return path;
}

bool InspectorRig::startDiscovery()
{
    // The namespace is entered once per rig: the flag survives stopDiscovery, so a restart goes
    // straight on to a new clock, port and client.
    if (!_inNamespace && !common::testing::NetworkNamespace::enterPrivate(_discoveryError))
        return false;
    _inNamespace = true;
    _clock = std::make_unique<common::testing::ManualClock<Timestamp, std::int64_t>>(1'000'000);
    _port = common::testing::freeUdpPort();
    _client = std::make_unique<NotifyDeviceClient>();
    _client->setDevices(&_discovered);
    _announcer = std::make_unique<QUdpSocket>();
    // Port 0 lets the system choose the sending port; && keeps the client from starting if the
    // bind fails.
    return _announcer->bind(QHostAddress(QHostAddress::LocalHost), 0) && _client->start(_port);
}

void InspectorRig::stopDiscovery()
{
    // The client goes first because it was given a pointer to _discovered, which is cleared last.
    _client.reset();
    _announcer.reset();
    _clock.reset();
    _discovered.clear();
}

void InspectorRig::announce(const QVariantMap& fields)
{
    // The defaults of Announcement stand in for fields the caller leaves out. serial, ip and
    // version are dereferenced below, so they must hold a value by default.
    Announcement a;
    a.name = fields.value(QStringLiteral("name"), QString::fromStdString(a.name)).toString().toStdString();
    a.serial = fields.value(QStringLiteral("serial"), QString::fromStdString(*a.serial)).toString().toStdString();
    a.ip = fields.value(QStringLiteral("ip"), QString::fromStdString(*a.ip)).toString().toStdString();
    // The narrowing casts keep only the low bits: a mask of 300 is sent as 44.
    a.mask = std::uint8_t(fields.value(QStringLiteral("mask"), a.mask).toUInt());
    a.port = std::uint16_t(fields.value(QStringLiteral("port"), a.port).toUInt());
    a.version = fields.value(QStringLiteral("version"), QString::fromStdString(*a.version)).toString().toStdString();
    a.timestamp = fields.value(QStringLiteral("timestamp"), qulonglong(a.timestamp)).toULongLong();
    a.clients = std::uint8_t(fields.value(QStringLiteral("clients"), a.clients).toUInt());
    a.maxClients = std::uint8_t(fields.value(QStringLiteral("maxClients"), a.maxClients).toUInt());
    a.exclusive = fields.value(QStringLiteral("exclusive"), a.exclusive).toBool();
    const Bytes datagram = datagramOf(a);
    // Sending does not wait for the client to read the datagram, so a caller has to wait for the
    // effect.
    _announcer->writeDatagram(reinterpret_cast<const char*>(datagram.data()), qint64(datagram.size()),
        QHostAddress(_client->address()), _port);
}

void InspectorRig::advanceDiscoveryClock(int ms)
{
    // Time moves first, so the check that follows runs at the new time and a timeout can be tested
    // without real waiting.
    _clock->advance(ms);
    _client->checkTimeouts();
}

} // namespace lumivex::test
