// The X servers of cmake/run-with-xvfb: two at once, one of them inside a private network
// namespace, each keep their own display.
#include "common/testing/NetworkNamespace.h"
#include "common/testing/WaitFor.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using common::testing::waitFor;

// run-with-xvfb with the drawing client, which runs until `stop` exists.
class DrawingRun {
public:
    DrawingRun(const QString& stop, bool clientInOwnNamespace)
    {
        QStringList arguments{QStringLiteral(XVFB_DRAW_CLIENT)};
        if (clientInOwnNamespace)
            arguments << QStringLiteral("--own-network-namespace");
        process.start(QStringLiteral(RUN_WITH_XVFB), arguments << stop);
    }
    ~DrawingRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    // The rounds drawn so far.
    int rounds()
    {
        output += process.readAllStandardOutput();
        const int last = output.lastIndexOf("drew ");
        const int end = output.indexOf('\n', last);
        return last < 0 || end < 0 ? 0 : output.mid(last + 5, end - last - 5).toInt();
    }
    bool running() const { return process.state() != QProcess::NotRunning; }
    // Waits for one more round than `seen`; false when the run ended first.
    bool drawsPast(int seen)
    {
        return waitFor([&] { return rounds() > seen || !running(); }) && rounds() > seen;
    }
    QByteArray errors() { return process.readAllStandardError(); }

    QProcess process;
    QByteArray output;
};

// A server started inside a private network namespace beside one started outside it: the
// outer one's client, in a namespace of its own, reaches it through its socket file while the
// inner one runs and after it has ended; the inner one's client draws on its own.
TEST(RunWithXvfb, ServersInsideAndOutsideAPrivateNetworkNamespaceKeepTheirOwnDisplays)
{
    // A namespace for the test's "machine" too, so that no display number is taken by chance.
    std::string why;
    if (!common::testing::NetworkNamespace::enterPrivate(why))
        GTEST_SKIP() << "no private network namespace: " << why;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString stopOuter = folder.filePath(QStringLiteral("outer")), stopInner = folder.filePath(QStringLiteral("inner"));

    DrawingRun outer(stopOuter, true);
    ASSERT_TRUE(outer.drawsPast(0)) << outer.errors().constData();
    ASSERT_TRUE(common::testing::NetworkNamespace::enterPrivate(why)) << why;
    DrawingRun inner(stopInner, false);
    ASSERT_TRUE(inner.drawsPast(0)) << inner.errors().constData();
    EXPECT_TRUE(outer.drawsPast(outer.rounds())) << outer.errors().constData();
    EXPECT_TRUE(inner.drawsPast(inner.rounds())) << inner.errors().constData();

    ASSERT_TRUE(QFile(stopInner).open(QIODevice::WriteOnly));
    ASSERT_TRUE(waitFor([&] { return !inner.running(); }));
    EXPECT_EQ(inner.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(inner.process.exitCode(), 0) << inner.errors().constData();
    EXPECT_TRUE(outer.drawsPast(outer.rounds())) << "after the inner server ended: " << outer.errors().constData();

    ASSERT_TRUE(QFile(stopOuter).open(QIODevice::WriteOnly));
    ASSERT_TRUE(waitFor([&] { return !outer.running(); }));
    EXPECT_EQ(outer.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(outer.process.exitCode(), 0) << outer.errors().constData();
}

} // namespace
