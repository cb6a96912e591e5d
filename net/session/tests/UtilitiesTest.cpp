/*
 * Pins the checksum results and the version numbers to fixed values, so a change to either shows
 * up as a failing test.
 */
#include "net/session/Crc.h"
#include "net/session/Version.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

#include <string>

namespace netsession {
namespace {

TEST(SessionCrc, CheckValuesOfTheSessionParameters)
{
    const struct {
        std::string input;
        std::uint32_t expected;
    } cases[] = {{"123456789", 0x7D2A38AEu}, {"abc", 0x00B1D29Au}, {"", 0xFFFFFFFFu}};
    for (const auto& c : cases)
        EXPECT_EQ(Crc::compute(c.input.data(), c.input.size()), c.expected) << c.input;
}

TEST(SessionCrc, ContinuedOverTheRestEqualsOneShot)
{
    // Passing the result for "123" as the start value for "456789" must give the one-shot value of
    // "123456789".
    const std::uint32_t head = Crc::compute("123", 3);
    EXPECT_EQ(Crc::compute("456789", 6, head), 0x7D2A38AEu);
}

TEST(SessionVersion, NumbersAreFixedAndTheMajorIsTheProtocol)
{
    const Version* version = Version::version();
    EXPECT_EQ(version->major(), 1u);
    EXPECT_EQ(version->minor(), 0u);
    EXPECT_EQ(version->patch(), 6u);
    EXPECT_EQ(version->tag(), 232089860u);
    // The last part is the tag in hexadecimal: 232089860 is 0x0dd56904.
    EXPECT_EQ(version->readable(), QStringLiteral("1.0.6.0x0dd56904"));
    const QMetaObject* meta = version->metaObject();
    // Starting at propertyOffset() leaves out inherited properties, such as the writable
    // objectName of QObject.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        EXPECT_FALSE(meta->property(i).isWritable()) << meta->property(i).name();
}

} // namespace
} // namespace netsession
