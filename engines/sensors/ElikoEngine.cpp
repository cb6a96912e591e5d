/*
 * Keeps one TCP connection to the RTLS server and carries what it reports into the show. Arriving
 * bytes are only parsed and queued; onUpdate() later runs the queue through the API object, whose
 * callbacks update the show, and then sends the periodic requests that are due. Setters store a
 * value and emit its signal, which the constructor ties to a reconnection or a new request. A
 * failed connection is torn down with its queue, parser buffer and API state, and a timer opens
 * the next, which sends the configuration again from the show's current values.
 */
#include "engines/sensors/ElikoEngine.h"

#include "engines/sensors/ElikoCommunicationError.h"
#include "engines/sensors/ElikoEnginePrivate.h"
#include "engines/sensors/TimecodeFilterEngine.h"

#include "model/show/Show.h"
#include "model/show/Uwb.h"
#include "model/show/UwbAnchorList.h"
#include "model/show/UwbTagList.h"

#include <QFileInfo>

#include <array>
#include <algorithm>
#include <exception>
#include <string_view>

namespace tesmir {

namespace {

constexpr std::string_view TALKER = "PEKIO";

// The reports that reach the debug report signal when debug reports are on.
constexpr std::array<std::string_view, 9> DEBUG_REPORTS = {
    "ANCHOR_COORD", "RR_L", "COORD", "COORD_E", "RRA_L", "LR", "LR_E", "CALC", "TAG_BATTERY"};

QString text(const std::exception& error) { return QString::fromUtf8(error.what()); }
QString text(const std::string& value) { return QString::fromStdString(value); }

// The line as the server sent it, bytes outside printable ASCII written as \xNN, so that a log
// line shows what arrived (and only that) whatever the bytes.
std::string asReceived(const nmeaparserpp::Sentence& sentence)
{
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(sentence.received.size());
    for (const char c : sentence.received) {
        // Made unsigned because a negative char would shift to a negative index. The byte 0x0D
        // becomes \x0D, its high half 0 and its low half 13 picking the digits; 0x20 to 0x7E pass
        // as they are.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            shown += DIGITS[byte >> 4];
            shown += DIGITS[byte & 0xF];
        }
    }
    return shown;
}

} // namespace

ElikoEngine::ElikoEngine(QObject* parent)
    : BaseEngine(parent)
    , _d(std::make_unique<ElikoEnginePrivate>(this))
{
    // The timer calls reconnect() and not onConfigChanged(), so the count of failed attempts and
    // the silence about a known outage last from one retry to the next.
    connect(_d->restartElikoTimer, &QTimer::timeout, this, &ElikoEngine::reconnect);
    // An address change matters only for the server in use; a change to the other one keeps the
    // connection.
    connect(this, &ElikoEngine::mainServerIpChanged, this, [this] {
        if (_useMainServer)
            onServerChanged();
    });
    connect(this, &ElikoEngine::spareServerIpChanged, this, [this] {
        if (!_useMainServer)
            onServerChanged();
    });
    connect(this, &ElikoEngine::useMainServerChanged, this, &ElikoEngine::onServerChanged);
    connect(this, &ElikoEngine::enableElikoChanged, this, &ElikoEngine::onConfigChanged);
    connect(this, &ElikoEngine::updateRateChanged, this, &ElikoEngine::setTagSampleIntervals);
}

// The socket is a child of the engine and is deleted by the QObject base after `_d` is gone, so
// its last signals must no longer reach the handlers, which use `_d`.
ElikoEngine::~ElikoEngine()
{
    if (_d->socket)
        disconnect(_d->socket, nullptr, this, nullptr);
}

// As with the setters below, setting the present value emits nothing, so it causes no
// reconnection. The member is written before the signal because directly connected handlers read
// it.
bool ElikoEngine::setEnableEliko(const bool& value)
{
    if (_enableEliko == value)
        return false;
    _enableEliko = value;
    emit enableElikoChanged(value);
    return true;
}

bool ElikoEngine::setEnableNmeaLog(const bool& value)
{
    if (_enableNmeaLog == value)
        return false;
    _enableNmeaLog = value;
    emit enableNmeaLogChanged(value);
    return true;
}

bool ElikoEngine::setUseMainServer(const bool& value)
{
    if (_useMainServer == value)
        return false;
    _useMainServer = value;
    emit useMainServerChanged(value);
    return true;
}

