// A save killed at any point leaves the previous file whole: the child saves one large show
// over and over and is killed with SIGKILL at different points of its writes.
#include "app/Station.h"
#include "app/tests/TemporaryHome.h"

#include "common/testing/WaitFor.h"
#include "model/Show.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace tesmir {
namespace {

using common::testing::waitFor;

TEST(SaveKill, AKilledSaveLeavesTheLastFileLoadable)
{
    const testing::TemporaryHome home;
    const QString path = home.path("large.tesmir");
    const QDir folder(home.root());
    // Kill points: right after a save ended, as soon as a temporary file exists, and once it
    // has grown past a few kilobytes.
    enum Point { AfterSave, TemporaryCreated, TemporaryGrown };
    int round = 0;
    for (const Point point : {AfterSave, TemporaryCreated, TemporaryGrown, TemporaryCreated, TemporaryGrown, AfterSave}) {
        SCOPED_TRACE(round++);
        QProcess child;
        child.start(QStringLiteral(TESMIR_SAVE_LOOP_CHILD), {path, QStringLiteral("10000")});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray output;
        const auto saves = [&] {
            output += child.readAllStandardOutput();
            return output.count("saved");
        };
        const auto temporary = [&](qint64 minimum) {
            for (const QFileInfo& entry : folder.entryInfoList({QStringLiteral("large.tesmir.*")}, QDir::Files)) {
                if (entry.size() >= minimum)
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(waitFor([&] { return saves() >= 1 + round % 2; }, 120000)) << child.readAllStandardError().constData();
        bool reached = true;
        if (point == TemporaryCreated)
            reached = waitFor([&] { return temporary(0); }, 120000);
        else if (point == TemporaryGrown)
            reached = waitFor([&] { return temporary(4096); }, 120000);
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_TRUE(reached);

        Show read;
        Station reader;
        reader.setShow(&read);
        ASSERT_TRUE(reader.openShowFromFile(path));
        EXPECT_TRUE(read.name() == QStringLiteral("A") || read.name() == QStringLiteral("B"));
        EXPECT_EQ(read.actionScriptList()->count(), 10000);
        reader.setShow(nullptr);
    }
}

} // namespace
} // namespace tesmir
