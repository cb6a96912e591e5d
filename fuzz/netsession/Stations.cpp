/*
 * Makes the station records and datagrams that the session tests feed to a Session, and compares a
 * record with what was heard of it. A record is first built into an announcement buffer, which is
 * then copied and sealed, so raw input bytes and real announcements get their trailer the same
 * way.
 */
#include "fuzz/netsession/Stations.h"

#include "net/session/Announcement.h"

#include <QMetaProperty>

namespace tesmir::fuzz {

Bytes sealed(const std::uint8_t* buffer, std::size_t size)
{
    Bytes datagram(buffer, buffer + size);
    // Room for the trailer has to exist before writeTrailer runs; it is given the payload's size,
    // not the grown one.
    datagram.resize(size + netsession::Announcement::TRAILER_SIZE);
    netsession::Announcement::writeTrailer(datagram.data(), size);
    return datagram;
}

Bytes announcementOf(const netsession::Application& station, std::uint64_t timestamp)
{
    const auto buffer = netsession::Announcement::build(station, timestamp);
    return sealed(buffer.data(), buffer.size());
}

void describeStation(netsession::Application& station, int number)
{
    station.setUid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(number, 12, 10, QLatin1Char('0')));
    station.setAppName(QString::fromLatin1(APP_NAME));
    station.setSessionName(QStringLiteral("stage"));
    station.setVersion(QStringLiteral("1.5.6"));
    station.setHostName(QStringLiteral("station-%1").arg(number));
    station.setKernelType(QStringLiteral("linux"));
    station.setMachineUniqueId(QByteArray(16, char(number)));
}

bool sameRecord(const netsession::Application& a, const netsession::Application& b)
{
    const QMetaObject* meta = a.metaObject();
    // Starting after QObject's own properties leaves objectName out of the comparison.
    for (int index = QObject::staticMetaObject.propertyCount(); index < meta->propertyCount(); ++index) {
        if (meta->property(index).read(&a) != meta->property(index).read(&b))
            return false;
    }
    return true;
}

} // namespace tesmir::fuzz