bool ElikoEngine::setMainServerIp(const QString& value)
{
    if (_mainServerIp == value)
        return false;
    _mainServerIp = value;
    emit mainServerIpChanged(value);
    return true;
}

bool ElikoEngine::setSpareServerIp(const QString& value)
{
    if (_spareServerIp == value)
        return false;
    _spareServerIp = value;
    emit spareServerIpChanged(value);
    return true;
}

bool ElikoEngine::setUpdateRate(const double& value)
{
    if (_updateRate == value)
        return false;
    _updateRate = value;
    emit updateRateChanged(value);
    return true;
}

bool ElikoEngine::isConnected() const
{
    return running() && _enableEliko && _d->socket && _d->socket->state() == QAbstractSocket::ConnectedState;
}

// Milliseconds between samples. Rates below 1 Hz give 1000, and the negated comparison catches NaN
// too. A rate of 3 gives 333.33, cut to 333.
std::int32_t ElikoEngine::sampleIntervalMs() const
{
    if (!(_updateRate >= 1.0))
        return 1000;
    return static_cast<std::int32_t>(static_cast<float>(1000.0 / _updateRate));
}

TimecodeFilterEngine* ElikoEngine::timecodeFilter() const { return _d->tcFilter; }

std::size_t ElikoEngine::pendingSentenceCount() const { return _d->pendingSentences.size(); }

void ElikoEngine::connectToShow()
{
    Show* s = show();
    if (!s)
        return;
    // Set before the setters below run, since reportServerError() and disconnectFromServer() do
    // nothing without a show.
    _d->show = s;
    connect(s, &Show::serverMainElikoAddressChanged, this, &ElikoEngine::setMainServerIp);
    connect(s, &Show::serverSpareElikoAddressChanged, this, &ElikoEngine::setSpareServerIp);
    connect(s, &Show::useMainElikoServerChanged, this, &ElikoEngine::setUseMainServer);
    connect(s, &Show::enableElikoNmeaLogChanged, this, &ElikoEngine::setEnableNmeaLog);
    connect(s, &Show::enableElikoChanged, this, &ElikoEngine::setEnableEliko);
    connect(s, &Show::elikoUpdateRateChanged, this, &ElikoEngine::setUpdateRate);
    // The current values take the same path as later changes. The addresses and the choice of
    // server come before the enable flag, so if that flag turns on here, the connection it opens
    // already uses the show's server.
    setMainServerIp(s->serverMainElikoAddress());
    setSpareServerIp(s->serverSpareElikoAddress());
    setUseMainServer(s->useMainElikoServer());
    setEnableNmeaLog(s->enableElikoNmeaLog());
    setEnableEliko(s->enableEliko());
    setUpdateRate(s->elikoUpdateRate());
    const auto reloadWhenRunning = [this] {
        if (running())
            reloadPlaybackFile();
    };
    connect(s, &Show::playbackElikoFileChanged, this, reloadWhenRunning);
    connect(s, &Show::forceReloadPlaybackElikoFile, this, reloadWhenRunning);
    connect(s, &Show::removeElikoTags, this, &ElikoEngine::removeTags);
    connect(s, &Show::removeElikoAnchors, this, &ElikoEngine::removeAnchors);
    // This and the setting signals below send a request only while connected. A change made
    // offline is not lost, because onSocketConnected() sends these settings from the show's
    // values.
    connect(s, &Show::elikoInputAlgorithmChanged, this, &ElikoEngine::setPositioningAlgorithm);
    connect(s, &Show::elikoFilterDistanceLengthChanged, this, &ElikoEngine::setTagFiltersBySamples);
    connect(s, &Show::elikoFilterFirstCoordinateChanged, this, &ElikoEngine::setTagFiltersBySamples);
    connect(s, &Show::elikoFilterSecondCoordinateChanged, this, &ElikoEngine::setTagFiltersBySamples);
    connect(s, &Show::elikoDebugReportChanged, this, &ElikoEngine::setReportList);
    connect(s, &Show::elikoEnableAnchorLedChanged, this, &ElikoEngine::setAnchorsLedState);
    connect(s, &Show::elikoEnableUpdateRateChanged, this, &ElikoEngine::setTagSampleIntervals);
    _d->tcFilter->setTimecode(s->timecodeObject());
}

