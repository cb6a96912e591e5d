#pragma once

#include "platform/crashreport/Dsn.h"

#include <QByteArray>

#include <functional>

namespace crashreport {

// Posts envelopes to the service with libcurl: no redirects, only the scheme of the address
// (plain http only on loopback, and then without any proxy), bounded in time and in what the
// answer may hold. One transfer at a time, from one thread.
class Transport {
public:
    enum class Result {
        Delivered, // the service took it
        Refused,   // the service will never take it (a client error other than 429)
        Unreachable, // no answer, a timeout, 429 or a server error: worth another try later
    };

    static constexpr long CONNECT_TIMEOUT_MS = 5000;
    static constexpr long TIMEOUT_MS = 10000;
    static constexpr long MAX_ANSWER_BYTES = 64 * 1024;

    explicit Transport(Dsn dsn);
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    // `abort` is asked now and then during the transfer; true ends it as Unreachable.
    Result send(const QByteArray& envelope, const std::function<bool()>& abort);

private:
    Dsn _dsn;
    void* _curl;
};

} // namespace crashreport
