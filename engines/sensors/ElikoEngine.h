#pragma once

#include "engines/BaseEngine.h"
#include "engines/EngineSlots.h"

#include <QAbstractSocket>
#include <QString>

#include <cstdint>
#include <memory>

namespace tesmir {

class ElikoEnginePrivate;
class TimecodeFilterEngine;

// The UWB input: one TCP link to the RTLS server (main or spare), configured from the show's
// settings and polled for tags, batteries, anchors and server information. Bytes are framed as
// they arrive, but sentences are handled only at the tick, so the show's tags and anchors change
// between two root ticks and `Uwb::updated` fires at most once per tick. It also replays a
// recorded playback file against the show's timecode. Main thread only.
class ElikoEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(bool enableEliko READ enableEliko WRITE setEnableEliko NOTIFY enableElikoChanged)
    Q_PROPERTY(bool enableNmeaLog READ enableNmeaLog WRITE setEnableNmeaLog NOTIFY enableNmeaLogChanged)
    Q_PROPERTY(bool useMainServer READ useMainServer WRITE setUseMainServer NOTIFY useMainServerChanged)
    Q_PROPERTY(QString mainServerIp READ mainServerIp WRITE setMainServerIp NOTIFY mainServerIpChanged)
    Q_PROPERTY(QString spareServerIp READ spareServerIp WRITE setSpareServerIp NOTIFY spareServerIpChanged)
    Q_PROPERTY(double updateRate READ updateRate WRITE setUpdateRate NOTIFY updateRateChanged)

public:
    static constexpr quint16 DEFAULT_PORT = 25025;
    static constexpr int RECONNECT_DELAY_MS = 1000;

    explicit ElikoEngine(QObject* parent = nullptr);
    // Makes this engine the root engine's UWB place, reaching the servers at `port`.
    static void fillSlot(EngineSlots& places, quint16 port = DEFAULT_PORT);
    ~ElikoEngine() override;

    bool enableEliko() const { return _enableEliko; }
    bool enableNmeaLog() const { return _enableNmeaLog; }
    bool useMainServer() const { return _useMainServer; }
    const QString& mainServerIp() const { return _mainServerIp; }
    const QString& spareServerIp() const { return _spareServerIp; }
    double updateRate() const { return _updateRate; }

    virtual bool setEnableEliko(const bool& value);
    virtual bool setEnableNmeaLog(const bool& value);
    virtual bool setUseMainServer(const bool& value);
    virtual bool setMainServerIp(const QString& value);
    virtual bool setSpareServerIp(const QString& value);
    virtual bool setUpdateRate(const double& value);

    // The server's port; not saved, replaced by tests.
    quint16 port() const { return _port; }
    void setPort(quint16 port) { _port = port; }

    bool isConnected() const;
    // The sample interval sent for `updateRate`.
    std::int32_t sampleIntervalMs() const;
    TimecodeFilterEngine* timecodeFilter() const;
    // Sentences received and waiting for the next tick.
    std::size_t pendingSentenceCount() const;

    void connectToServer();
    void disconnectFromServer();
    // Drops the link and tries again in a while; `error` stands on the show's UWB meanwhile.
    void disconnectAndReconnectLater(const QString& error);
    // A new setting: the link starts again, and a server that is down is told again.
    void onConfigChanged();
    void reloadPlaybackFile();

public slots:
    void setTagSampleIntervals();
    void setTagFiltersBySamples();
    void setPositioningAlgorithm();
    void setReportList();
    void setAnchorsLedState();

    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong dt) override;

signals:
    void enableElikoChanged(bool enableEliko);
    void enableNmeaLogChanged(bool enableNmeaLog);
    void useMainServerChanged(bool useMainServer);
    void mainServerIpChanged(QString mainServerIp);
    void spareServerIpChanged(QString spareServerIp);
    void updateRateChanged(double updateRate);

    void consoleDebug(QString text);
    void consoleLog(QString text);
    void consoleWarn(QString text);
    void consoleError(QString text);

protected:
    void connectToShow() override;
    void disconnectFromShow() override;

private:
    friend class ElikoEnginePrivate;

    void onServerChanged();
    // The link again with the same settings: after a failure, quiet while the server stays down.
    void reconnect();
    void reportServerError(const QString& error);
    void onSocketConnected();
    void onSocketReadyRead();
    void onSocketError(QAbstractSocket::SocketError error);
    void handlePendingSentences();
    void runPolls(qulonglong dt);
    void removeTags();
    void removeAnchors();

    bool _enableEliko = true;
    bool _enableNmeaLog = true;
    bool _useMainServer = true;
    QString _mainServerIp;
    QString _spareServerIp;
    double _updateRate = 0.0;
    quint16 _port = DEFAULT_PORT;
    std::unique_ptr<ElikoEnginePrivate> _d;
};

} // namespace tesmir