void ElikoEngine::disconnectFromShow()
{
    // Must come first: once `_d->show` is null, the error can no longer be taken off the show.
    reportServerError({});
    if (_d->show)
        disconnect(_d->show, nullptr, this, nullptr);
    _d->show = nullptr;
    _d->tcFilter->setTimecode(nullptr);
}

void ElikoEngine::onStart()
{
    onConfigChanged();
    reloadPlaybackFile();
}

void ElikoEngine::onStop() { onConfigChanged(); }

// Starts afresh, so that the next attempt is announced in the console even if the server was known
// to be down.
void ElikoEngine::onConfigChanged()
{
    _d->serverDown = false;
    _d->failedAttempts = 0;
    reconnect();
}

// Closes the old connection in any case. While retrying it leaves the last error on the show,
// which onSocketConnected() clears; when stopped or disabled it clears the error itself, as no
// server is expected.
void ElikoEngine::reconnect()
{
    disconnectFromServer();
    if (running() && _enableEliko)
        connectToServer();
    else
        reportServerError({});
}

// What failed on the previous server says nothing of the next one.
void ElikoEngine::onServerChanged()
{
    reportServerError({});
    onConfigChanged();
}

void ElikoEngine::reportServerError(const QString& error)
{
    if (_d->show)
        _d->show->uwbObject()->setServerError(error);
}

