#include "engines/recording/PlayerApi.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace tesmir {
namespace {

// A player whose state the test sets through the setters.
class StatePlayer : public tvex::IPlayer {
public:
    bool readNextFrame() override { return true; }
};

TEST(PlayerApi, WithoutALivePlayerReadsEmptyAndDoesNothing)
{
    PlayerApi api;
    EXPECT_FALSE(api.isOpen());
    EXPECT_EQ(api.duration(), 0);
    api.setSource(QStringLiteral("show.lumivex"));
    EXPECT_EQ(api.source(), QString());
    EXPECT_FALSE(api.play());

    auto player = std::make_unique<StatePlayer>();
    api.setPlayer(player.get());
    player->setDuration(40);
    EXPECT_EQ(api.duration(), 40);
    player.reset();
    EXPECT_EQ(api.player(), nullptr) << "a destroyed player reads as detached";
    EXPECT_EQ(api.duration(), 0);
    api.setPlayer(nullptr);
}

TEST(PlayerApi, ForwardsThePlayersSignalsOnceAndReadsThrough)
{
    StatePlayer player;
    PlayerApi api;
    QSignalSpy period(&api, &PlayerApi::periodChanged);
    QSignalSpy open(&api, &PlayerApi::isOpenChanged);
    QSignalSpy error(&api, &PlayerApi::error);
    api.setPlayer(&player);
    api.setPlayer(&player);
    player.setPeriod(20);
    EXPECT_EQ(period.count(), 1) << "attaching the player held again connects it once";
    EXPECT_EQ(api.period(), 20);
    api.setSource(QStringLiteral("a.lumivex"));
    EXPECT_EQ(player.source(), QStringLiteral("a.lumivex"));
    emit player.error(6, QStringLiteral("No frame files availables"));
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toInt(), 6);
    EXPECT_EQ(error.at(0).at(1).toString(), QStringLiteral("No frame files availables"));

    StatePlayer other;
    api.setPlayer(&other);
    player.setPeriod(40);
    other.setOpen(true);
    EXPECT_EQ(period.count(), 1) << "the old player is cut";
    EXPECT_EQ(open.count(), 1);
    EXPECT_TRUE(api.isOpen());
}

} // namespace
} // namespace tesmir
