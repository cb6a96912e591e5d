/*
 * Finds a UDP socket by local port in the kernel's text tables, IPv4 before IPv6, and returns the
 * receive queue of the first match.
 */
#include "common/testing/UdpQueue.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace common::testing {

std::optional<unsigned long> queuedUdpBytesAtPort(quint16 port)
{
    // The tables write ports as four upper-case hex digits: 5000 becomes ":1388" and 80 becomes
    // ":0050".
    const QString suffix = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    // A socket bound to any address of both families stands in the IPv6 table.
    for (const char* name : {"/proc/thread-self/net/udp", "/proc/thread-self/net/udp6"}) {
        QFile table(QString::fromLatin1(name));
        if (!table.open(QIODevice::ReadOnly))
            continue;
        // Skips the column headings.
        table.readLine();
        for (QByteArray line = table.readLine(); !line.isEmpty(); line = table.readLine()) {
            const QStringList fields = QString::fromLatin1(line).simplified().split(QLatin1Char(' '));
            // Field 1 is the local address and port, field 4 the send and receive queues in hex:
            // "00000000:00000300" yields 768.
            if (fields.size() > 4 && fields.at(1).endsWith(suffix))
                return fields.at(4).section(QLatin1Char(':'), 1, 1).toULong(nullptr, 16);
        }
    }
    return std::nullopt;
}

} // namespace common::testing
