/*
 * Checks the layer that reads real interfaces through Qt: the cache of the system provider, the
 * conversion of Qt's addresses, masks and kinds, and the switch between providers in
 * InterfacesFinder. Cache tests replace the clock with one moved by hand, so no test has to wait.
 * They tell a cached answer from a new one by object identity, because two reads of the system
 * normally have equal contents. Some tests need a loopback interface on the machine that runs
 * them.
 */
#include "net/iface/InterfacesFinder.h"
#include "net/iface/QRealNetworkIFaceProvider.h"
#include "net/iface/QRealNetworkIface.h"
#include "net/iface/Timestamp.h"
#include "net/iface/Type.h"

#include <gtest/gtest.h>

namespace netiface {
namespace {

class ManualClock : public Timestamp::IProvider {
public:
    std::uint64_t now() const override { return time; }
    // Counted in milliseconds. The value is unsigned, so starting well above zero lets a test turn
    // the clock back without wrapping around.
    std::uint64_t time = 1'000'000;
};

class SystemProviderTest : public ::testing::Test {
protected:
    void SetUp() override { Timestamp::setProvider(clock); }
    // The clock is shared through Timestamp and would otherwise stay frozen for the tests that run
    // afterwards.
    void TearDown() override { Timestamp::setProvider(std::make_shared<Timestamp::StlTimestampProvider>()); }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    QRealNetworkIFaceProvider provider;
};

bool sameObjects(const RealIfaces& a, const RealIfaces& b)
{
    // Compares the shared pointers and not the interfaces behind them, so it is true only if the
    // very same objects came back.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

TEST_F(SystemProviderTest, CacheServesOneSecondThenReadsAgain)
{
    const auto first = provider.allInterfaces(true);
    ASSERT_FALSE(first.empty()) << "the loopback interface at least";
    // At an age of 999 ms the cache still answers; one more makes it 1000, and the system is read
    // again.
    clock->time += 999;
    EXPECT_TRUE(sameObjects(provider.allInterfaces(true), first));
    clock->time += 1;
    const auto second = provider.allInterfaces(true);
    EXPECT_FALSE(sameObjects(second, first));
    EXPECT_FALSE(sameObjects(provider.allInterfaces(false), second)) << "no cache asked for";
}

TEST_F(SystemProviderTest, ClockSetBackMakesTheCacheStale)
{
    const auto first = provider.allInterfaces(true);
    // A cache filled later than the present time counts as stale. Otherwise a clock set back far
    // would keep old interfaces in use for a long time.
    clock->time -= 1;
    EXPECT_FALSE(sameObjects(provider.allInterfaces(true), first));
}

TEST_F(SystemProviderTest, NameLookUpUsesFreshCacheElseAsksTheSystem)
{
    const auto all = provider.allInterfaces(true);
    ASSERT_FALSE(all.empty());
    const auto name = all.front()->name();
    EXPECT_EQ(provider.interfaceFromName(name, true), all.front());
    EXPECT_NE(provider.interfaceFromName(name, false), all.front());

    const auto unknown = provider.interfaceFromName("no-such-interface", true);
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(unknown->isValid());

    // At an age of 1000 ms the cache is stale, so the look-up goes to the system and returns a new
    // object. Turning the clock back to the moment of filling makes the cache fresh again, and the
    // old object shows that the look-up didn't replace it.
    clock->time += 1000;
    const auto fresh = provider.interfaceFromName(name, true);
    EXPECT_NE(fresh, all.front());
    EXPECT_TRUE(fresh->isValid());
    clock->time -= 1000;
    EXPECT_EQ(provider.interfaceFromName(name, true), all.front()) << "a look-up by name never refills the cache";
}

TEST(QRealNetworkIfaceTest, AddressAndMaskFollowTheirOwnProtocol)
{
    struct Case {
        const char* address;
        const char* text;
    };
    const Case addresses[] = {{"192.168.1.5", "192.168.1.5"}, {"fe80::1", "fe80::1"},
        {"2001:db8:0:0:1:0:0:1", "2001:db8::1:0:0:1"}, {"::ffff:10.0.0.1", "::ffff:a00:1"}};
    for (const auto& c : addresses)
        EXPECT_EQ(QRealNetworkIface::ipText(QHostAddress(c.address)), c.text) << c.address;

    struct MaskCase {
        const char* netmask;
        int length;
    };
    // The length is the number of leading one bits: ffff:ff00:: has 16 + 8 = 24. An empty netmask
    // gives 0, just like 0.0.0.0.
    const MaskCase masks[] = {{"255.255.255.0", 24}, {"255.255.255.255", 32}, {"0.0.0.0", 0},
        {"ffff:ffff:ffff:ffff::", 64}, {"ffff:ff00::", 24}, {"", 0}};
    for (const auto& c : masks)
        EXPECT_EQ(QRealNetworkIface::prefixLength(QHostAddress(c.netmask)), c.length) << c.netmask;
}

TEST(QRealNetworkIfaceTest, MapsQtKindsToLibraryKinds)
{
    const std::pair<QNetworkInterface::InterfaceType, int> cases[] = {{QNetworkInterface::Unknown, Type::Unknown},
        {QNetworkInterface::Loopback, Type::Loopback}, {QNetworkInterface::Virtual, Type::Virtual},
        {QNetworkInterface::Ethernet, Type::Ethernet}, {QNetworkInterface::Slip, Type::Slip},
        {QNetworkInterface::CanBus, Type::Can}, {QNetworkInterface::Ppp, Type::Ppp},
        {QNetworkInterface::Fddi, Type::Fddi}, {QNetworkInterface::Wifi, Type::Wifi},
        {QNetworkInterface::Phonet, Type::Phonet}, {QNetworkInterface::Ieee802154, Type::Ieee802154},
        {QNetworkInterface::SixLoWPAN, Type::SixLoWPAN}, {QNetworkInterface::Ieee80216, Type::Ieee80216},
        {QNetworkInterface::Ieee1394, Type::Ieee1394}};
    for (const auto& [qt, library] : cases)
        EXPECT_EQ(QRealNetworkIface::typeFromQt(qt), library) << qt;
}

TEST(QRealNetworkIfaceTest, ReadsTheLoopbackInterface)
{
    // Only the first loopback interface is examined; the return ends the test there, and the skip
    // is reached only if there is none.
    for (const auto& iface : QNetworkInterface::allInterfaces()) {
        if (iface.type() != QNetworkInterface::Loopback)
            continue;
        QRealNetworkIface real(iface);
        EXPECT_TRUE(real.isValid());
        EXPECT_TRUE(real.isLoopBack());
        EXPECT_EQ(real.type(), Type::Loopback);
        const auto entries = real.addressEntries();
        const bool hasLoopbackV4 = std::any_of(entries.begin(), entries.end(),
            [](const auto& e) { return e->ip() == "127.0.0.1" && e->mask() == 8; });
        EXPECT_TRUE(hasLoopbackV4);
        return;
    }
    GTEST_SKIP() << "no loopback interface on this machine";
}

class CountingProvider : public InterfacesFinder::IProvider {
public:
    // The count lives in the test and is held by reference, because InterfacesFinder takes
    // ownership of the provider and the test reads the count after it has been replaced.
    explicit CountingProvider(int& calls) : _calls(calls) {}
    RealIfaces allInterfaces(bool) const override
    {
        ++_calls;
        return {};
    }
    SharedRealIface interfaceFromName(const QString&, bool) const override { return nullptr; }

private:
    int& _calls;
};

TEST(InterfacesFinderTest, ForwardsToTheInstalledProviderAndNullRestoresTheSystem)
{
    int calls = 0;
    InterfacesFinder::setProvider(std::make_unique<CountingProvider>(calls));
    EXPECT_TRUE(InterfacesFinder::allInterfaces(true).empty());
    EXPECT_EQ(calls, 1);
    // Null brings back the system provider. The count staying at 1 shows that the next query no
    // longer reaches the replaced one.
    InterfacesFinder::setProvider(nullptr);
    EXPECT_FALSE(InterfacesFinder::allInterfaces(true).empty());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(InterfacesFinder::interfaceFromName("no-such-interface", true)->isValid());
}

} // namespace
} // namespace netiface
