#include "outputs/osc/TesmirOscFeedback.h"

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
#include "outputs/osc/OscMessageConverter.h"
#include "outputs/osc/OscName.h"
#include "outputs/osc/OscUdpServer.h"

#include "platform/osc/Error.h"
#include "platform/osc/Writer.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"

#include <QMetaMethod>
#include <QVector2D>
#include <QVector3D>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tesmir {

namespace {


const QString KIT_NAME = QStringLiteral("uwb/kit_name");
const QString USE_MAIN_ELIKO_SERVER = QStringLiteral("uwb/use_main_eliko_server");
const QString TIMECODE_ENABLED = QStringLiteral("timecode/enabled");
const QString TIMECODE_CONNECTED = QStringLiteral("timecode/connected");
const QString TIMECODE_PLAYBACK_ENABLED = QStringLiteral("timecode/playback_enabled");

const QString TARGETS = QStringLiteral("targets/");
const QString ACTION_GROUPS = QStringLiteral("action_groups/");
const QString ACTION_AREAS = QStringLiteral("action_areas/");
const QString OSSELS = QStringLiteral("ossels/");
const QString MODULES = QStringLiteral("modules/");

constexpr int CONNECTED = 3;

QVariantMap argument(const char* tag, const QVariant& value)
{
    return {{OscMessageConverter::TYPE, QString::fromLatin1(tag)}, {OscMessageConverter::VALUE, value}};
}

// An OSC integer is 32 bits: wider values stop at its bounds instead of wrapping.
template <class T>
int saturated(T value)
{
    if constexpr (std::numeric_limits<T>::is_signed) {
        if (value < T(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
    }
    if (value > T(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(value);
}

// OSC pads strings, their terminating NUL included, to four bytes.
constexpr std::size_t padded(std::size_t bytes) { return (bytes + 1 + 3) / 4 * 4; }

// At least the UTF-8 size of a text, without converting it: a surrogate pair counts six bytes
// where it takes four.
std::size_t utf8Size(const QString& text)
{
    std::size_t bytes = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    }
    return bytes;
}

// The widest arguments a key without a text value carries: three floats and their tags.
constexpr std::size_t MOST_ARGUMENT_BYTES = padded(4) + 3 * 4;

// A long name is shown by its start.
QString abridged(const QString& text)
{
    constexpr int SHOWN = 40;
    return text.size() <= SHOWN ? text : text.left(SHOWN) + QChar(0x2026);
}

// Hands the arguments of one value to `out` in order: first their count, then each of them; false
// for a type OSC cannot carry. One table for the arguments' map form and for writing them.
template <class Out>
bool putArguments(const QVariant& value, Out& out)
{
    switch (value.userType()) {
    case QMetaType::QVector3D: {
        const auto v = value.value<QVector3D>();
        out.count(3);
        out.f(v.x());
        out.f(v.y());
        out.f(v.z());
        return true;
    }
    case QMetaType::QVector2D: {
        const auto v = value.value<QVector2D>();
        out.count(2);
        out.f(v.x());
        out.f(v.y());
        return true;
    }
    default:
        break;
    }
    out.count(1);
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float: out.f(value.toFloat()); return true;
    case QMetaType::Int: out.i(value.toInt()); return true;
    case QMetaType::UInt: out.i(saturated(value.toUInt())); return true;
    case QMetaType::LongLong: out.i(saturated(value.toLongLong())); return true;
    case QMetaType::ULongLong: out.i(saturated(value.toULongLong())); return true;
    case QMetaType::QString: out.s(value.toString()); return true;
    case QMetaType::Bool: out.i(value.toBool() ? 1 : 0); return true;
    default: break;
    }
    if (!value.isValid() || value.isNull()) {
        out.n();
        return true;
    }
    return false;
}

// The argument maps of a message.
struct ArgumentList {
    QVariantList list;

    void count(int n) { list.reserve(n); }
    void f(float value) { list.append(argument("f", value)); }
    void i(int value) { list.append(argument("i", value)); }
    void s(const QString& value) { list.append(argument("s", value)); }
    void n() { list.append(QVariantMap{{OscMessageConverter::TYPE, QStringLiteral("N")}}); }
};

// The arguments written as the converter writes their maps.
struct ArgumentWriter {
    osc::Writer& writer;
    const QByteArray& address;

    void count(int n) { writer.openMessage({address.constData(), std::size_t(address.size())}, std::size_t(n)); }
    void f(float value) { writer.float32(value); }
    void i(int value) { writer.int32(value); }
    void s(const QString& value)
    {
        const QByteArray text = value.toUtf8();
        writer.string({text.constData(), std::size_t(text.size())});
    }
    void n() { writer.tag('N'); }
};

} // namespace

// The keys of each reported object, kept while its name and the key base it hangs under stay,
// and the slots of those keys in the store, kept while the store's slots stay.
class TesmirOscFeedback::KeyCache {
public:
    // Most keys an object has.
    static constexpr std::size_t MOST_KEYS = 8;

    class Keys {
    public:
        // The key text, to hang the keys of held objects under.
        const QString& operator[](std::size_t i) const { return _texts[i]; }
        // False when a message of the object cannot fit in a datagram: the object is left out.
        bool fits() const { return _fits; }

        template <class T>
        void push(std::size_t i, const T& value)
        {
            if (_slots[i] == NO_SLOT)
                _slots[i] = _entries->slotOf(_texts[i]);
            _entries->push(_slots[i], value);
        }

    private:
        friend class KeyCache;
        static constexpr OscEntries::Slot NO_SLOT = ~OscEntries::Slot(0);

        const QObject* _object = nullptr;
        OscEntries* _entries = nullptr;
        QString _name;
        QString _base;
        std::vector<QString> _texts;
        // In place, not on the heap: an unchanged pass reads the slots of each object in order.
        std::array<OscEntries::Slot, MOST_KEYS> _slots{};
        std::uint64_t _generation = 0;
        bool _fits = true;
    };

    KeyCache(OscEntries& entries, const QString& prefix)
        : _entries(entries)
        , _prefix(prefix)
    {
    }

    // base + escaped name + suffix, one per suffix, in order. The reference lasts until the next
    // call.
    template <std::size_t N>
    Keys& keys(const QObject* object, const QString& name, const QString& base, const QLatin1String (&suffixes)[N])
    {
        static_assert(N <= MOST_KEYS, "more keys than an object holds");
        Keys& cached = visit(object);
        if (cached._texts.size() != N || cached._name != name || cached._base != base) {
            cached._entries = &_entries;
            cached._name = name;
            cached._base = base;
            cached._texts.clear();
            const QString stem = base + escapeOscName(name);
            for (const QLatin1String& suffix : suffixes)
                cached._texts.push_back(stem + suffix);
            checkFit(cached, stem);
            forgetSlots(cached);
        } else if (cached._generation != _entries.generation()) {
            forgetSlots(cached);
        }
        return cached;
    }

    // Forgets the objects the last pass did not visit.
    void prune()
    {
        _order.resize(_next);
        _next = 0;
        _moved.clear();
    }

    void clear()
    {
        _order.clear();
        _moved.clear();
        _next = 0;
    }

    // One line for each object left out since the last call, given once per name.
    bool hasSkipped() const { return !_skipped.isEmpty(); }
    QStringList takeSkipped() { return std::exchange(_skipped, {}); }

private:
    // A pass visits the objects in the order of the last one while the show keeps its shape: each
    // is found next in that order, without a lookup.
    Keys& visit(const QObject* object)
    {
        if (_next < _order.size() && _order[_next]._object == object)
            return _order[_next++];
        return reorder(object);
    }

    // The show changed its shape: the objects not visited yet this pass are looked up from here on.
    Keys& reorder(const QObject* object)
    {
        for (std::size_t i = _next; i < _order.size(); ++i)
            _moved.emplace(_order[i]._object, std::move(_order[i]));
        _order.resize(_next);
        const auto found = _moved.find(object);
        if (found != _moved.end()) {
            _order.push_back(std::move(found->second));
            _moved.erase(found);
        } else {
            _order.emplace_back();
            _order.back()._object = object;
        }
        ++_next;
        return _order.back();
    }

    // "/" + prefix + "/" + key, then the widest arguments.
    void checkFit(Keys& cached, const QString& stem)
    {
        std::size_t longest = 0;
        for (const QString& text : cached._texts)
            longest = std::max(longest, utf8Size(text));
        cached._fits = padded(utf8Size(_prefix) + 2 + longest) + MOST_ARGUMENT_BYTES <= OscUdpServer::DATAGRAM_SIZE;
        if (!cached._fits)
            _skipped.append(TesmirOscFeedback::tr("Skip %1 (a name of %2 characters): its messages do not fit in a datagram")
                                .arg(abridged(stem))
                                .arg(cached._name.size()));
    }

    void forgetSlots(Keys& cached) const
    {
        cached._slots.fill(Keys::NO_SLOT);
        cached._generation = _entries.generation();
    }

    OscEntries& _entries;
    // In pass order: an unchanged pass reads them front to back.
    std::vector<Keys> _order;
    std::size_t _next = 0;
    // Keys of objects that left their place in the order during this pass.
    std::unordered_map<const QObject*, Keys> _moved;
    const QString& _prefix;
    QStringList _skipped;
};

TesmirOscFeedback::TesmirOscFeedback(QObject* parent)
    : QObject(parent)
    , _keys(std::make_unique<KeyCache>(_entries, _prefix))
{
    connect(this, &TesmirOscFeedback::showChanged, this, &TesmirOscFeedback::clear);
}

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

QVariantList TesmirOscFeedback::toOscArguments(const QVariant& value)
{
    ArgumentList arguments;
    if (!putArguments(value, arguments))
        throw std::invalid_argument(std::string("Unsupported variant ") + (value.typeName() ? value.typeName() : "?"));
    return arguments.list;
}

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
    _keys->prune();
}

void TesmirOscFeedback::pushTargets()
{
    for (const auto& row : _show->targetList()->rows()) {
        const Target& target = *row.item;
        auto& keys = _keys->keys(&target, target.name(), TARGETS,
            {QLatin1String("/prediction"), QLatin1String("/prediction_samples"), QLatin1String("/smoothing"),
                QLatin1String("/manualz"), QLatin1String("/manual"), QLatin1String("/position")});
        if (!keys.fits())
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
        if (!groupKeys.fits())
            continue;
        groupKeys.push(0, group.enabled());
        const QString actions = groupKeys[1];
        for (const auto& actionRow : group.actions()->rows()) {
            const Action& action = *actionRow.item;
            auto& actionKeys = _keys->keys(
                &action, action.name(), actions, {QLatin1String("/enabled"), QLatin1String("/parameters/")});
            if (!actionKeys.fits())
                continue;
            actionKeys.push(0, action.enabled());
            const QString parameters = actionKeys[1];
            for (const auto& paramRow : action.params()->rows()) {
                const ActionParam& param = *paramRow.item;
                auto& paramKeys = _keys->keys(&param, param.name(), parameters, {QLatin1String("")});
                if (paramKeys.fits())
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
        if (!keys.fits())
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
        if (!deviceKeys.fits())
            continue;
        deviceKeys.push(0, device.connectRequested());
        deviceKeys.push(1, device.isConnected());
        deviceKeys.push(2, device.address());
        deviceKeys.push(3, int(device.port()));
        deviceKeys.push(4, qulonglong(device.bandwidth()));
        const bool temperature = device.temperatureAvailable();
        if (temperature)
            deviceKeys.push(5, double(device.temperature()));
        const QString cameras = deviceKeys[6];
        for (const auto& cameraRow : device.cameras()->rows()) {
            const lumivex::Camera& camera = *cameraRow.item;
            auto& keys = _keys->keys(&camera, camera.name(), cameras,
                {QLatin1String("/connected"), QLatin1String("/bandwidth"), QLatin1String("/fps"),
                    QLatin1String("/temperature")});
            if (!keys.fits())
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
        if (!keys.fits())
            continue;
        keys.push(0, module.enabled());
        keys.push(1, module.description());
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
        if (sent.elapsed && !isDue(*sent.elapsed, elapsed))
            return;
        sent.elapsed = std::chrono::milliseconds(0);
        send(key, value, sent, errors);
    });
    Outgoing outgoing;
    std::swap(outgoing, _outgoing);
    for (const QVariantMap& message : outgoing.signalled)
        emit feedback(message);
    for (const QVariantMap& message : outgoing.unwritten)
        _sink.message(message);
    for (const QByteArray& packet : outgoing.packets)
        _sink.packet(packet);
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
    static const QMetaMethod signal = QMetaMethod::fromSignal(&TesmirOscFeedback::feedback);
    const bool watched = isSignalConnected(signal);
    const bool writes = _sink.packet && _writesPackets;
    if (writes && !watched && (sent.written || writeValue(key, value, sent))) {
        _outgoing.packets.push_back(sent.packet);
        return;
    }
    auto message = messageOf(key, value, sent, errors);
    if (!message)
        return;
    if (watched)
        _outgoing.signalled.push_back(*message);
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
    if (sent.address.isEmpty())
        sent.address = (QLatin1Char('/') + _prefix + QLatin1Char('/') + key).toUtf8();
    _scratch.resize(OscUdpServer::DATAGRAM_SIZE);
    try {
        osc::Writer writer(_scratch.data(), _scratch.size());
        ArgumentWriter arguments{writer, sent.address};
        if (!putArguments(value, arguments))
            return false;
        writer.closeMessage();
        keepPacket(sent, writer.size());
        return true;
    } catch (const osc::Error&) {
        return false;
    }
}

bool TesmirOscFeedback::writePacket(const QVariantMap& message, OscSent& sent)
{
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

bool TesmirOscFeedback::isDue(std::chrono::milliseconds& sinceSent, std::chrono::milliseconds elapsed) const
{
    if (_updateMs < 1)
        return false;
    sinceSent += elapsed;
    return sinceSent.count() >= _updateMs;
}

bool TesmirOscFeedback::textFits(const QString& key, const QString& text) const
{
    return padded(utf8Size(_prefix) + 2 + utf8Size(key)) + padded(2) + padded(utf8Size(text)) <= OscUdpServer::DATAGRAM_SIZE;
}

// A value that cannot be sent counts as sent, so it is tried again only when it changes or its
// period runs out, and it is reported only once.
std::optional<QVariantMap> TesmirOscFeedback::messageOf(
    const QString& key, const QVariant& value, OscSent& sent, QStringList& errors)
{
    if (value.userType() == QMetaType::QString && !textFits(key, value.toString())) {
        if (!sent.reported) {
            sent.reported = true;
            errors.append(tr("%1: a text of %2 characters does not fit in a datagram")
                              .arg(abridged(key))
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
