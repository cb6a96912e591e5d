// One received datagram through the OSC conversion: it gives an error and an empty map, or a
// message map; a map that can be written again reads back, and writing that gives the same bytes.
#include "fuzz/support/Fuzz.h"

#include "outputs/osc/ModuleLogger.h"
#include "outputs/osc/OscMessageConverter.h"

#include <QByteArray>

namespace tesmir::fuzz {

namespace {

Bytes write(const QVariantMap& message)
{
    Bytes buffer(8192);
    QString error;
    const auto size = OscMessageConverter::makePacket(message, buffer.data(), buffer.size(), error);
    buffer.resize(error.isEmpty() ? size : 0);
    return buffer;
}

} // namespace

void setUp() { routeLoggers<ModuleLogger>(); }

std::vector<Bytes> seeds()
{
    const auto arg = [](const char* type, const QVariant& value) {
        return QVariantMap { { QStringLiteral("type"), QString::fromLatin1(type) }, { QStringLiteral("value"), value } };
    };
    const auto tag = [](const char* type) { return QVariantMap { { QStringLiteral("type"), QString::fromLatin1(type) } }; };
    return { write({ { QStringLiteral("address"), QStringLiteral("/x") } }),
        write({ { QStringLiteral("address"), QStringLiteral("/tesmir/targets/Alice/position") },
            { QStringLiteral("args"),
                QVariantList { arg("f", 1.5), arg("i", -7), arg("s", QStringLiteral("text")),
                    arg("b", QByteArray("\x00\xff\x80", 3)), tag("T"), tag("F"), tag("I"), tag("N") } } }) };
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir;
    using namespace tesmir::fuzz;
    const Bytes datagram(data, data + size);
    QString error;
    const auto message = OscMessageConverter::handlePacket(datagram.data(), datagram.size(), error);
    require(error.isEmpty() != message.isEmpty(), "an error or a message");
    if (message.isEmpty())
        return 0;
    // An empty address reads but cannot be written.
    const Bytes written = write(message);
    if (written.empty())
        return 0;
    QString again;
    const auto reread = OscMessageConverter::handlePacket(written.data(), written.size(), again);
    require(again.isEmpty() && reread.size() == message.size(), "a written message reads back");
    require(write(reread) == written, "a message writes the same bytes twice");
    return 0;
}
