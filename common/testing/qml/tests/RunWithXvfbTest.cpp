// The X servers of cmake/run-with-xvfb: two at once, one of them inside a private network
// namespace, each keep their own display; each ends with its run.
#include "common/testing/NetworkNamespace.h"
#include "common/testing/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/types.h>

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

// The X server that serves `display`, 0 when none runs.
pid_t serverOf(const QByteArray& display)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!commandLine.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = commandLine.readAll().split('\0');
        if (arguments.size() > 1 && arguments[0].endsWith("Xvfb") && arguments[1] == ":" + display)
            return pid_t(entry.toLong());
    }
    return 0;
}

// Whether `pid` still runs (a zombie has ended).
bool running(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
}

// A run killed outright runs none of its own clean-up: its server ends all the same, and its
// display's lock and its scratch folder go.
TEST(RunWithXvfb, TheServerEndsWithARunKilledOutright)
{
    QProcess run;
    run.start(QStringLiteral(RUN_WITH_XVFB),
        {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo \"$DISPLAY $XAUTHORITY\"; exec cat")});
    QByteArray said;
    ASSERT_TRUE(waitFor([&] {
        said += run.readAllStandardOutput();
        return said.contains('\n') || run.state() == QProcess::NotRunning;
    }));
    const QList<QByteArray> fields = said.trimmed().split(' ');
    ASSERT_EQ(fields.size(), 2) << said.constData() << run.readAllStandardError().constData();
    const QByteArray display = fields[0].mid(1);
    const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(QString::fromLatin1(display));
    const QString scratch = QFileInfo(QString::fromLocal8Bit(fields[1])).absolutePath();
    const pid_t server = serverOf(display);
    ASSERT_NE(server, 0);
    ASSERT_TRUE(QFileInfo::exists(lock));

    ASSERT_EQ(::kill(pid_t(run.processId()), SIGKILL), 0);
    ASSERT_TRUE(run.waitForFinished());
    EXPECT_TRUE(waitFor([&] { return !running(server); }));
    EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(lock) && !QFileInfo::exists(scratch); }));
    if (running(server))
        ::kill(server, SIGTERM);
}

} // namespace
