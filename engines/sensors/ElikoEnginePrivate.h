#pragma once

#include "engines/sensors/ElikoEngineTransport.h"
#include "engines/sensors/ElikoPlayback.h"

#include "sensors/elikopp/Api.h"
#include "sensors/nmeaparserpp/Parser.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tesmir {

class ElikoEngine;
class Show;
class TimecodeFilterEngine;
class UwbAnchor;
class UwbTag;

// The UWB engine's connection state and the rules that turn the server's records into the show's
// tags (by serial) and anchors (by name).
class ElikoEnginePrivate {
public:
    // One poll of the tick: sent at the first connected tick, then each time more than its period
    // has passed. The elapsed time survives reconnections.
    struct PollTimer {
        bool started = false;
        std::uint64_t elapsedMs = 0;
        std::uint64_t periodMs;
        // True when the poll is due now; restarts it.
        bool advance(std::uint64_t dt);
    };

    // The parser keeps at most this many bytes of one unfinished sentence.
    static constexpr std::size_t MAX_SENTENCE_BYTES = 1048576;
    // A TAG entry this far behind the server's clock marks its tag disconnected.
    static constexpr double STALE_TAG_SECONDS = 5.0;

    explicit ElikoEnginePrivate(ElikoEngine* engine);

    void handle(const elikopp::Tag& tag);
    void handle(const elikopp::CoordE& coord);
    void handle(const elikopp::TagBattery& battery);
    void handle(const elikopp::AnchorCoord& anchor);
    void handleInfo(const elikopp::Info& info);

    void updateTag(const std::string& serial, const std::function<void(UwbTag*)>& change);
    void updateAnchor(const std::string& name, const std::function<void(UwbAnchor*)>& change);
    void markTagsDisconnected();

    ElikoEngine* engine;
    QPointer<QTcpSocket> socket;
    QTimer* restartElikoTimer;
    nmeaparserpp::Parser parser;
    std::vector<nmeaparserpp::Sentence> pendingSentences;
    ElikoEngineTransport transport;
    elikopp::Api api;
    QPointer<Show> show;
    TimecodeFilterEngine* tcFilter;
    ElikoPlayback playback;
    double serverTimeNow = 0;
    bool infoReceived = false;
    // The current socket has been connected.
    bool socketConnected = false;
    // The server was found down (and said so) since the last connection or setting change, and
    // this many connection attempts failed since.
    bool serverDown = false;
    std::uint64_t failedAttempts = 0;
    PollTimer tagsPoll{false, 0, 5000};
    PollTimer batteriesPoll{false, 0, 10000};
    PollTimer anchorsPoll{false, 0, 10000};
    PollTimer infoPoll{false, 0, 2000};

private:
    QVector3D withOffset(float x, float y, float z) const;
};

} // namespace tesmir
