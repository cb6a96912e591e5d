// The program itself, started as a child process with a home of its own, on a private
// loopback network so that its LAN announcements reach nobody.
#include "app/Sentry.h"
#include "app/Station.h"
#include "app/tests/TemporaryHome.h"

#include "common/testing/WaitFor.h"
#include "engines/vorn/testing/FakeVornCore.h"
#include "model/show/Show.h"
#include "common/testing/NetworkNamespace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <thread>

namespace tesmir {
namespace {

using common::testing::waitFor;

// Whether the process has a handler of its own for the signal, from the process table.
bool catches(qint64 pid, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1u;
    }
    return false;
}

class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string why;
        if (!common::testing::NetworkNamespace::enterPrivate(why))
            GTEST_SKIP() << "no private network namespace for the program's LAN session: " << why;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            environment.insert(QString::fromLatin1(name), QString::fromLocal8Bit(qgetenv(name)));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt's platforms keep their screens, and the X and OpenGL libraries their tables, until
        // the process ends.
        QFile suppressions(home.path("lsan.supp"));
        ASSERT_TRUE(suppressions.open(QIODevice::WriteOnly));
        suppressions.write("leak:libqoffscreen\nleak:QPlatformScreen\nleak:QPlatformIntegration\nleak:libQt5XcbQpa\n"
                           "leak:libxcb\nleak:libX11\nleak:swrast_dri\nleak:libGLX\nleak:libfontconfig\nleak:libdbus\n"
                           "leak:libglib\n");
        suppressions.close();
        environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions.fileName());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
    }

    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    void start(const QStringList& arguments)
    {
        process.start(QStringLiteral(TESMIR_PROGRAM), arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    bool waitForOutput(const char* text)
    {
        return waitFor([&] {
            output += process.readAll();
            return output.contains(text) || process.state() == QProcess::NotRunning;
        }, 120000) && output.contains(text);
    }

    bool finishes()
    {
        const bool finished = waitFor([&] { return process.state() == QProcess::NotRunning; }, 120000);
        output += process.readAll();
        return finished;
    }

    // A show file written by the program's own station, through the settings of the last run.
    void lastRunHadShowOpen(const QString& showPath)
    {
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("station/showOpened"), true);
        settings.setValue(QStringLiteral("station/showPath"), showPath);
    }

    QString cacheFile() const { return home.dataFolder() + QStringLiteral("/.show/cache.tesmir"); }

    // After a termination request: the program ended with 0, its settings name the show at
    // `path` as open, and its cache holds the show of that name (and passes `more`).
    void expectSavedAtQuit(const QString& path, const QString& name, const std::function<void(const Show&)>& more = {})
    {
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.constData();
        EXPECT_EQ(process.exitCode(), 0) << output.constData();
        const QSettings settings(home.settingsFile(), QSettings::IniFormat);
        EXPECT_TRUE(settings.value(QStringLiteral("station/showOpened")).toBool());
        EXPECT_EQ(settings.value(QStringLiteral("station/showPath")).toString(), path);
        Show cached;
        Station reader;
        reader.setShow(&cached);
        EXPECT_TRUE(reader.openShowFromFile(cacheFile()));
        EXPECT_EQ(cached.name(), name);
        if (more)
            more(cached);
        reader.setShow(nullptr);
    }

    testing::TemporaryHome home;
    QProcess process;
    QByteArray output;
};

TEST_F(Program, AMissingRootQmlFileEndsWithMinusOne)
{
    start({QStringLiteral("--qml"), QStringLiteral("file:/missing.qml")});
    ASSERT_TRUE(finishes()) << output.constData();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 255) << output.constData();
    // The reason too, from the QML engine.
    EXPECT_TRUE(output.contains("Fail to load Main Qml file file:///missing.qml: file:///missing.qml: No such file"))
        << output.constData();
}

// The process of that name among the children of `parent`; 0 when there is none.
pid_t childNamed(qint64 parent, const QByteArray& name)
{
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(parent));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& child : children.readAll().split(' ')) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(child)));
        if (!child.isEmpty() && comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return pid_t(child.toLong());
    }
    return 0;
}

