/*
 * Turns the state of a show into outgoing OSC messages. Each update() walks the show, pushes its
 * values by key into the store of entries, then sweeps the store for entries not yet sent or due
 * for a repeat. The sweep only collects into _outgoing; signals and sink calls follow it. A value
 * normally goes straight from its QVariant into a packet kept with its entry. The slower route
 * through a QVariantMap serves listeners of the feedback signal, a sink that takes maps, and
 * values that cannot be written, whose errors it reports.
 */
#include "outputs/osc/TesmirOscFeedback.h"

#include "outputs/osc/OscArguments.h"
#include "outputs/osc/OscKeyCache.h"
#include "outputs/osc/OscMessageConverter.h"
#include "outputs/osc/OscUdpServer.h"

#include "model/OscName.h"
#include "model/show/Action.h"
#include "model/show/ActionArea.h"
#include "model/show/ActionAreaList.h"
#include "model/show/ActionGroup.h"
#include "model/show/ActionGroupList.h"
#include "model/show/ActionList.h"
#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"
#include "model/show/Timecode.h"

#include "platform/osc/Error.h"
#include "platform/osc/Writer.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"

#include <QMetaMethod>

#include <cstring>
#include <stdexcept>
#include <utility>

namespace tesmir {

namespace {

// Keys carry neither the leading slash nor the prefix, which are added when a message is made:
// with the prefix "tesmir", timecode/enabled goes out as /tesmir/timecode/enabled.
const QString KIT_NAME = QStringLiteral("uwb/kit_name");
const QString USE_MAIN_ELIKO_SERVER = QStringLiteral("uwb/use_main_eliko_server");
const QString TIMECODE_ENABLED = QStringLiteral("timecode/enabled");
const QString TIMECODE_CONNECTED = QStringLiteral("timecode/connected");
const QString TIMECODE_PLAYBACK_ENABLED = QStringLiteral("timecode/playback_enabled");

// These end in a slash because the object's name follows directly: targets/ then lead then
// /position.
const QString TARGETS = QStringLiteral("targets/");
const QString ACTION_GROUPS = QStringLiteral("action_groups/");
const QString ACTION_AREAS = QStringLiteral("action_areas/");
const QString OSSELS = QStringLiteral("ossels/");
const QString MODULES = QStringLiteral("modules/");

// The Module::connectionState() that pushModules sends as true; any other state goes out as false.
constexpr int CONNECTED = 3;

} // namespace

TesmirOscFeedback::TesmirOscFeedback(QObject* parent)
    : QObject(parent)
    , _keys(std::make_unique<OscKeyCache>(_entries, _prefix))
{
    // Qt calls slots in the order they were connected, so this one, made in the constructor,
    // empties the store before outside listeners hear of the new show.
    connect(this, &TesmirOscFeedback::showChanged, this, &TesmirOscFeedback::clear);
}

// Defined here because deleting the key cache through its smart pointer needs the complete
// OscKeyCache type.
TesmirOscFeedback::~TesmirOscFeedback() = default;

bool TesmirOscFeedback::setShow(Show* value)
{
    if (_show == value)
        return false;
    _show = value;
    emit showChanged();
    return true;
}

bool TesmirOscFeedback::setPrefix(const QString& value)
{
    if (_prefix == value)
        return false;
    _prefix = value;
    // Whether an object's messages fit depends on the prefix: every object is looked at again.
    _keys->clear();
    // Packets already written hold the old prefix in their address, so they must not be reused.
    _entries.forgetPackets();
    emit prefixChanged(_prefix);
    return true;
}

bool TesmirOscFeedback::setUpdateMs(int value)
{
    if (_updateMs == value)
        return false;
    _updateMs = value;
    emit updateMsChanged(_updateMs);
    return true;
}

QString TesmirOscFeedback::escapeOscName(const QString& name)
{
    return OscName::escape(name);
}

// Throws std::invalid_argument for a type that has no OSC form; messageOf catches it and makes an
// error text of it. An invalid QVariant has a null typeName(), which must not be added to a
// std::string, hence the "?".
QVariantList TesmirOscFeedback::toOscArguments(const QVariant& value)
{
    auto arguments = OscArguments::maps(value);
    if (!arguments)
        throw std::invalid_argument(std::string("Unsupported variant ") + (value.typeName() ? value.typeName() : "?"));
    return *arguments;
}

// Entries and cached keys go together. Values pushed afterwards start as never sent, so the next
// pass sends all of them, whatever the period.
void TesmirOscFeedback::clear()
{
    _entries.clear();
    _keys->clear();
}

void TesmirOscFeedback::updateFromShow()
{
    if (!_show)
        return;
    _entries.push(KIT_NAME, _show->usedKitName());
    _entries.push(USE_MAIN_ELIKO_SERVER, _show->useMainElikoServer());
    const Timecode& timecode = *_show->timecodeObject();
    _entries.push(TIMECODE_ENABLED, timecode.enabled());
    _entries.push(TIMECODE_CONNECTED, timecode.connected());
    _entries.push(TIMECODE_PLAYBACK_ENABLED, timecode.playbackEnabled());
    pushTargets();
    pushActionGroups();
    pushActionAreas();
    pushDevices();
    pushModules();
    // Pruning has to wait for the end of the walk, when every list has asked for the keys of its
    // objects.
    _keys->prune();
}

void TesmirOscFeedback::pushTargets()
{
    for (const auto& row : _show->targetList()->rows()) {
        const Target& target = *row.item;
        // The number given to push() is the position in this list of suffixes, so the two must be
        // changed together: push(5, ...) on a target named lead fills targets/lead/position.
        auto& keys = _keys->keys(&target, target.name(), TARGETS,
            {QLatin1String("/prediction"), QLatin1String("/prediction_samples"), QLatin1String("/smoothing"),
                QLatin1String("/manualz"), QLatin1String("/manual"), QLatin1String("/position")});
        // An object the cache cannot address is left out as a whole; update() reports the skipped
        // ones after the pass.
        if (!keys.addressable())
            continue;
        keys.push(0, target.prediction());
        keys.push(1, target.predictionSamples());
        keys.push(2, target.smoothingTime());
        keys.push(3, target.manualZ());
        keys.push(4, target.manual());
        keys.push(5, target.position());
    }
}

void TesmirOscFeedback::pushActionGroups()
{
    for (const auto& groupRow : _show->actionGroupList()->rows()) {
        const ActionGroup& group = *groupRow.item;
        auto& groupKeys =
            _keys->keys(&group, group.name(), ACTION_GROUPS, {QLatin1String("/enabled"), QLatin1String("/actions/")});
        // Leaving out a group also leaves out its actions and their parameters, since their keys
        // would begin with the group's.
        if (!groupKeys.addressable())
            continue;
        groupKeys.push(0, group.enabled());
        // Slot 1 is never pushed as a value; it is the stem for the keys of the actions, for
        // example action_groups/intro/actions/. The slot 1 of each action serves its parameters in
        // the same way.
        const QString actions = groupKeys[1];
        for (const auto& actionRow : group.actions()->rows()) {
            const Action& action = *actionRow.item;
            auto& actionKeys = _keys->keys(
                &action, action.name(), actions, {QLatin1String("/enabled"), QLatin1String("/parameters/")});
            if (!actionKeys.addressable())
                continue;
            actionKeys.push(0, action.enabled());
            const QString parameters = actionKeys[1];
            for (const auto& paramRow : action.params()->rows()) {
                const ActionParam& param = *paramRow.item;
                auto& paramKeys = _keys->keys(&param, param.name(), parameters, {QLatin1String("")});
                // The value keeps whatever type the parameter holds; one that OSC cannot carry is
                // found only when its message is made, and becomes an error there.
                if (paramKeys.addressable())
                    paramKeys.push(0, param.value());
            }
        }
    }
}

void TesmirOscFeedback::pushActionAreas()
{
    for (const auto& row : _show->actionAreaList()->rows()) {
        const ActionArea& area = *row.item;
        auto& keys = _keys->keys(&area, area.name(), ACTION_AREAS,
            {QLatin1String("/enabled"), QLatin1String("/visible"), QLatin1String("/position"),
                QLatin1String("/rotation"), QLatin1String("/scale")});
        if (!keys.addressable())
            continue;
        keys.push(0, area.enabled());
        keys.push(1, area.visible());
        keys.push(2, area.position());
        keys.push(3, area.rotation());
        keys.push(4, area.scale());
    }
}

void TesmirOscFeedback::pushDevices()
{
    for (const auto& deviceRow : _show->lumivexDeviceList()->rows()) {
        const lumivex::Device& device = *deviceRow.item;
        auto& deviceKeys = _keys->keys(&device, device.name(), OSSELS,
            {QLatin1String("/enabled"), QLatin1String("/connected"), QLatin1String("/address"),
                QLatin1String("/port"), QLatin1String("/bandwidth"), QLatin1String("/temperature"),
                QLatin1String("/cameras/")});
        if (!deviceKeys.addressable())
            continue;
        // enabled tells whether a connection is wanted and connected whether there is one, so the
        // two may differ while a device is unreachable.
        deviceKeys.push(0, device.connectRequested());
        deviceKeys.push(1, device.isConnected());
        deviceKeys.push(2, device.address());
        deviceKeys.push(3, int(device.port()));
        deviceKeys.push(4, qulonglong(device.bandwidth()));
        // The device's flag also decides for its cameras below: without it no temperature is
        // pushed for either, rather than a meaningless number.
        const bool temperature = device.temperatureAvailable();
        if (temperature)
            deviceKeys.push(5, double(device.temperature()));
        // Slot 6 is the stem of the camera keys, not a value.
        const QString cameras = deviceKeys[6];
        for (const auto& cameraRow : device.cameras()->rows()) {
            const lumivex::Camera& camera = *cameraRow.item;
            auto& keys = _keys->keys(&camera, camera.name(), cameras,
                {QLatin1String("/connected"), QLatin1String("/bandwidth"), QLatin1String("/fps"),
                    QLatin1String("/temperature")});
            if (!keys.addressable())
                continue;
            keys.push(0, camera.isConnected());
            keys.push(1, qulonglong(camera.bandwidth()));
            keys.push(2, float(camera.measuredFps()));
            if (temperature)
                keys.push(3, float(camera.temperature()));
        }
    }
}

void TesmirOscFeedback::pushModules()
{
    for (const auto& row : _show->moduleList()->rows()) {
        const Module& module = *row.item;
        auto& keys = _keys->keys(&module, module.name(), MODULES,
            {QLatin1String("/enabled"), QLatin1String("/description"), QLatin1String("/connected"),
                QLatin1String("/info_message"), QLatin1String("/rx_bytes_per_second"),
                QLatin1String("/tx_bytes_per_second")});
        if (!keys.addressable())
            continue;
        keys.push(0, module.enabled());
        keys.push(1, module.description());
        // Slots 2, 4 and 5 are filled only for modules that have a connection or count their
        // traffic, so a false or a zero there is a real reading.
        if (module.connectionAvailable())
            keys.push(2, module.connectionState() == CONNECTED);
        keys.push(3, module.infoMessage());
        if (module.rxAvailable())
            keys.push(4, qulonglong(module.rxBytesPerSeconds()));
        if (module.txAvailable())
            keys.push(5, qulonglong(module.txBytesPerSeconds()));
    }
}

void TesmirOscFeedback::update(std::chrono::milliseconds elapsed)
{
    updateFromShow();
    // Handed on after the walk, so that a receiver may clear or refill the store (or run a pass:
    // each pass hands on what it collected itself).
    QStringList errors;
    _entries.sweep([&](const QString& key, const QVariant& value, OscSent& sent) {
        // An entry without a send time has not been sent yet and goes out at once; the others wait
        // for isDue.
        if (sent.elapsed && !isDue(*sent.elapsed, elapsed))
            return;
        // Set before the attempt, so a value that fails to send waits like one that was sent.
        sent.elapsed = std::chrono::milliseconds(0);
        send(key, value, sent, errors);
    });
    Outgoing outgoing;
    // The pass takes its messages out of the member before calling anyone. A receiver that starts
    // another update() then fills an empty _outgoing and cannot disturb the loops below.
    std::swap(outgoing, _outgoing);
    for (const QVariantMap& message : outgoing.signalled)
        emit feedback(message);
    for (const QVariantMap& message : outgoing.unwritten)
        _sink.message(message);
    for (const QByteArray& packet : outgoing.packets)
        _sink.packet(packet);
    // Clearing drops the shared references to the packets, so keepPacket can later write into an
    // entry's array without detaching it; the emptied containers then go back for the next pass.
    outgoing.clear();
    std::swap(outgoing, _outgoing);
    // Read-only: walking the list otherwise detaches it, which allocates even when it is empty.
    for (const QString& error : std::as_const(errors))
        emit feedbackError(error);
    if (_keys->hasSkipped()) {
        for (const QString& skipped : _keys->takeSkipped())
            emit objectSkipped(skipped);
    }
}

// A message that is only written allocates nothing: no map is made for it, it is written straight
// from its value into the storage of the one written before, and an unchanged value's message is
// that one.
void TesmirOscFeedback::send(const QString& key, const QVariant& value, OscSent& sent, QStringList& errors)
{
    // Looked up once, since this runs for each value sent.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&TesmirOscFeedback::feedback);
    const bool watched = isSignalConnected(signal);
    const bool writes = _sink.packet && _writesPackets;
    // The short route, open only when nobody listens to the feedback signal, as listeners need the
    // map. If writeValue fails, the code below tries again through the map and finds the error.
    if (writes && !watched && (sent.written || writeValue(key, value, sent))) {
        _outgoing.packets.push_back(sent.packet);
        return;
    }
    auto message = messageOf(key, value, sent, errors);
    if (!message)
        return;
    // Copied, because the same map may be moved into the unwritten list below.
    if (watched)
        _outgoing.signalled.push_back(*message);
    // The map goes to the sink when packets are switched off or missing, and also when writing
    // this one failed.
    if (writes && writePacket(*message, sent))
        _outgoing.packets.push_back(sent.packet);
    else if (_sink.message)
        _outgoing.unwritten.push_back(std::move(*message));
}

// False leaves the value to its map, which says why it cannot be written: a text too long for a
// datagram, a type OSC cannot carry.
bool TesmirOscFeedback::writeValue(const QString& key, const QVariant& value, OscSent& sent)
{
    if (value.userType() == QMetaType::QString && !textFits(key, value.toString()))
        return false;
    // Built once per entry and kept, so later changes of the value reuse the encoded address.
    if (sent.address.isEmpty())
        sent.address = (QLatin1Char('/') + _prefix + QLatin1Char('/') + key).toUtf8();
    // Always the full datagram size, so after the first call the buffer is not allocated again;
    // keepPacket copies only the bytes used.
    _scratch.resize(OscUdpServer::DATAGRAM_SIZE);
    try {
        osc::Writer writer(_scratch.data(), _scratch.size());
        if (!OscArguments::write(writer, sent.address, value))
            return false;
        writer.closeMessage();
        keepPacket(sent, writer.size());
        return true;
    } catch (const osc::Error&) {
        // The entry's packet is untouched at this point, since keepPacket runs only after the
        // message is closed.
        return false;
    }
}

bool TesmirOscFeedback::writePacket(const QVariantMap& message, OscSent& sent)
{
    // The entry's packet still matches its value, as when an unchanged value is repeated while the
    // signal is watched.
    if (sent.written)
        return true;
    _scratch.resize(OscUdpServer::DATAGRAM_SIZE);
    QString error;
    const std::size_t size = OscMessageConverter::makePacket(message, _scratch.data(), _scratch.size(), error);
    if (!error.isEmpty() || size == 0)
        return false;
    keepPacket(sent, size);
    return true;
}

// The packets a pass handed on are let go after it: the storage is the entry's own again.
void TesmirOscFeedback::keepPacket(OscSent& sent, std::size_t size)
{
    sent.packet.resize(int(size));
    std::memcpy(sent.packet.data(), _scratch.data(), size);
    sent.written = true;
}

// Adds the tick to the caller's counter and tells whether the period has run out. With a period of
// 100 and ticks of 40 the counter reads 40, 80, 120, so the third tick is due; update() then
// restarts it from 0 and the extra 20 are dropped. A period below 1 turns off repeats only: new
// and changed values are still sent.
bool TesmirOscFeedback::isDue(std::chrono::milliseconds& sinceSent, std::chrono::milliseconds elapsed) const
{
    if (_updateMs < 1)
        return false;
    sinceSent += elapsed;
    return sinceSent.count() >= _updateMs;
}

// Adds up the three padded strings of a message with one text: address, type tags and the text.
// OSC ends a string with a zero byte and fills it to a multiple of 4. With the prefix "tesmir",
// the key uwb/kit_name and the text abc, the address has 6 + 2 + 12 = 20 bytes and takes 24, the
// tags take 4 and the text 4, together 32. The 2 in the address are its two slashes. Sizes are in
// UTF-8 bytes, not characters.
bool TesmirOscFeedback::textFits(const QString& key, const QString& text) const
{
    return OscArguments::padded(OscArguments::utf8Size(_prefix) + 2 + OscArguments::utf8Size(key)) + OscArguments::padded(2)
        + OscArguments::padded(OscArguments::utf8Size(text))
        <= OscUdpServer::DATAGRAM_SIZE;
}

// A value that cannot be sent counts as sent, so it is tried again only when it changes or its
// period runs out, and it is reported only once.
std::optional<QVariantMap> TesmirOscFeedback::messageOf(
    const QString& key, const QVariant& value, OscSent& sent, QStringList& errors)
{
    // Checked here as well as in writeValue, which is not called while the signal is watched or
    // the sink takes maps; only this place reports the error.
    if (value.userType() == QMetaType::QString && !textFits(key, value.toString())) {
        if (!sent.reported) {
            sent.reported = true;
            errors.append(tr("%1: a text of %2 characters does not fit in a datagram")
                              .arg(OscKeyCache::abridged(key))
                              .arg(value.toString().size()));
        }
        return std::nullopt;
    }
    try {
        return QVariantMap{{OscMessageConverter::ADDRESS, QLatin1Char('/') + _prefix + QLatin1Char('/') + key}, {OscMessageConverter::ARGS, toOscArguments(value)}};
    } catch (const std::invalid_argument& error) {
        if (!sent.reported) {
            sent.reported = true;
            errors.append(QString::fromUtf8(error.what()));
        }
        return std::nullopt;
    }
}

} // namespace tesmir
