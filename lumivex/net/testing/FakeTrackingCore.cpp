/*
 * Builds link frames for a test to send and cuts the received bytes back into frames, both with
 * the link's own header code. The CRC of a received frame is reported, not checked.
 */
#include "lumivex/net/testing/FakeTrackingCore.h"

#include "lumivex/net/tcp/Crc.h"
#include "lumivex/net/tcp/FrameHeader.h"

namespace lumivex::net::testing {

FakeTrackingCore::FakeTrackingCore(QObject* parent)
    : QObject(parent)
{
}

QByteArray FakeTrackingCore::frame(const QByteArray& payload, bool useCrc)
{
    const tcp::FrameHeader header {std::uint32_t(payload.size()), useCrc ? tcp::Crc::compute(payload.constData(), std::size_t(payload.size())) : 0u};
    const auto bytes = header.encode();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())) + payload;
}

std::vector<FakeTrackingCore::Frame> FakeTrackingCore::receivedFrames() const
{
    std::vector<Frame> frames;
    const QByteArray& all = received();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(all.constData());
    const auto size = std::size_t(all.size());
    // `at` never passes `size`, so the unsigned subtraction cannot wrap. A frame with a 9-byte
    // payload moves `at` from 0 to 8 and then to 17.
    for (std::size_t at = 0; size - at >= tcp::FrameHeader::SIZE;) {
        const auto header = tcp::FrameHeader::decode(bytes + at);
        at += tcp::FrameHeader::SIZE;
        // Comparing with what is left, instead of adding to `at`, keeps a huge length from
        // overflowing.
        if (size - at < header.length)
            break;
        frames.push_back({header.crc, all.mid(int(at), int(header.length))});
        at += header.length;
    }
    return frames;
}

} // namespace lumivex::net::testing
