#pragma once

#include "lumivex/net/fbs/Message_generated.h"
#include "lumivex/net/testing/FakeTrackingCore.h"

#include "engines/vorn/testing/CoreRequestMessage.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <set>
#include <vector>

namespace tesmir::testing {

// The Vorn tracking core for the engine's tests, on 127.0.0.1 at a port the system picks: it
// reads what the engine sends as messages, answers the engine's requests, sends requests of its
// own and drops the link when told.
class FakeVornCore : public QObject {
    Q_OBJECT

public:
    struct Message {
        std::uint32_t id = 0;
        // NONE for an answer.
        lumivex::net::fbs::Request type = lumivex::net::fbs::Request::NONE;
        lumivex::net::fbs::Result result = lumivex::net::fbs::Result::Ok;
        QByteArray bytes;

        const lumivex::net::fbs::Message* message() const
        {
            return lumivex::net::fbs::GetMessage(reinterpret_cast<const std::uint8_t*>(bytes.constData()));
        }
        template <class Table>
        const Table* request() const
        {
            return message()->request()->request_as<Table>();
        }
    };

    explicit FakeVornCore(QObject* parent = nullptr);

    quint16 port() const { return _core.port(); }
    bool isConnected() const { return _core.isConnected(); }
    int connections() const { return _core.connections(); }
    void disconnectClient() { _core.disconnectClient(); }

    // Everything received so far that verifies as a message, in order; a payload that does not
    // verify fails the test that reads it (the engine never sends one).
    std::vector<Message> received() const;
    std::vector<Message> requests() const;
    std::vector<lumivex::net::fbs::Request> requestTypes() const;
    // The answers the engine gave to this core's requests.
    std::vector<Message> answers() const;
    // Forgets what was received so far: later reads start after it.
    void skipReceived();

    // Answers the engine's request with that id.
    bool answer(std::uint32_t id, lumivex::net::fbs::Result result = lumivex::net::fbs::Result::Ok);
    // Sends a finished message buffer (a request of this core, or any bytes) as one packet.
    bool send(const QByteArray& payload);

    // A finished request message of this core.
    template <class Object>
    static QByteArray requestMessage(std::uint32_t id, const Object& request)
    {
        return coreRequestMessage(id, request);
    }

private:
    lumivex::net::testing::FakeTrackingCore _core;
    std::size_t _skipped = 0;
};

} // namespace tesmir::testing
