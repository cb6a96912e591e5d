/*
 * Saves a show to bytes, loads them into another show and compares what comes back. The tests
 * share one path: fill() builds the source, test::saveTree turns it into bytes and test::loadTree
 * reads those, whole or damaged, into a separate Show. The damage test also runs sanitize() on
 * whatever was loaded.
 */
#include "model/Logger.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/Show.h"
#include "model/testing/ObjectTestSupport.h"

#include "replication/Logger.h"

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using test::Bytes;

class ShowFile : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so the "off" level of the damage test can't
    // silence the tests after it.
    void TearDown() override { quiet(spdlog::level::info); }

    static void quiet(spdlog::level::level_enum level)
    {
        for (const auto& logger : netrep::Logger::loggers())
            logger->set_level(level);
        for (const auto& logger : Logger::loggers())
            logger->set_level(level);
    }

private:
    test::CheapPasswordHashing _cheap;
};

// A show with something in every kind of layout object, and settings off their defaults.
void fill(Show& show)
{
    show.setName("tour");
    show.setShowUid(QUuid(0x01020304, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    // 1.0 here and port 0 below are the schema defaults, not the constructor values. They are left
    // out of the buffer and must still come back.
    show.setElikoUpdateRate(1.0);
    show.setPsnXZYMulticastPort(0);
    show.setLumivexShowMaskColor(QColor(10, 20, 30));
    User* user = show.userList()->insert(2u, [](User* u) {
        u->setName("ana");
        u->setPassword("stage");
        u->setEditAreaEnabled(true);
        u->userTheme()->setAreaOutlined(false);
    });
    UserScreen* screen = user->screenList()->insert(1u, [](UserScreen* s) { s->setFullScreenView(2); });
    UserPage* page = screen->pageList()->insert(1u, [](UserPage* p) {
        p->setName("Cues");
        p->setActionGroupUid(3);
        p->setActionUid(7);
    });
    Area* area = page->areaList()->insert(1u);
    area->setViewId(101);
    // Area 1 keeps 0.4 of the width, later read as scaledWidth() 400, and the new area gets uid 2.
    page->areaList()->split(1u, false, 0.4);
    show.trackerList()->append([](Tracker* t) { t->setValidity(0.5); });
    show.imuBeaconList()->append();
}

TEST_F(ShowFile, WholeShowReSavesByteForByte)
{
    Show source;
    fill(source);
    const Bytes saved = test::saveTree(source);
    Show loaded;
    ASSERT_TRUE(test::loadTree(loaded, saved));
    EXPECT_EQ(test::saveTree(loaded), saved);

    const Area* area = loaded.getArea(2, 1, 1, 1);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->scaledWidth(), 400);
    EXPECT_TRUE(area->showExplorer());
    EXPECT_EQ(area->replicatedChildrenCount(), 1u) << "one state for its view, whatever came first";
    EXPECT_TRUE(loaded.getUser(2)->checkPassword("stage"));
    EXPECT_EQ(loaded.getUserPage(2, 1, 1)->actionUid(), 7u);
}

TEST_F(ShowFile, LoadedUsersAreRelayedOnce)
{
    Show source;
    fill(source);
    const Bytes saved = test::saveTree(source);
    Show loaded;
    QSignalSpy users(&loaded, &Show::userInserted);
    QSignalSpy areas(&loaded, &Show::userAreaInserted);
    ASSERT_TRUE(test::loadTree(loaded, saved));
    ASSERT_TRUE(test::loadTree(loaded, saved));
    EXPECT_EQ(users.count(), 2) << "once per load";
    // The two loads have already filled this spy. Cleared, it shows whether one split of area 2 is
    // announced once, or once for each load.
    areas.clear();
    loaded.getUserPage(2, 1, 1)->areaList()->split(2u, true, 0.5);
    EXPECT_EQ(areas.count(), 1);
}

// Every truncation and every byte flipped of a whole show file: nothing faults, and a refused
// file leaves the show as it was.
TEST_F(ShowFile, DamagedFilesAreRefusedOrReadSafely)
{
    quiet(spdlog::level::off);
    Show source;
    fill(source);
    const Bytes good = test::saveTree(source);
    Show fresh;
    const Bytes empty = test::saveTree(fresh);
    // Each input gets its own Show. A refused one must still save exactly like an untouched show,
    // and sanitize() runs after a refusal as well as after a successful load.
    const auto tryLoad = [&](const Bytes& bytes) {
        Show show;
        if (!test::loadTree(show, bytes)) {
            EXPECT_EQ(test::saveTree(show), empty);
        }
        show.sanitize();
        test::nextTurn();
    };
    for (std::size_t size = 0; size < good.size(); size += 1)
        tryLoad(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
    for (std::size_t at = 0; at < good.size(); ++at) {
        Bytes changed = good;
        // Turns over all eight bits, so 0x0F becomes 0xF0. The cast is needed because ~ promotes
        // the byte to int.
        changed[at] = static_cast<std::uint8_t>(~changed[at]);
        tryLoad(changed);
    }
}

} // namespace
} // namespace tesmir
