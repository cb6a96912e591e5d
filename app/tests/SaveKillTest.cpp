// A save killed at any point leaves the previous file whole: a child saves one large show and
// is ended inside its next save, either by its file size limit at a chosen byte of the temporary
// file or by SIGKILL while it saves over and over.
#include "app/Station.h"
#include "app/tests/TemporaryHome.h"

#include "common/testing/WaitFor.h"
#include "model/show/Show.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace tesmir {
namespace {

using common::testing::waitFor;

void expectLoadable(const QString& path, const QStringList& names)
{
    Show read;
    Station reader;
    reader.setShow(&read);
    ASSERT_TRUE(reader.openShowFromFile(path));
    EXPECT_TRUE(names.contains(read.name())) << read.name().toStdString();
    EXPECT_EQ(read.actionScriptList()->count(), 10000);
    reader.setShow(nullptr);
}

TEST(SaveKill, ASaveEndedInsideItsWriteLeavesThePreviousFile)
{
    // Per mille of the file the second save gets to write before the kernel ends it.
    for (const char* share : {"0", "1", "500", "999"}) {
        SCOPED_TRACE(share);
        const testing::TemporaryHome home;
        const QString path = home.path("large.tesmir");
        QProcess child;
        child.start(QStringLiteral(TESMIR_SAVE_LOOP_CHILD), {path, QStringLiteral("10000"), QString::fromLatin1(share)});
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(child.waitForFinished(120000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().constData();
        EXPECT_EQ(child.readAllStandardOutput().count("saved"), 1);
        expectLoadable(path, {QStringLiteral("A")});
    }
}

TEST(SaveKill, AKilledSaveLoopLeavesTheLastFileLoadable)
{
    const testing::TemporaryHome home;
    const QString path = home.path("large.tesmir");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        child.start(QStringLiteral(TESMIR_SAVE_LOOP_CHILD), {path, QStringLiteral("10000")});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray output;
        ASSERT_TRUE(waitFor(
            [&] {
                output += child.readAllStandardOutput();
                return output.count("saved") >= 2 + round;
            },
            120000))
            << child.readAllStandardError().constData();
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(60000));
        expectLoadable(path, {QStringLiteral("A"), QStringLiteral("B")});
    }
}

} // namespace
} // namespace tesmir
