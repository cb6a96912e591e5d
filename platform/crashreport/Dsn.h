#pragma once

#include <optional>
#include <string>

namespace crashreport {

// The address of one project of the error-reporting service:
// "<scheme>://<public key>@<host>[:<port>]/<project id>". Only https is accepted, except for a
// host on loopback (a service on this machine), which may use plain http.
class Dsn {
public:
    static constexpr std::size_t PUBLIC_KEY_DIGITS = 32;

    // Empty, with the reason in `error`, when `text` is not such an address.
    static std::optional<Dsn> parse(const std::string& text, std::string* error = nullptr);

    const std::string& publicKey() const { return _publicKey; }
    bool isLoopback() const { return _loopback; }
    bool isHttps() const { return _https; }
    // Where events are posted: "<scheme>://<host>[:<port>]/api/<project id>/envelope/".
    const std::string& envelopeUrl() const { return _envelopeUrl; }
    // The value of the "X-Sentry-Auth" header for a client named `client`.
    std::string authorization(const std::string& client) const;

private:
    std::string _publicKey;
    std::string _envelopeUrl;
    bool _https = true;
    bool _loopback = false;
};

} // namespace crashreport
