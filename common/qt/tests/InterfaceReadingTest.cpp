/*
 * Tests a list of the machine's network interfaces that is read once and then kept for up to
 * MAX_AGE. The caller passes the time into the calls, so ages are tested with plain numbers and no
 * sleeping. make() wraps an interface in a shared object, and comparing those pointers shows
 * whether a call gave back the kept list or read a new one.
 */
#include "common/qt/InterfaceReading.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Record {
    QString name() const { return iface.name(); }
    QNetworkInterface iface;
};

using Pointer = std::shared_ptr<const Record>;
using Reading = common::qt::InterfaceReading<Pointer>;

Pointer make(const QNetworkInterface& iface) { return std::make_shared<const Record>(Record { iface }); }

constexpr std::uint64_t MAX_AGE = 999;

// Every record of a reading is a new object, so identity tells a kept reading from a new one.
bool sameObjects(const Reading::List& a, const Reading::List& b)
{
    // Two empty lists would match without proving anything was kept, so empty counts as not the
    // same.
    return a.size() == b.size() && !a.empty() && std::equal(a.begin(), a.end(), b.begin());
}

TEST(InterfaceReading, KeptWhileFreshAndReadAgainOtherwise)
{
    struct Case {
        const char* name;
        bool useCache;
        std::uint64_t at;
        bool kept;
    };
    // The first reading is taken at 10'000. At 10'999 its age is 999 and it is kept, at 11'000 the
    // age is 1000 and it is replaced. A time before the reading also makes it stale.
    for (const auto& c : { Case { "within the age", true, 10'000 + MAX_AGE, true },
             Case { "one millisecond older", true, 10'000 + MAX_AGE + 1, false },
             Case { "cache not allowed", false, 10'000, false },
             Case { "clock set back", true, 9'999, false } }) {
        SCOPED_TRACE(c.name);
        Reading reading(MAX_AGE, &make);
        const auto first = reading.all(true, 10'000);
        ASSERT_FALSE(first.empty()) << "the loopback interface at least";
        EXPECT_EQ(sameObjects(reading.all(c.useCache, c.at), first), c.kept);
    }
}

TEST(InterfaceReading, ANewReadingIsKeptForLaterCalls)
{
    Reading reading(MAX_AGE, &make);
    reading.all(true, 0);
    const auto forced = reading.all(false, 500);
    // At 1499 the forced reading is 999 old and still fresh, while the one from time 0 would have
    // expired.
    EXPECT_TRUE(sameObjects(reading.all(true, 500 + MAX_AGE), forced));
}

TEST(InterfaceReading, LooksNamesUpInAFreshReadingOnly)
{
    Reading reading(MAX_AGE, &make);
    // A lookup by name does not read the interfaces itself, so it finds nothing before the first
    // all().
    EXPECT_EQ(reading.kept(QStringLiteral("lo"), true, 0), nullptr) << "nothing read yet";
    const auto all = reading.all(true, 0);
    const auto& first = all.front();
    EXPECT_EQ(reading.kept(first->name(), true, MAX_AGE), first);
    EXPECT_EQ(reading.kept(first->name(), false, 0), nullptr);
    EXPECT_EQ(reading.kept(first->name(), true, MAX_AGE + 1), nullptr);
    EXPECT_EQ(reading.kept(QStringLiteral("no-such-interface"), true, 0), nullptr);

    const auto unknown = reading.readOne(QStringLiteral("no-such-interface"));
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(unknown->iface.isValid());
    EXPECT_NE(reading.readOne(first->name()), first) << "read anew, not kept";
    EXPECT_TRUE(reading.readOne(first->name())->iface.isValid());
}

} // namespace
