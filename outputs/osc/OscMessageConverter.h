#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>

namespace tesmir {

// Converts between OSC 1.0 messages and their map form {"address", "args": [{"type",
// "value"}]}. Stateless. An operation that fails sets `error` (which callers pass empty) and
// returns 0 or an empty map; bundles are refused both ways.
class OscMessageConverter {
public:
    // The keys of the map form.
    static inline const QString ADDRESS = QStringLiteral("address");
    static inline const QString ARGS = QStringLiteral("args");
    static inline const QString TYPE = QStringLiteral("type");
    static inline const QString VALUE = QStringLiteral("value");

    // Writes `message` into `buffer`; the bytes written, at most `capacity`.
    static std::size_t makePacket(
        const QVariantMap& message, std::uint8_t* buffer, const std::size_t& capacity, QString& error);
    // As makePacket, but a failure of the writer leaves as an osc::Error.
    static std::size_t unsafeMakePacket(
        const QVariantMap& message, std::uint8_t* buffer, const std::size_t& capacity, QString& error);

    // Reads one received datagram.
    static QVariantMap handlePacket(const std::uint8_t* data, const std::size_t& size, QString& error);
    // As handlePacket, but a failure of the reader leaves as an osc::Error.
    static QVariantMap unsafeHandlePacket(const std::uint8_t* data, const std::size_t& size, QString& error);

    // The argument maps that can be written, in order; the others are logged and left out.
    static QList<QVariantMap> extractArgs(const QVariantList& args);

    // One line for the module console: "/a/b f(1.5) s(x) T()".
    static QString toString(const QVariantMap& message);
};

} // namespace tesmir
