#pragma once

#include <QString>
#include <QUrl>

namespace tesmir {

// Where the operator's questions may go. The address comes from the show, which may come from
// anywhere, so: http or https only; plain http only to this machine; a host elsewhere only over
// https and once the operator has allowed it, which this machine's settings remember (never the
// show).
class WayfellEndpoint {
public:
    enum class Verdict { Allowed, Refused, NeedsConfirmation };

    // The stream address of the service at `baseUrl`, and whether questions may go there.
    static WayfellEndpoint check(const QString& baseUrl);
    // Remembers that the operator allowed `host`.
    static void allowHost(const QString& host);

    Verdict verdict() const { return _verdict; }
    const QUrl& url() const { return _url; }
    // Why it is refused; empty otherwise.
    const QString& reason() const { return _reason; }

private:
    static bool isLoopback(const QString& host);
    static bool isAllowedHost(const QString& host);

    Verdict _verdict = Verdict::Refused;
    QUrl _url;
    QString _reason;
};

} // namespace tesmir
