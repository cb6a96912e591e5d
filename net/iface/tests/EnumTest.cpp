/*
 * Checks the small helper objects that QML shares with C++: names for interface kinds and fetch
 * policies, the version text, and the providers that hand these objects out.
 */
#include "net/iface/FetchPolicy.h"
#include "net/iface/Type.h"
#include "net/iface/Version.h"
#include "net/stringify/VersionRegex.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace netiface {
namespace {

TEST(TypeTest, NamesEveryKindAndUnknownOutside)
{
    // Indexed by enumerator value, so the order must follow the enumeration.
    const char* names[] = {"Unknown", "Loopback", "Virtual", "Ethernet", "Wifi", "Can", "Fddi", "Ppp", "Slip",
        "Phonet", "Ieee802154", "SixLoWPAN", "Ieee80216", "Ieee1394"};
    for (int value = 0; value <= 13; ++value)
        EXPECT_EQ(Type::type()->toString(value), names[value]) << value;
    // 14 is the first value past Ieee1394.
    for (int value : {14, -1, 255, 256, INT_MIN, INT_MAX})
        EXPECT_EQ(Type::type()->toString(value), "Unknown") << value;
}

TEST(FetchPolicyTest, NamesAndClamps)
{
    struct Case {
        int value;
        const char* name;
        int clamped;
    };
    // Clamping and naming are independent: 7 is clamped to 2 but still named Unknown, not
    // IncrementalClear.
    const Case cases[] = {{0, "Clear", 0}, {1, "Incremental", 1}, {2, "IncrementalClear", 2}, {3, "Unknown", 2},
        {7, "Unknown", 2}, {-1, "Unknown", 0}, {-5, "Unknown", 0}, {INT_MIN, "Unknown", 0}, {INT_MAX, "Unknown", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(FetchPolicy::fetchPolicy()->toString(c.value), c.name) << c.value;
        EXPECT_EQ(FetchPolicy::fetchPolicy()->clamp(c.value), c.clamped) << c.value;
    }
}

TEST(VersionTest, ReadsTheFullVersion)
{
    const Version* version = Version::version();
    // The tag is printed as eight hexadecimal digits, leading zero included.
    EXPECT_EQ(version->readable(), "2.0.1.0x080fa911");
    EXPECT_EQ(version->readable(),
        stringify::VersionRegex::fullVersionToString(std::uint8_t(version->major()), std::uint8_t(version->minor()),
            std::uint8_t(version->patch()), version->tag()));
    EXPECT_EQ(version->tag(), 0x080fa911u);
}

TEST(SingletonTest, ProvidersHandOutOneProgramOwnedInstance)
{
    // Null engines will do, as the provider ignores both arguments.
    QObject* first = Type::setType(nullptr, nullptr);
    EXPECT_EQ(first, Type::setType(nullptr, nullptr));
    // Without C++ ownership a QML engine could delete the instance that the rest of the program
    // still uses.
    EXPECT_EQ(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
    EXPECT_EQ(FetchPolicy::setFetchPolicy(nullptr, nullptr), FetchPolicy::fetchPolicy());
    EXPECT_EQ(Version::setVersion(nullptr, nullptr), Version::version());
}

} // namespace
} // namespace netiface
