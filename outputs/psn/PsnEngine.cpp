/*
 * Turns the targets of a show into the trackers of a PosiStageNet server. onInit wires server and
 * adapter signals to the module's status and counters, onInitProperties declares the parameters,
 * and onEnable pushes their values to the server, starts it and ties the show's targets to
 * trackers. From then on Target::updated drives updateTrackerFromTarget, which fills the tracker
 * that the server sends. The ties live in _tracking, emptied at disable and before tying again,
 * while the trackers stay in their list.
 */
#include "outputs/psn/PsnEngine.h"

#include "model/show/ActionParam.h"
#include "model/show/Show.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"
#include "psn/MulticastServer.h"
#include "psn/Server.h"
#include "psn/TrackerList.h"
#include "scripting/ParamRange.h"

#include <optional>
#include <tuple>

namespace tesmir {

namespace {

// One name serves to declare a parameter, read it back and refuse or accept it. A refusal is
// lifted per name, so a setter must accept under the name it refused.
const QString OUTPUT_NAME = QStringLiteral("output_name");
const QString OUTPUT_IP = QStringLiteral("output_ip");
const QString OUTPUT_PORT = QStringLiteral("output_port");
const QString OUTPUT_TTL = QStringLiteral("output_ttl");
const QString OUTPUT_FREQUENCY = QStringLiteral("output_frequency");
const QString X_REMAP = QStringLiteral("x_remap");
const QString Y_REMAP = QStringLiteral("y_remap");
const QString Z_REMAP = QStringLiteral("z_remap");
const QString SEND_ONLY_VALID = QStringLiteral("output_send_only_valid");

// These are the choices offered for the remap parameters. remapAxis itself reads looser text: "z-"
// gives the same as "-Z".
const QStringList AXES = {"X", "Y", "Z", "-X", "-Y", "-Z"};

} // namespace

PsnEngine::PsnEngine(QObject* parent)
    : BuiltInModuleEngine(parent)
    , _server(new psn::Server(this))
    , _adapter(new psn::MulticastServer(this))
    , _trackers(new psn::TrackerList(this, {}, {}))
{
    _server->setAdapter(_adapter);
    _server->setTrackers(_trackers);
}

void PsnEngine::onInit()
{
    // Made once and kept through enable and disable: untrackAll only cuts the connections held in
    // _tracking.
    connect(_adapter, &psn::MulticastServer::rxBytesTotalChanged, this, &PsnEngine::setRxBytesTotal);
    connect(_adapter, &psn::MulticastServer::txBytesTotalChanged, this, &PsnEngine::setTxBytesTotal);
    connect(_adapter, &psn::MulticastServer::rxBytesPerSecondsChanged, this, &PsnEngine::setRxBytesPerSeconds);
    connect(_adapter, &psn::MulticastServer::txBytesPerSecondsChanged, this, &PsnEngine::setTxBytesPerSeconds);
    connect(_server, &psn::Server::isBoundedChanged, this, [this](bool bound) { setConnectionState(bound ? 3 : 0); });
    // INFO and DATA sends share one counter, which grows by one at each signal.
    const auto countStep = [this] { setPacketSentCount(packetSentCount() + 1); };
    connect(_adapter, &psn::MulticastServer::sendInfoPackets, this, countStep);
    connect(_adapter, &psn::MulticastServer::sendDataPackets, this, countStep);
    connect(_adapter, &psn::MulticastServer::trackersLeftOut, this, &PsnEngine::reportLeftOut);
    setConnectionAvailable(false);
    setRxAvailable(false);
    setTxAvailable(true);
}

void PsnEngine::onInitProperties()
{
    // The setup lambdas below hold this one by reference, so they must run before onInitProperties
    // returns.
    const auto network = [](ActionParam* p, const char* name, const char* description, const QVariant& value) {
        p->setHumanName(tr(name));
        p->setDescription(tr(description));
        p->setValue(value);
        p->setCategory(tr("Network"));
    };
    addString(OUTPUT_NAME, [&](ActionParam* p) { network(p, "Output Name", "Visible name for the psn server.", "Tesmir"); });
    onParamChanged(OUTPUT_NAME, [this](const ActionParam* p) { setOutputName(p->value()); });
    addString(OUTPUT_IP, [&](ActionParam* p) {
        network(p, "Output Ip", "Multicast Ip address. The default value is 236.10.10.10", "236.10.10.10");
    });
    onParamChanged(OUTPUT_IP, [this](const ActionParam* p) { setIpAddress(p->value()); });
    addInt(OUTPUT_PORT, [&](ActionParam* p) {
        network(p, "Output Port", "Output Port for output message. The default value is 56565.", 56565);
    });
    onParamChanged(OUTPUT_PORT, [this](const ActionParam* p) { setIpPort(p->value()); });
    addInt(OUTPUT_TTL, [&](ActionParam* p) { network(p, "Output Ttl", "Time to live for each message.", 8); });
    onParamChanged(OUTPUT_TTL, [this](const ActionParam* p) { setTtl(p->value()); });
    addString(OUTPUT_FREQUENCY, [](ActionParam* p) {
        p->setHumanName(tr("Output Data Frequency"));
        p->setDescription(tr("Frequency of DATA packets"));
        p->setUnit(QStringLiteral("Hz"));
        p->setValue(30.0);
        p->setFrom(1);
        p->setTo(60);
        p->setDecimalCount(0);
        p->setCategory(tr("Network"));
    });
    onParamChanged(OUTPUT_FREQUENCY, [this](const ActionParam* p) { setFrequency(p->value()); });
    // The remaps and the switch below have no change handler: updateTrackerFromTarget reads them
    // afresh at each run, so a change shows at a target's next update.
    for (const auto& [name, human, value] : {std::tuple {X_REMAP, "X Remap", "X"}, std::tuple {Y_REMAP, "Y Remap", "Y"},
             std::tuple {Z_REMAP, "Z Remap", "Z"}}) {
        // The init-captures are needed because a C++17 lambda cannot capture structured bindings
        // by name.
        addString(name, [human = human, value = value](ActionParam* p) {
            p->setHumanName(tr(human));
            p->setValue(QString::fromLatin1(value));
            p->setCategory(tr("Remap"));
            p->setEnumValues(AXES);
        });
    }
    addBool(SEND_ONLY_VALID, [](ActionParam* p) {
        p->setHumanName(tr("Only Send Valid"));
        p->setDescription(tr("When a target is invalid, it won't be send."));
        p->setValue(false);
        p->setCategory(tr("Configuration"));
        p->setUseSwitch(true);
    });
}

void PsnEngine::setOutputName(const QVariant& value) { _server->setName(value.toString()); }

void PsnEngine::setIpAddress(const QVariant& value) { _server->setMulticastGroup(value.toString()); }

void PsnEngine::setIpPort(const QVariant& value)
{
    // The range check comes before the casts, which would wrap a larger number: 70000 would become
    // port 4464. A refused value returns early, so the server keeps the port it had.
    const auto port = wholeNumberIn(value, 1, 65535);
    if (!port)
        return refuseParam(OUTPUT_PORT, tr("Invalid port %1").arg(value.toString()));
    acceptParam(OUTPUT_PORT);
    _server->setMulticastTxPort(static_cast<ushort>(*port));
    _server->setMulticastPort(static_cast<ushort>(*port));
}

void PsnEngine::setTtl(const QVariant& value)
{
    // The bounds are those of a uchar: 0 and 255 pass, -1 and 300 are refused and leave the
    // earlier TTL in force.
    const auto ttl = wholeNumberIn(value, 0, 255);
    if (!ttl)
        return refuseParam(OUTPUT_TTL, tr("Invalid ttl %1").arg(value.toString()));
    acceptParam(OUTPUT_TTL);
    _server->setMulticastTtl(static_cast<uchar>(*ttl));
}

// The value may be text: "60" becomes 60.0, which gives a DATA timer of 16 ms, and 30 gives 33 ms.
void PsnEngine::setFrequency(const QVariant& value) { _server->setDataPacketFrequency(value.toDouble()); }

// Picks the component named in the parameter's text, in any letter case, with x tested before y
// and y before z, so "XY" means x. A minus anywhere in the text flips the sign. Text that names no
// axis, such as "" or "-", returns own unchanged, without the sign.
float PsnEngine::remapAxis(const QString& param, const QVector3D& xyz, float own) const
{
    // Compared without a lowered copy: this runs for every target at every update.
    const QString text = getParamVariant(param).toString();
    const auto names = [&text](char axis) { return text.contains(QLatin1Char(axis), Qt::CaseInsensitive); };
    const float sign = names('-') ? -1.f : 1.f;
    if (names('x'))
        return sign * xyz.x();
    if (names('y'))
        return sign * xyz.y();
    if (names('z'))
        return sign * xyz.z();
    return own;
}

QVector3D PsnEngine::getRemappedXyz(const QVector3D& xyz) const
{
    // Each axis reads the original xyz, never a result just computed, so axes can be swapped: "Y",
    // "X", "Z" turns (1, 2, 3) into (2, 1, 3). One source may also feed several axes.
    return {remapAxis(X_REMAP, xyz, xyz.x()), remapAxis(Y_REMAP, xyz, xyz.y()), remapAxis(Z_REMAP, xyz, xyz.z())};
}

void PsnEngine::updateTrackerFromTarget(const Target* target, psn::Tracker* tracker) const
{
    const bool valid = target->validity() > 0.0;
    const bool onlyValid = getParamVariant(SEND_ONLY_VALID).toBool();
    // The valid-only switch filters nothing but tracker data. With validity 0 and the switch on, a
    // target known only from a tracker is hidden, while one that received a tag or is manual still
    // goes out.
    const bool sent = (target->trackerReceivedOnce() && (valid || !onlyValid)) || target->tagReceivedOnce() ||
        target->manual();
    if (!sent) {
        // Hiding leaves the name, position and validity as last written; they are set again when
        // the target is next shown.
        tracker->setEnabled(false);
        tracker->setUsePos(false);
        tracker->setUseStatus(false);
        return;
    }
    tracker->setEnabled(true);
    tracker->setUsePos(true);
    QVector3D position = target->predictedPosition();
    // Replaced before the remap, so the manual z follows the axes: with x_remap "Z" and a manual z
    // of 7, the tracker's x is 7.
    if (target->mode2D())
        position.setZ(static_cast<float>(target->manualZ()));
    const QVector3D p = getRemappedXyz(position);
    tracker->setUseStatus(true);
    tracker->setName(target->name());
    tracker->setPosX(p.x());
    tracker->setPosY(p.y());
    tracker->setPosZ(p.z());
    tracker->setValidity(static_cast<float>(target->validity()));
    // A manual target goes out as fully valid. Its own validity is written first, so a target at
    // 0.5 makes the tracker change to 0.5 and then back to 1.
    if (target->manual())
        tracker->setValidity(1.f);
}

void PsnEngine::onEnable()
{
    // The setters run before start(), so the server starts with the values the parameters hold
    // now.
    setOutputName(getParamVariant(OUTPUT_NAME));
    setIpAddress(getParamVariant(OUTPUT_IP));
    setIpPort(getParamVariant(OUTPUT_PORT));
    setTtl(getParamVariant(OUTPUT_TTL));
    setFrequency(getParamVariant(OUTPUT_FREQUENCY));
    _server->setOutputEnabled(true);
    _server->setInputEnabled(false);
    // Loopback lets receivers on this same machine hear the packets.
    _server->setMulticastLoopback(true);
    _server->start();
    // Cuts the ties of an earlier enable; otherwise each target update would be handled twice.
    // Without a show the server still runs, with no target tied.
    untrackAll();
    if (!show())
        return;
    TargetList* targets = show()->targetList();
    for (const auto& row : targets->rows())
        trackTarget(row.item);
    _tracking << targets->onInserted(this, [this](Target* target) { trackTarget(target); });
    _tracking << targets->onRemoved(this, [this](Target*, std::uint32_t uid) { untrackTarget(uid); });
}

void PsnEngine::onDisable()
{
    _server->setOutputEnabled(false);
    _server->stop();
    untrackAll();
}

// The tracker takes the target's state at once, so that what the show holds goes out from the
// first frame, not only after the target's next change.
void PsnEngine::trackTarget(Target* target)
{
    const auto follow = [this, target](psn::Tracker* tracker) {
        // With the tracker as context object, Qt drops the connection when either the tracker or
        // the target is destroyed, so the captured pointers are not used after that.
        _tracking << connect(target, &Target::updated, tracker, [this, target, tracker] {
            updateTrackerFromTarget(target, tracker);
        });
        updateTrackerFromTarget(target, tracker);
    };
    // The list key is uid + 1, while the tracker id stays the uid: target 4 is item 5 with id 4.
    // untrackTarget must use the same shift.
    const std::uint32_t key = target->uid() + 1;
    // A tracker left from an earlier enable is reused and refreshed; a new one is filled by follow
    // as it is inserted.
    if (psn::Tracker* tracker = _trackers->item(key))
        follow(tracker);
    else
        _trackers->insert(key, follow);
}

void PsnEngine::untrackTarget(std::uint32_t uid) { _trackers->eraseImpl(uid + 1); }

// A count of 0 is the signal that the frame holds every target again, and replaces the warning
// with a log message.
void PsnEngine::reportLeftOut(const QString& frame, int count)
{
    if (count > 0)
        setInfoWarn(tr("%1 targets do not fit in the %2 frame and are not sent").arg(count).arg(frame));
    else
        setInfoLog(tr("Every target fits in the %1 frame again").arg(frame));
}

void PsnEngine::untrackAll()
{
    // Some handles may already be dead, their tracker or target gone; disconnect then just returns
    // false.
    for (const auto& connection : qAsConst(_tracking))
        disconnect(connection);
    _tracking.clear();
}

} // namespace tesmir
