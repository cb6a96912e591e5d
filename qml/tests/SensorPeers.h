#pragma once

#include "engines/EngineSlots.h"
#include "engines/sensors/testing/FakeTimecodeInputs.h"
#include "engines/sensors/testing/FakeRtlsServer.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace tesmir::test {

class FrontEndFixture;

// The outside peers of the sensor engines, on loopback, for views over a running root engine
// ("peers"): the RTLS server the UWB engine connects to and the audio inputs of the timecode
// engine. Also stands in for the module drivers, whose status some views show.
class SensorPeers : public QObject {
    Q_OBJECT

public:
    SensorPeers();

    // The root engine's places that reach these peers: the UWB and timecode engines alone.
    EngineSlots places() const;
    void setFixture(FrontEndFixture* fixture) { _fixture = fixture; }

    // Runs the root engine over the fixture's show with the UWB input on the main server, and
    // answers the connect sequence; true once the engine has polled the server.
    Q_INVOKABLE bool startUwb();
    // Runs the root engine, or stops it.
    Q_INVOKABLE void startEngines();
    Q_INVOKABLE void stopEngines();
    // The show's UWB and timecode settings as a new show has them, and no tag or anchor.
    Q_INVOKABLE void reset();
    // A tag or anchor as the UWB engine reports it.
    Q_INVOKABLE QObject* addTag(const QString& serial, const QString& name, const QString& kit, bool connected,
        double battery);
    Q_INVOKABLE QObject* addAnchor(const QString& name, bool connected);
    // The RTLS server goes down (its link drops, connections are refused), or comes back on its port.
    Q_INVOKABLE void stopRtls() { _rtls.peer.stop(); }
    Q_INVOKABLE bool restartRtls() { return _rtls.peer.restart(); }
    // Sentences from the server (without "$PEKIO,"), written at once.
    Q_INVOKABLE void sendRtls(const QStringList& sentences);
    // The audio inputs the timecode engine opened, in order.
    Q_INVOKABLE QStringList openedInputs() const { return _inputs->opened; }
    // LTC frames on the running input, as a card delivers them; false without one.
    Q_INVOKABLE bool feedTimecode(int hours, int minutes, int seconds, int frame, int count);
    // What a module's driver reports.
    Q_INVOKABLE void setModuleStatus(QObject* module, int connectionState, bool available, int infoType,
        const QString& infoMessage);
    Q_INVOKABLE void countModulePackets(QObject* module, int sent, int received);
    Q_INVOKABLE bool writeFile(const QString& path, const QString& text) const;

private:
    FakeRtlsServer _rtls;
    std::shared_ptr<testing::FakeTimecodeInputs> _inputs = std::make_shared<testing::FakeTimecodeInputs>();
    FrontEndFixture* _fixture = nullptr;
};

} // namespace tesmir::test
