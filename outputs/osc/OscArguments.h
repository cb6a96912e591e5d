#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstddef>
#include <optional>

namespace osc {
class Writer;
} // namespace osc

namespace tesmir {

// The arguments of one feedback value, as the converter's argument maps and written into a
// message: one table for both, so that a message written straight from its value is the bytes
// its map form writes. Integers beyond 32 bits saturate. And the room a message takes.
class OscArguments {
public:
    // The widest arguments a key without a text value carries: the tag string ",fff" and three
    // floats.
    static constexpr std::size_t MOST_BYTES = 8 + 3 * 4;

    // The argument maps of a value; nothing for a type OSC cannot carry.
    static std::optional<QVariantList> maps(const QVariant& value);
    // Opens the message of `address` in `writer` and writes the arguments of `value`; false for a
    // type OSC cannot carry. Throws osc::Error when the message does not fit.
    static bool write(osc::Writer& writer, const QByteArray& address, const QVariant& value);

    // OSC pads strings, their terminating NUL included, to four bytes.
    static constexpr std::size_t padded(std::size_t bytes) { return (bytes + 1 + 3) / 4 * 4; }
    // At least the UTF-8 size of a text, without converting it: a surrogate pair counts six bytes
    // where it takes four.
    static std::size_t utf8Size(const QString& text);
};

} // namespace tesmir
