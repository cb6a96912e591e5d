/*
 * Makes datagrams for the tests by hand, without Announcement::build, so that they can lack fields
 * or carry odd values. The fields become a finished buffer, and sealing appends the CRC trailer.
 */
#include "net/session/tests/Datagrams.h"

#include "net/session/Announcement.h"
#include "netsession/fbs/Notify_generated.h"

#include <algorithm>

namespace netsession::testing {

flatbuffers::DetachedBuffer notifyBuffer(const Fields& fields)
{
    flatbuffers::FlatBufferBuilder builder;
    // Stays null without an application, and a null offset leaves the field out of the table.
    flatbuffers::Offset<fbs::Application> application;
    if (fields.withApplication) {
        // Strings are created before the table that refers to them, since FlatBuffers does not
        // allow nesting their construction.
        const auto uid = fields.withUid ? builder.CreateString(fields.uid.toStdString()) : 0;
        const auto appName = fields.withAppName ? builder.CreateString(fields.appName.toStdString()) : 0;
        const auto sessionName = builder.CreateString(fields.sessionName.toStdString());
        application = fbs::CreateApplication(builder, uid, fields.priority, fields.state, sessionName, appName);
    }
    fbs::FinishNotifyBuffer(builder, fbs::CreateNotify(builder, fields.version, fields.timestamp, application));
    return builder.Release();
}

Bytes seal(const std::uint8_t* buffer, std::size_t size)
{
    // Sized for the trailer up front; writeTrailer fills the bytes after the copied buffer.
    Bytes datagram(size + Announcement::TRAILER_SIZE);
    std::copy(buffer, buffer + size, datagram.begin());
    Announcement::writeTrailer(datagram.data(), size);
    return datagram;
}

Bytes announcement(const Fields& fields)
{
    const auto buffer = notifyBuffer(fields);
    return seal(buffer.data(), buffer.size());
}

} // namespace netsession::testing