// Without --no-gui, on an X server of its own, the program opens its window over the demo show
// the last run had open, then the areas of its page, with no QML warning on the way.
TEST_F(Program, OpensItsWindowOverTheDemoShowWithoutAWarning)
{
    const QString path = home.path("demo.tesmir");
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(Station::DEMO_SHOW_PATH), path));
    lastRunHadShowOpen(path);
    QProcessEnvironment environment = process.processEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"),
        QStringLiteral("%{if-warning}QT-WARNING %{endif}%{if-critical}QT-CRITICAL %{endif}%{message}"));
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(TESMIR_RUN_WITH_XVFB), {QStringLiteral(TESMIR_PROGRAM), path});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(waitForOutput("Main window shown")) << output.constData();
    RecordProperty("first_frame_ms", int(clock.elapsed()));
    std::cout << "first frame after " << clock.elapsed() << " ms\n";
    ASSERT_TRUE(waitForOutput("Show page areas shown")) << output.constData();
    EXPECT_TRUE(output.contains("Show file to open : " + path.toUtf8())) << output.constData();
    // The engines may warn about devices this machine lacks; the QML front end may not warn at all.
    for (const QByteArray& line : output.split('\n')) {
        const bool qtMessage = line.startsWith("QT-WARNING") || line.startsWith("QT-CRITICAL");
        EXPECT_FALSE(qtMessage && line.contains(".qml")) << line.constData();
    }
    const pid_t program = childNamed(process.processId(), "tesmir");
    ASSERT_NE(program, 0);
    ::kill(program, SIGTERM);
    ASSERT_TRUE(finishes()) << output.constData();
    EXPECT_EQ(process.exitCode(), 0) << output.constData();
}

// The crash reporter starts before anything else, and what it says reaches the log.
TEST_F(Program, TurnedOnCrashReportingSaysSoInTheLog)
{
    QSettings(home.settingsFile(), QSettings::IniFormat).setValue(Sentry::ENABLED_SETTING, true);
    start({QStringLiteral("--no-gui")});
    ASSERT_TRUE(waitForOutput("Tesmir v")) << output.constData();
    EXPECT_TRUE(output.contains("Init sentry 0.5.0")) << output.constData();
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(finishes()) << output.constData();
}

// A fresh machine: the empty show, the folders in the user's data folder, Ctrl-C or a
// termination request ends it with 0.
TEST_F(Program, HeadlessRunsUntilInterruptedOrTerminated)
{
    for (const int number : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(number);
        output.clear();
        start({QStringLiteral("--no-gui")});
        ASSERT_TRUE(waitForOutput("Scan for show file took")) << output.constData();
        EXPECT_TRUE(QFileInfo(home.dataFolder() + QStringLiteral("/shows")).isDir());
        ::kill(pid_t(process.processId()), number);
        ASSERT_TRUE(finishes()) << output.constData();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << output.constData();
        EXPECT_FALSE(QSettings(home.settingsFile(), QSettings::IniFormat).value(QStringLiteral("station/showOpened")).toBool());
    }
}

// A first run names the show it was given and says in one line why it does not open it.
TEST_F(Program, AShowNamedOnAFirstRunIsNamedAndTheRefusalSaid)
{
    const QString path = home.path("first.tesmir");
    start({QStringLiteral("--no-gui"), path});
    ASSERT_TRUE(waitForOutput("Scan for show file took")) << output.constData();
    EXPECT_TRUE(output.contains(("Show file to open : " + path).toUtf8())) << output.constData();
    EXPECT_EQ(output.count(("Show " + path + " not opened: the last run ended without an open show").toUtf8()), 1)
        << output.constData();
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(finishes()) << output.constData();
    EXPECT_EQ(process.exitCode(), 0) << output.constData();
}

// A FIFO named as the show is refused before it is opened: the program starts, says why, and
// ends on a termination request without a writer ever appearing.
TEST_F(Program, AShowPathThatIsAFifoIsRefusedAndTheProgramStillEnds)
{
    const QString path = home.path("show.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    lastRunHadShowOpen(path);
    start({QStringLiteral("--no-gui"), path});
    ASSERT_TRUE(waitForOutput("not a regular file")) << output.constData();
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(finishes()) << output.constData();
    EXPECT_EQ(process.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("Fail to open show from")) << output.constData();
}

// The show of the last run, named on the command line, links to the tracking core its settings
// name; a termination request then saves the settings and the show cache.
TEST_F(Program, AHeadlessShowLinksToItsTrackingCoreAndIsCachedAtTermination)
{
    tesmir::testing::FakeVornCore core;
    Show show;
    show.sanitize();
    show.setName(QStringLiteral("headless"));
    show.vornObject()->setAddress(QStringLiteral("127.0.0.1"));
    show.vornObject()->setPort(core.port());
    const QString path = home.path("headless.tesmir");
    {
        Station writer;
        writer.setShow(&show);
        ASSERT_TRUE(writer.saveShowToFile(path));
        writer.setShow(nullptr);
    }
    lastRunHadShowOpen(path);
    start({QStringLiteral("--no-gui"), path});
    ASSERT_TRUE(waitFor([&] { return core.requestTypes().size() >= 2 || process.state() == QProcess::NotRunning; }, 120000))
        << process.readAll().constData();
    const auto types = core.requestTypes();
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types.at(0), lumivex::net::fbs::Request::UpdateVornSettingsRequest);
    EXPECT_EQ(types.at(1), lumivex::net::fbs::Request::SetUwbTagConfigRequest);

    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(finishes());
    expectSavedAtQuit(path, QStringLiteral("headless"),
        [&](const Show& cached) { EXPECT_EQ(cached.vornObject()->port(), core.port()); });
}

