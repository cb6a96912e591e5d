/*
 * Supplies sample OSC messages and text forms of bytes and variants for the OSC tests. A test
 * encodes a sample to wire bytes, has the code under test read them, and compares describe() of
 * the result with describe() of the expected map, so that a difference in type shows as well as
 * one in value.
 */
#include "OscSamples.h"

#include "outputs/osc/OscMessageConverter.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdio>
#include <sstream>

namespace tesmir::testing {

// Words are split at white space. std::stoul throws on a word that is not hexadecimal, and a word
// above FF keeps just its low byte.
Bytes hex(const std::string& text)
{
    Bytes bytes;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        bytes.push_back(std::uint8_t(std::stoul(word, nullptr, 16)));
    return bytes;
}

std::string toHex(const Bytes& bytes)
{
    std::string text;
    // Two digits, a space and the terminating NUL.
    char word[4];
    for (const auto byte : bytes) {
        std::snprintf(word, sizeof word, "%02X ", byte);
        text += word;
    }
    // Drops the last space; pop_back() on an empty string would be undefined behaviour.
    if (!text.empty())
        text.pop_back();
    return text;
}

QVariantMap arg(const char* type, const QVariant& value)
{
    return {{QStringLiteral("type"), QString::fromLatin1(type)}, {QStringLiteral("value"), value}};
}

namespace {

// Leaves the "value" key out altogether, where arg() would add it with an invalid variant.
QVariantMap valueless(const char* type) { return { { QStringLiteral("type"), QString::fromLatin1(type) } }; }

} // namespace

QVariantMap allTagsMessage()
{
    return { { QStringLiteral("address"), QStringLiteral("/all/tags") },
        { QStringLiteral("args"),
            QVariantList { arg("f", 1.5), arg("i", -7), arg("s", QStringLiteral("héllo")),
                arg("b", QByteArray("\x00\xff\x80", 3)), valueless("T"), valueless("F"), valueless("I"),
                valueless("N") } } };
}

// Differs from what was sent: the double returns as a float, and the four tags without data gain a
// value, such as true for T and the int 0 for N.
QVariantMap allTagsReadBack()
{
    return { { QStringLiteral("address"), QStringLiteral("/all/tags") },
        { QStringLiteral("args"),
            QVariantList { arg("f", 1.5f), arg("i", -7), arg("s", QStringLiteral("héllo")),
                arg("b", QByteArray("\x00\xff\x80", 3)), arg("T", true), arg("F", false),
                arg("I", QVariant()), arg("N", 0) } } };
}

Bytes encode(const QVariantMap& message)
{
    Bytes buffer(8192);
    QString error;
    const auto size = OscMessageConverter::makePacket(message, buffer.data(), buffer.size(), error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // These checks do not stop the test, so after a failure the caller may get an empty buffer.
    EXPECT_NE(size, 0u);
    buffer.resize(size);
    return buffer;
}

} // namespace tesmir::testing

namespace tesmir::testing {

// Recurses through maps and lists; arg("i", -7) gives "{type=QString:i value=int:-7 }". Map keys
// come out sorted, so equal maps give equal text.
std::string describe(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QVariantMap: {
        std::string text = "{";
        const auto map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            text += it.key().toStdString() + "=" + describe(it.value()) + " ";
        return text + "}";
    }
    case QMetaType::QVariantList: {
        std::string text = "[";
        for (const auto& element : value.toList())
            text += describe(element) + " ";
        return text + "]";
    }
    case QMetaType::QByteArray: {
        const auto bytes = value.toByteArray();
        return "bytes:" + toHex(Bytes(bytes.begin(), bytes.end()));
    }
    case QMetaType::UnknownType:
        return "invalid";
    default:
        return std::string(value.typeName()) + ":" + value.toString().toStdString();
    }
}

} // namespace tesmir::testing
