#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <flatbuffers/flatbuffers.h>

#include <cstdint>

namespace netsession {
namespace fbs {
struct Application;
}

// One application of a session: identity, election standing and machine description.
// Texts received from the network are plain text, stored as sent; views must show them
// as plain text, never as rich text.
// Its properties come from the declaration table Application.properties.
class Application : public QObject {
    Q_OBJECT
#include "net/session/ApplicationProperties.h"

public:
    explicit Application(QObject* parent = nullptr);

    // Local monotonic time of the last accepted announcement, and the sender's own
    // timestamp carried in it.
    std::uint64_t lastReceivedTime() const { return _lastReceivedTime; }
    void setLastReceivedTime(std::uint64_t time) { _lastReceivedTime = time; }
    std::uint64_t lastRemoteTimestamp() const { return _lastRemoteTimestamp; }
    void setLastRemoteTimestamp(std::uint64_t timestamp) { _lastRemoteTimestamp = timestamp; }

    // Describes the local machine and gives the record a new random uid.
    void readSystem();
    // Adds the record's SysInfo and Application tables to the builder.
    flatbuffers::Offset<fbs::Application> write(flatbuffers::FlatBufferBuilder& builder) const;
    // Copies a verified table into the record; absent texts are kept, absent priority
    // and state reset to 0 and Idle.
    bool read(const fbs::Application* table);

private:
    std::uint64_t _lastReceivedTime = 0;
    std::uint64_t _lastRemoteTimestamp = 0;
};

} // namespace netsession