// A save killed once Qt has named its temporary file (an instant inside the commit, or the whole
// write where the file system has no unnamed files) leaves that file beside the show, whole or in
// part; the next start removes it, and only it, and opens the show whole.
TEST_F(Program, AStartRemovesWhatASaveKilledMidwayLeftBesideTheShow)
{
    const QString path = home.path("large.tesmir");
    {
        Show show;
        show.sanitize();
        for (int i = 0; i < 1000; ++i)
            show.actionScriptList()->append([i](ActionScript* script) { script->setName(QString::number(i)); });
        Station writer;
        writer.setShow(&show);
        ASSERT_TRUE(writer.saveShowToFile(path));
        writer.setShow(nullptr);
    }
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    saved.close();
    // Named as Qt names a save's temporary file: the final name, a dot and six characters. (Its
    // name, asked while it is open, links a file Qt keeps unnamed into the folder.)
    QTemporaryFile killed(path);
    killed.setAutoRemove(false);
    ASSERT_TRUE(killed.open());
    ASSERT_TRUE(QFile::exists(killed.fileName()));
    ASSERT_EQ(killed.write(bytes.left(bytes.size() / 2)), bytes.size() / 2);
    killed.close();
    const QDir folder(home.root());
    const QStringList temporaries = {QStringLiteral("large.tesmir.??????")};
    const QStringList left = folder.entryList(temporaries, QDir::Files);
    ASSERT_EQ(left.size(), 1);
    QFile foreign(home.path("large.tesmir.notes"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    lastRunHadShowOpen(path);
    start({QStringLiteral("--no-gui"), path});
    ASSERT_TRUE(waitForOutput("Scan for show file took")) << output.constData();
    EXPECT_TRUE(output.contains("Removed " + home.path(left.front()).toUtf8())) << output.constData();
    EXPECT_TRUE(folder.entryList(temporaries, QDir::Files).isEmpty());
    EXPECT_TRUE(QFile::exists(foreign.fileName())) << "not a save's own name";
    EXPECT_FALSE(output.contains("Fail to open show from")) << output.constData();
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(finishes()) << output.constData();
    EXPECT_EQ(process.exitCode(), 0) << output.constData();
    Show read;
    Station reader;
    reader.setShow(&read);
    ASSERT_TRUE(reader.openShowFromFile(path));
    EXPECT_EQ(read.actionScriptList()->count(), 1000);
    reader.setShow(nullptr);
}

// A termination request from the first moment of the program's own code on is a quit: the
// settings and the cache are saved and the program ends with 0, however early the request comes.
// (Before that moment only the system's loader runs.)
TEST_F(Program, ATerminationRightAfterTheStartIsAQuit)
{
    Show show;
    show.sanitize();
    show.setName(QStringLiteral("early"));
    const QString path = home.path("early.tesmir");
    {
        Station writer;
        writer.setShow(&show);
        ASSERT_TRUE(writer.saveShowToFile(path));
        writer.setShow(nullptr);
    }
    for (const int delayMs : {0, 50, 100, 200, 300}) {
        SCOPED_TRACE(delayMs);
        output.clear();
        QFile::remove(cacheFile());
        lastRunHadShowOpen(path);
        start({QStringLiteral("--no-gui"), path});
        // From the moment the program's own code runs: the handler is in place before it has
        // logged a line, and so before the work of the start. Its first line may come at any
        // time after the handler; it must not come before.
        ASSERT_TRUE(waitFor([&] {
            return catches(process.processId(), SIGTERM) || process.bytesAvailable() > 0
                || process.state() == QProcess::NotRunning;
        }));
        ASSERT_TRUE(catches(process.processId(), SIGTERM)) << process.readAll().constData();
        // The delay is the case itself, not a wait for something to happen.
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(pid_t(process.processId()), SIGTERM);
        ASSERT_TRUE(finishes()) << output.constData();
        expectSavedAtQuit(path, QStringLiteral("early"));
    }
}

} // namespace
} // namespace tesmir
