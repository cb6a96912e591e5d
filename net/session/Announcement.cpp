#include "net/session/Announcement.h"

#include "net/session/Application.h"
#include "net/session/Crc.h"
#include "net/session/Version.h"
#include "netsession/fbs/Notify_generated.h"

namespace netsession {
namespace {

constexpr std::size_t INITIAL_BUFFER_SIZE = 1024;

std::uint32_t readLittleEndian32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

} // namespace

flatbuffers::DetachedBuffer Announcement::build(const Application& sender, std::uint64_t timestamp)
{
    flatbuffers::FlatBufferBuilder builder(INITIAL_BUFFER_SIZE);
    const auto application = sender.write(builder);
    fbs::NotifyBuilder notify(builder);
    notify.add_version(static_cast<std::uint16_t>(Version::version()->major()));
    notify.add_timestamp(timestamp);
    notify.add_application(application);
    fbs::FinishNotifyBuffer(builder, notify.Finish());
    return builder.Release();
}

void Announcement::writeTrailer(std::uint8_t* datagram, std::size_t bufferSize)
{
    const std::uint32_t crc = Crc::compute(datagram, bufferSize);
    for (std::size_t i = 0; i < TRAILER_SIZE; ++i)
        datagram[bufferSize + i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

Announcement::Verdict Announcement::check(const std::uint8_t* data, std::size_t length)
{
    if (length <= TRAILER_SIZE)
        return Verdict::TooShort;
    const std::size_t bufferSize = length - TRAILER_SIZE;
    if (Crc::compute(data, bufferSize) != readLittleEndian32(data + bufferSize))
        return Verdict::CrcMismatch;
    flatbuffers::Verifier verifier(data, bufferSize);
    return fbs::VerifyNotifyBuffer(verifier) ? Verdict::Valid : Verdict::Malformed;
}

const fbs::Notify* Announcement::root(const std::uint8_t* data) { return fbs::GetNotify(data); }

} // namespace netsession
