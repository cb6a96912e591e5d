/*
 * Turns a base address into a stream URL and a verdict through a chain of checks: form, loopback,
 * scheme, then the hosts remembered in the settings. check() only reads that list and allowHost()
 * extends it, so an endpoint awaiting confirmation must be checked again once its host is allowed.
 */
#include "ui/WayfellEndpoint.h"

#include <QHostAddress>
#include <QSettings>

namespace tesmir {

namespace {

const QString ALLOWED_HOSTS_KEY = QStringLiteral("wayfell/allowedHosts");
const QString STREAM_PATH = QStringLiteral("/stream_log");

} // namespace

WayfellEndpoint WayfellEndpoint::check(const QString& baseUrl)
{
    // The verdict starts as Refused, so the refusing branches only fill in the reason.
    WayfellEndpoint endpoint;
    endpoint._url = QUrl(baseUrl + STREAM_PATH, QUrl::TolerantMode);
    const QString scheme = endpoint._url.scheme();
    const QString host = endpoint._url.host();
    if (!endpoint._url.isValid() || host.isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        endpoint._reason = QStringLiteral("The assistant address \"%1\" is not an http or https address").arg(baseUrl);
    } else if (isLoopback(host)) {
        // Tested before the https rule, so localhost passes over plain http.
        endpoint._verdict = Verdict::Allowed;
    } else if (scheme != QLatin1String("https")) {
        endpoint._reason = QStringLiteral("The assistant at %1 is not on this machine: it needs https").arg(host);
    } else {
        endpoint._verdict = isAllowedHost(host) ? Verdict::Allowed : Verdict::NeedsConfirmation;
    }
    return endpoint;
}

void WayfellEndpoint::allowHost(const QString& host)
{
    QSettings settings;
    QStringList hosts = settings.value(ALLOWED_HOSTS_KEY).toStringList();
    if (hosts.contains(host))
        return;
    hosts << host;
    settings.setValue(ALLOWED_HOSTS_KEY, hosts);
}

bool WayfellEndpoint::isLoopback(const QString& host)
{
    // A host name does not parse as an address and is not looked up, so "localhost" needs its own
    // comparison.
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

bool WayfellEndpoint::isAllowedHost(const QString& host)
{
    // Compares the host alone: port and path play no part, and a subdomain needs its own entry.
    return QSettings().value(ALLOWED_HOSTS_KEY).toStringList().contains(host);
}

} // namespace tesmir
