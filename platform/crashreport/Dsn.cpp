/*
 * Turns a configured address into the parts needed to post events, or refuses it with a reason.
 * Parsing checks the host, scheme, key and path in that order and fills the object only once all
 * have passed, so a caller never gets a half-filled one.
 */
#include "platform/crashreport/Dsn.h"

#include <QRegularExpression>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace crashreport {
namespace {

// Compares text and literal addresses only; no name is looked up, so another name that resolves to
// loopback does not count.
bool isLoopbackHost(const std::string& host)
{
    if (host == "localhost")
        return true;
    in_addr v4 = {};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6 = {};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::optional<Dsn> refuse(std::string* error, const char* reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

std::optional<Dsn> Dsn::parse(const std::string& text, std::string* error)
{
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return refuse(error, "not an address with a host");
    const bool https = url.scheme() == QLatin1String("https");
    const bool loopback = isLoopbackHost(url.host().toStdString());
    if (!https && !(url.scheme() == QLatin1String("http") && loopback))
        return refuse(error, "only https is accepted, plain http only on loopback");
    static const QRegularExpression key(QStringLiteral("^[0-9a-fA-F]{32}$"));
    if (!key.match(url.userName()).hasMatch() || !url.password().isEmpty())
        return refuse(error, "the public key must be 32 hexadecimal digits, with no secret key");
    // At most 18 digits, so the id fits a signed 64-bit integer.
    static const QRegularExpression project(QStringLiteral("^/([0-9]{1,18})$"));
    const auto projectMatch = project.match(url.path());
    if (!projectMatch.hasMatch() || url.hasQuery() || url.hasFragment())
        return refuse(error, "the path must be the numeric project id alone");

    Dsn dsn;
    // Lower case, so that keys differing only in case come out the same.
    dsn._publicKey = url.userName().toLower().toStdString();
    dsn._https = https;
    dsn._loopback = loopback;
    QUrl endpoint;
    endpoint.setScheme(url.scheme());
    endpoint.setHost(url.host());
    // Without a port in the address this is -1, which leaves the endpoint without one too.
    endpoint.setPort(url.port());
    endpoint.setPath(QStringLiteral("/api/%1/envelope/").arg(projectMatch.captured(1)));
    dsn._envelopeUrl = endpoint.toString(QUrl::FullyEncoded).toStdString();
    return dsn;
}

std::string Dsn::authorization(const std::string& client) const
{
    return "Sentry sentry_version=7, sentry_client=" + client + ", sentry_key=" + _publicKey;
}

} // namespace crashreport
