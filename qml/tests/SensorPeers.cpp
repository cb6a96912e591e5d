/*
 * Supplies the UWB and timecode engines with local peers and writes into the show what engines and
 * module drivers would report. places() is called before the fixture exists, because the
 * application is built from its result; setFixture() follows, and the methods that reach the show
 * depend on it. The station's show-opened flag starts and stops the engines. startUwb() goes
 * further and plays the server's side of the opening exchange.
 */
#include "SensorPeers.h"

#include "FrontEndFixture.h"

#include "app/Station.h"
#include "engines/Engine.h"
#include "engines/sensors/ElikoEngine.h"
#include "engines/sensors/TimecodeEngine.h"
#include "engines/sensors/testing/Samples.h"
#include "model/show/Module.h"
#include "model/show/Show.h"
#include "model/show/Timecode.h"
#include "model/show/Uwb.h"
#include "model/show/UwbAnchorList.h"
#include "model/show/UwbTagList.h"

#include "common/testing/WaitFor.h"

#include <QFile>

namespace tesmir::test {

namespace {

// Lines the engine sends on connecting and then in its first poll; startUwb() waits for these
// counts, so they must follow the engine's protocol.
const int CONNECT_SEQUENCE_LINES = 5;
const int FIRST_POLL_LINES = 4;
const QString INFO = QStringLiteral("INFO,VERS,2.4.1,3,TIME_STARTED,Mon Jan 02 15:04:05 2023,RUNNING_TIME,600,"
                                    "RRS,10,COORDS,20,COMMANDS,30,TIME_NOW,1672671845.5");

} // namespace

SensorPeers::SensorPeers() = default;

EngineSlots SensorPeers::places() const
{
    EngineSlots places;
    ElikoEngine::fillSlot(places, _rtls.port());
    // The engine shares _inputs with this object, which is how openedInputs() and feedTimecode()
    // see the inputs it opens.
    TimecodeEngine::fillSlot(places, _inputs);
    return places;
}

bool SensorPeers::startUwb()
{
    Show* show = _fixture->application().showObject();
    // Main and spare both point at loopback, so neither choice leaves the machine.
    show->setServerMainElikoAddress(QStringLiteral("127.0.0.1"));
    show->setServerSpareElikoAddress(QStringLiteral("127.0.0.1"));
    show->setUseMainElikoServer(true);
    show->setEnableEliko(true);
    startEngines();
    // Counting from here keeps a connection of an earlier case from passing for the new one.
    const int before = _rtls.connections();
    if (!common::testing::waitFor([&] { return _rtls.connections() > before; })
        || !_rtls.waitForLines(CONNECT_SEQUENCE_LINES))
        return false;
    // Sent after the connect lines have arrived, since these are the replies to them.
    _rtls.send({INFO, QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK")});
    // The count includes the connect lines: 5 + 4 = 9.
    return _rtls.waitForLines(CONNECT_SEQUENCE_LINES + FIRST_POLL_LINES);
}

void SensorPeers::startEngines()
{
    _fixture->application().stationObject()->setShowOpened(true);
}

void SensorPeers::stopEngines()
{
    // The setup's destructor may call this before setFixture() has run, when there is nothing to
    // stop.
    if (_fixture)
        _fixture->application().stationObject()->setShowOpened(false);
}

void SensorPeers::reset()
{
    Show* show = _fixture->application().showObject();
    // Defaults are read from newly made objects, so they follow the model when it changes.
    // FrontEndFixture::reset() does not touch these settings, and running engines are not stopped
    // here.
    const Show fresh;
    show->setEnableEliko(fresh.enableEliko());
    show->setUseMainElikoServer(fresh.useMainElikoServer());
    show->setServerMainElikoAddress(fresh.serverMainElikoAddress());
    show->setServerSpareElikoAddress(fresh.serverSpareElikoAddress());
    show->setUsedKitName(fresh.usedKitName());
    show->setElikoEnableUpdateRate(fresh.elikoEnableUpdateRate());
    show->setElikoEnableLegacyFilter(fresh.elikoEnableLegacyFilter());
    show->setPlaybackElikoFile(fresh.playbackElikoFile());
    show->uwbObject()->tags()->clear();
    show->uwbObject()->anchors()->clear();
    Timecode* timecode = show->timecodeObject();
    const Timecode freshTimecode;
    timecode->setEnabled(freshTimecode.enabled());
    timecode->setFps(freshTimecode.fps());
    timecode->setRecorderEnabled(freshTimecode.recorderEnabled());
    timecode->setPlaybackEnabled(freshTimecode.playbackEnabled());
}

QObject* SensorPeers::addTag(const QString& serial, const QString& name, const QString& kit, bool connected,
    double battery)
{
    UwbTagList* tags = _fixture->application().showObject()->uwbObject()->tags();
    return tags->append([&](UwbTag* tag) {
        tag->setSerial(serial);
        tag->setName(name);
        tag->setKitName(kit);
        tag->setConnected(connected);
        tag->setBattery(battery);
    });
}

QObject* SensorPeers::addAnchor(const QString& name, bool connected)
{
    UwbAnchorList* anchors = _fixture->application().showObject()->uwbObject()->anchors();
    return anchors->append([&](UwbAnchor* anchor) {
        anchor->setName(name);
        anchor->setConnected(connected);
    });
}

void SensorPeers::sendRtls(const QStringList& sentences)
{
    _rtls.send(sentences);
}

bool SensorPeers::feedTimecode(int hours, int minutes, int seconds, int frame, int count)
{
    // There is no current input until the timecode engine has opened one.
    if (!_inputs->current)
        return false;
    _inputs->current->feed.feed(testing::ltcAudio(hours, minutes, seconds, frame, count));
    return true;
}

void SensorPeers::setModuleStatus(
    QObject* module, int connectionState, bool available, int infoType, const QString& infoMessage)
{
    auto* found = qobject_cast<Module*>(module);
    if (!found)
        return;
    found->setConnectionState(connectionState);
    // One flag drives the connection, receive and transmit states together.
    found->setConnectionAvailable(available);
    found->setRxAvailable(available);
    found->setTxAvailable(available);
    found->setInfoType(infoType);
    found->setInfoMessage(infoMessage);
}

void SensorPeers::countModulePackets(QObject* module, int sent, int received)
{
    if (auto* found = qobject_cast<Module*>(module)) {
        // Rates are derived as 100 bytes per packet: 3 sent gives 300 bytes per second. Counts
        // must not be negative, as the unsigned cast would wrap them to huge values.
        found->setPacketSentCount(static_cast<quint64>(sent));
        found->setPacketReceivedCount(static_cast<quint64>(received));
        found->setTxBytesPerSeconds(static_cast<quint64>(sent) * 100);
        found->setRxBytesPerSeconds(static_cast<quint64>(received) * 100);
    }
}

bool SensorPeers::writeFile(const QString& path, const QString& text) const
{
    QFile file(path);
    // An existing file is replaced. Empty text writes 0 bytes and still succeeds, hence the
    // comparison with >= 0.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

} // namespace tesmir::test