void ElikoEngine::connectToServer()
{
    if (_d->socket)
        disconnectFromServer();
    if (!running())
        return;
    auto* socket = new QTcpSocket(this);
    socket->setObjectName("elikoClient");
    _d->socket = socket;
    // Lets onSocketError() tell an attempt that never connected from a link that dropped.
    _d->socketConnected = false;
    connect(socket, &QTcpSocket::connected, this, &ElikoEngine::onSocketConnected);
    connect(socket, &QTcpSocket::readyRead, this, &ElikoEngine::onSocketReadyRead);
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        // An error from a socket already replaced must not tear down its successor.
        if (socket == _d->socket)
            onSocketError(error);
    });
    const QString host = _useMainServer ? _mainServerIp : _spareServerIp;
    // A server that is down was told once; the attempts until it answers are only counted.
    if (!_d->serverDown)
        emit consoleLog(QString("Try to connect to eliko server %1:%2").arg(host).arg(_port));
    socket->connectToHost(host, _port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void ElikoEngine::disconnectFromServer()
{
    if (!_d->show)
        return;
    _d->markTagsDisconnected();
    // A half-read sentence, queued sentences and API state belong to the old connection and must
    // not mix with the answers of the next one.
    _d->pendingSentences.clear();
    _d->parser.buffer.clear();
    _d->api.clear();
    _d->infoReceived = false;
    QTcpSocket* socket = _d->socket;
    if (!socket)
        return;
    if (socket->state() == QAbstractSocket::ConnectedState)
        emit consoleWarn("Disconnected from eliko server");
    else if (socket->state() == QAbstractSocket::HostLookupState || socket->state() == QAbstractSocket::ConnectingState)
        emit consoleError("Stop searching for eliko server");
    // abort() can emit signals, so the socket is cut off from the engine and forgotten first.
    // deleteLater() is needed because this may run inside a signal of that very socket, as after a
    // read or socket error.
    disconnect(socket, nullptr, this, nullptr);
    _d->socket = nullptr;
    socket->abort();
    socket->deleteLater();
}

// The shared way out for socket errors, unreadable bytes and failed sentences. When the delay
// ends, reconnect() checks again whether the engine runs and is enabled, so a stop in between
// leaves it closed.
void ElikoEngine::disconnectAndReconnectLater(const QString& error)
{
    reportServerError(error);
    disconnectFromServer();
    _d->restartElikoTimer->start(RECONNECT_DELAY_MS);
}

void ElikoEngine::onSocketError(QAbstractSocket::SocketError)
{
    // Read now, because disconnectAndReconnectLater() sets the socket to null.
    const QString reason = _d->socket->errorString();
    if (!_d->serverDown)
        emit consoleError(QString("Eliko Socket Error : %1").arg(reason));
    // A link that drops is no failed attempt; the reconnections after it are.
    if (!_d->socketConnected)
        ++_d->failedAttempts;
    // From here until a connection succeeds the console stays quiet about socket errors. A dropped
    // link followed by three refused attempts is reported as back after 3 failed attempts.
    _d->serverDown = true;
    const QString host = _useMainServer ? _mainServerIp : _spareServerIp;
    disconnectAndReconnectLater(QString("%1:%2: %3").arg(host).arg(_port).arg(reason));
}

void ElikoEngine::onSocketConnected()
{
    _d->socketConnected = true;
    if (_d->serverDown)
        emit consoleLog(QString("Eliko server is back after %1 failed attempts").arg(_d->failedAttempts));
    _d->serverDown = false;
    _d->failedAttempts = 0;
    emit consoleLog("Success connect to eliko server");
    reportServerError({});
    _d->markTagsDisconnected();
    // Each request has its own try block, so that one that cannot be sent does not keep the others
    // from going out.
    try {
        _d->api.fetchInfo([this](const elikopp::Info& info) {
            const QString connected = QString("Connect to eliko RTLS %1, machineVersion %2")
                                          .arg(text(info.version))
                                          .arg(info.machineVersion);
            emit consoleLog("Success Enable Eliko Notification " + connected);
            _d->handleInfo(info);
        });
    } catch (const std::exception& error) {
        emit consoleError("Fail to fetch info : " + text(error));
    }
    setTagSampleIntervals();
    setTagFiltersBySamples();
    setPositioningAlgorithm();
    setReportList();
    setAnchorsLedState();
    try {
        // The error callback runs when the server's answer is handled, not inside this try block:
        // its exception passes through handlePendingSentences() to onUpdate(), which drops the
        // connection. The catch below sees only a failure to send. The requests below that throw
        // this type work the same way.
        _d->api.setNotifications(
            elikopp::Api::NotificationState::On, [this] { emit consoleLog("Success Enable Eliko Notification"); },
            [](const std::string& error) {
                throw ElikoCommunicationError("Fail to enable eliko notification : " + error);
            });
    } catch (const std::exception& error) {
        emit consoleError("Fail to enable eliko notification : " + text(error));
    }
}

void ElikoEngine::setTagSampleIntervals()
{
    if (!_d->show || !isConnected() || !_d->show->elikoEnableUpdateRate())
        return;
    const std::int32_t interval = sampleIntervalMs();
    // Text with six decimals, such as 12.500000, made once so the callbacks quote the rate that
    // was sent even if it changes before the answer.
    const std::string rate = QString::number(_updateRate, 'f', 6).toStdString();
    try {
        _d->api.setTagSampleIntervals(
            "ALL", interval, interval,
            [this, rate] { emit consoleLog(text("Success set tag sample interval to " + rate + "Hz for all tags")); },
            [rate](const std::string& error) {
                throw ElikoCommunicationError("Fail to set tag sample interval to " + rate + "Hz : " + error);
            });
    } catch (const std::exception& error) {
        emit consoleError("Fail to set tag sample interval : " + text(error));
    }
}

void ElikoEngine::setTagFiltersBySamples()
{
    // The same show flag gates these filters and the positioning algorithm, so without it neither
    // is sent.
    if (!_d->show || !isConnected() || !_d->show->elikoEnableLegacyFilter())
        return;
    const int distance = _d->show->elikoFilterDistanceLength();
    const int first = _d->show->elikoFilterFirstCoordinate();
    const int second = _d->show->elikoFilterSecondCoordinate();
    const std::string values = std::to_string(distance) + "," + std::to_string(first) + "," + std::to_string(second);
    try {
        _d->api.setTagFiltersBySamples(
            "ALL", distance, first, second,
            [this, values] { emit consoleLog(text("Success set filter by sample " + values)); },
            [values](const std::string& error) {
                throw ElikoCommunicationError("Fail to set filter by sample " + values + " : " + error);
            });
    } catch (const std::exception& error) {
        emit consoleError("Fail to set filter by sample : " + text(error));
    }
}

void ElikoEngine::setPositioningAlgorithm()
{
    if (!_d->show || !isConnected() || !_d->show->elikoEnableLegacyFilter())
        return;
    const int algorithm = _d->show->elikoInputAlgorithm();
    const std::string value = std::to_string(algorithm);
    try {
        _d->api.setPositioningAlgorithm(
            algorithm, [this, value] { emit consoleLog(text("Success set positioning algorithm to " + value)); },
            [value](const std::string& error) {
                throw ElikoCommunicationError("Fail to set positioning algorithm to " + value + " : " + error);
            });
    } catch (const std::exception& error) {
        emit consoleError("Fail to set positioning algorithm : " + text(error));
    }
}

void ElikoEngine::setReportList()
{
    if (!_d->show || !isConnected())
        return;
    using Report = elikopp::Api::Report;
    static constexpr std::array<Report, 7> ALL_REPORTS = {
        Report::RrL, Report::Coord, Report::CoordE, Report::RraL, Report::Lr, Report::LrE, Report::Calc};
    static constexpr std::array<Report, 1> COORD_E_ONLY = {Report::CoordE};
    // COORD_E is asked for either way; the debug flag adds the six other reports.
    const bool all = _d->show->elikoDebugReport();
    const gsl::span<const Report> reports = all ? gsl::span<const Report>(ALL_REPORTS) : gsl::span<const Report>(COORD_E_ONLY);
    try {
        _d->api.setReportList(
            reports,
            [this, all] {
                emit consoleLog(all ? "Success enable report all reports for debugging purpose"
                                    : "Success enable report for COORD_E");
            },
            [all](const std::string& error) {
                throw ElikoCommunicationError(
                    (all ? "Fail to enable report for all reports : " : "Fail to enable report for COORD_E : ") + error);
            });
    } catch (const std::exception& error) {
        emit consoleError("Fail to enable report : " + text(error));
    }
}

void ElikoEngine::setAnchorsLedState()
{
    if (!_d->show || !isConnected())
        return;
    const std::string state = _d->show->elikoEnableAnchorLed() ? "ON" : "OFF";
    // The command takes no answer callback here, so this line tells of the request and not of its
    // result.
    emit consoleLog(text("Set anchors led to " + state));
    try {
        _d->api.sendDcCommand("ALL", {"LEND", state});
    } catch (const std::exception& error) {
        emit consoleError("Fail to set anchors led state : " + text(error));
    }
}

void ElikoEngine::onSocketReadyRead()
{
    QTcpSocket* socket = _d->socket;
    if (!socket)
        return;
    const QByteArray bytes = socket->readAll();
    try {
        // A read may end in the middle of a sentence; the rest waits in the parser's buffer for
        // the next bytes.
        auto sentences = _d->parser.parse(
            gsl::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
        std::move(sentences.begin(), sentences.end(), std::back_inserter(_d->pendingSentences));
    } catch (const std::exception& error) {
        const QString failure = QString("Fail to read NMEA : %1").arg(text(error));
        emit consoleError(failure);
        disconnectAndReconnectLater(failure);
    }
}

void ElikoEngine::onUpdate(qulonglong dt)
{
    // Replay comes before the connection check, so a recorded file plays without a server.
    if (_d->show)
        _d->playback.replay(*_d->show, [this] { return _d->tcFilter->timecodeMs(); });
    if (!_d->socket || _d->socket->state() != QAbstractSocket::ConnectedState)
        return;
    try {
        // Noted first because handling empties the queue. The show is told once per update,
        // however many sentences came.
        const bool handled = !_d->pendingSentences.empty();
        handlePendingSentences();
        runPolls(dt);
        if (handled && _d->show)
            emit _d->show->uwbObject()->updated();
    } catch (const std::exception& error) {
        emit consoleError(text(error));
        disconnectAndReconnectLater(text(error));
    }
}

void ElikoEngine::handlePendingSentences()
{
    // Handlers may drop the connection, which empties the pending list: walk a list of our own.
    const auto sentences = std::move(_d->pendingSentences);
    _d->pendingSentences.clear();
    const bool debugReports = _d->show && _d->show->elikoDebugReport();
    for (const nmeaparserpp::Sentence& sentence : sentences) {
        if (_enableNmeaLog)
            emit consoleDebug(QString("NMEA Received : \"%1\"").arg(text(asReceived(sentence))));
        try {
            if (sentence.talker != TALKER)
                throw std::runtime_error("Expect \"PEKIO\" commands, got " + sentence.talker);
            if (sentence.fields.empty())
                throw std::runtime_error("Receive command with no parameters");
            // The first field names the message and the rest are its parameters: COORD, a, b
            // becomes a recv() of COORD with a, b. The views point into `sentence`, which outlives
            // the call.
            std::vector<std::string_view> fields(sentence.fields.begin() + 1, sentence.fields.end());
            _d->api.recv(sentence.fields.front(), elikopp::Fields(fields));
        } catch (const ElikoCommunicationError&) {
            throw;
        } catch (const std::exception& error) {
            throw std::runtime_error("Fail parsing NMEA message \"" + asReceived(sentence) + "\" : " + error.what());
        }
        // Sent on only after recv() accepted the sentence, so a debug report never shows one that
        // failed.
        if (debugReports && _d->show
            && std::find(DEBUG_REPORTS.begin(), DEBUG_REPORTS.end(), sentence.fields.front()) != DEBUG_REPORTS.end())
            emit _d->show->uwbObject()->debugReportReceived(text(sentence.render(false)));
    }
}

// Sends each request whose timer is due. A send that throws is logged and the next poll still
// runs; the answers arrive later through handlePendingSentences(), where an exception in a handler
// ends the connection.
void ElikoEngine::runPolls(qulonglong dt)
{
    const auto poll = [&](ElikoEnginePrivate::PollTimer& timer, const char* failure, auto&& send) {
        if (!timer.advance(dt))
            return;
        try {
            send();
        } catch (const std::exception& error) {
            emit consoleLog(failure + text(error));
        }
    };
    poll(_d->tagsPoll, "Error while fetching tags: ", [this] {
        _d->api.fetchTags([this](std::vector<elikopp::Tag> tags) {
            for (const auto& tag : tags)
                _d->handle(tag);
        });
    });
    poll(_d->batteriesPoll, "Error while fetching batteries: ", [this] {
        _d->api.fetchBatteries([this](std::vector<elikopp::TagBattery> batteries) {
            for (const auto& battery : batteries)
                _d->handle(battery);
        });
    });
    poll(_d->anchorsPoll, "Error while fetching anchors: ", [this] {
        _d->api.fetchAnchors([this](std::vector<elikopp::AnchorCoord> anchors) {
            for (const auto& anchor : anchors)
                _d->handle(anchor);
        });
    });
    poll(_d->infoPoll, "Error while fetching info: ",
        [this] { _d->api.fetchInfo([this](const elikopp::Info& info) { _d->handleInfo(info); }); });
}

void ElikoEngine::removeTags()
{
    if (!running() || !_d->show)
        return;
    try {
        // These error callbacks log instead of throwing, so a refusal leaves the connection open,
        // unlike the refusal of a setting.
        _d->api.removeAllTags([this] { emit consoleLog("Success Remove All Eliko Tags"); },
            [this](const std::string& error) { emit consoleError(QString("Fail to remove eliko tags %1").arg(text(error))); });
    } catch (const std::exception& error) {
        emit consoleError("Fail to remove eliko tags : " + text(error));
    }
    // Cleared at once, without waiting for the server's answer.
    _d->show->uwbObject()->tags()->clear();
}

// Follows removeTags(): the request and the clearing of the show's list do not depend on each
// other.
void ElikoEngine::removeAnchors()
{
    if (!running() || !_d->show)
        return;
    try {
        _d->api.removeAllAnchors([this] { emit consoleLog("Success Remove All Eliko Anchors"); },
            [this](const std::string& error) {
                emit consoleError(QString("Fail to remove eliko Anchors %1").arg(text(error)));
            });
    } catch (const std::exception& error) {
        emit consoleError("Fail to remove eliko Anchors : " + text(error));
    }
    _d->show->uwbObject()->anchors()->clear();
}

void ElikoEngine::reloadPlaybackFile()
{
    if (!_d->show)
        return;
    const QString path = _d->show->playbackElikoFile();
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        emit consoleError("File " + path + " doesn't exists");
        return;
    }
    if (const auto error = _d->playback.load(path))
        emit consoleError(*error);
}

void ElikoEngine::fillSlot(EngineSlots& places, quint16 port)
{
    places.fill(EngineSlotId::Eliko, [port](QObject* parent) {
        auto* engine = new ElikoEngine(parent);
        // Set before the engine is handed over, because connectToServer() reads the port for each
        // attempt.
        engine->setPort(port);
        return engine;
    });
}

} // namespace tesmir
