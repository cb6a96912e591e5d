#include "engines/recording/Player.h"
#include "lumivex/media/tests/GeneratedRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tvex {
namespace {

// The rest of the player's behaviour is the camera library's player's: see PlayerFormsTest.
TEST(PlayerTest, SuffixPicksTheWorkerOrLeavesThePlayerClosed)
{
    QTemporaryDir dir;
    const auto path = dir.filePath("show.lumivex");
    lumivex::test::GeneratedRecord().write(path.toStdString());
    Player player;
    std::vector<std::pair<int, QString>> errors;
    QObject::connect(&player, &IPlayer::error, [&](int code, const QString& text) { errors.push_back({code, text}); });
    struct Case {
        const char* file;
        const char* error; // null when a worker reads it
    };
    const std::vector<Case> cases{{"show.lumivex", nullptr}, {"show.LUMIVEX", "Unknown File Extension LUMIVEX"},
        {"show", "Unknown File Extension "}, {"show.json", "Unknown File Extension json"}};
    for (const auto& c : cases) {
        errors.clear();
        const auto file = dir.filePath(c.file);
        QFile::copy(path, file);
        EXPECT_EQ(player.open(file), c.error == nullptr) << c.file;
        EXPECT_EQ(player.isOpen(), c.error == nullptr) << c.file;
        EXPECT_EQ(player.worker() != nullptr, c.error == nullptr) << c.file;
        if (c.error) {
            ASSERT_EQ(errors.size(), 1u) << c.file;
            EXPECT_EQ(errors[0], std::make_pair(1, QString::fromUtf8(c.error)));
            // Nothing behind it to play.
            EXPECT_FALSE(player.play());
            EXPECT_FALSE(player.isPlaying());
        }
        player.stop();
    }
}

} // namespace
} // namespace tvex
