#include "ProgramProcess.h"

#include "common/testing/NetworkNamespace.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Before main, once there is a display: the programs the benchmarks start, and their LAN
// announcements, stay in a network namespace of the run's own. The display (the Xvfb the
// benchmarks' main starts when there is none, then runs this program again) stays outside it,
// where the X servers of other runs see it and pick other numbers; its clients reach it through
// its socket file.
[[gnu::constructor]] static void enterPrivateNetwork()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    std::string why;
    if (!common::testing::NetworkNamespace::enterPrivate(why)) {
        std::fprintf(stderr, "no private network namespace for the program's LAN session: %s\n", why.c_str());
        std::exit(1);
    }
}

namespace tesmir::bench {
namespace {

// Mesa's software OpenGL compiles every shader with LLVM and keeps the result in a cache under
// XDG_CACHE_HOME; a fresh one would add the test display's own cost to every cold start. One
// cache for every start of the run instead.
QString shaderCacheFolder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_program";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

} // namespace

ProgramProcess::ProgramProcess(const QString& program, const QString& cacheFolder)
    : _program(program)
{
    ensureApplication();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), _home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), _home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), _home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheFolder);
    environment.insert(QStringLiteral("MESA_SHADER_CACHE_DIR"), shaderCacheFolder());
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::MergedChannels);
}

ProgramProcess::~ProgramProcess()
{
    if (_process.state() != QProcess::NotRunning)
        stop();
}

QString ProgramProcess::settingsFile() const
{
    return _home.filePath(QStringLiteral("config/Brelvane/Tesmir.conf"));
}

void ProgramProcess::openShowAtStart(const QString& path)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("station/showOpened"), true);
    settings.setValue(QStringLiteral("station/showPath"), path);
    _arguments = QStringList{path};
}

bool ProgramProcess::start()
{
    _clock.start();
    _process.start(_program, _arguments);
    return _process.waitForStarted();
}

qint64 ProgramProcess::waitForLine(const char* text, int capMs)
{
    int searched = 0;
    while (_clock.elapsed() < capMs) {
        const int end = _output.indexOf(text, searched);
        if (end >= 0)
            return _clock.elapsed();
        // A line may arrive in pieces: look again from where its start could be.
        searched = qMax(0, _output.size() - int(qstrlen(text)));
        if (_process.state() == QProcess::NotRunning)
            return -1;
        _process.waitForReadyRead(10);
        _output += _process.readAll();
    }
    return -1;
}

void ProgramProcess::readFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && _process.state() != QProcess::NotRunning) {
        _process.waitForReadyRead(int(qMax<qint64>(1, ms - clock.elapsed())));
        _output += _process.readAll();
    }
}

double ProgramProcess::cpuSeconds() const
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(_process.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The name in parentheses may hold spaces; utime and stime are the 12th and 13th fields after it.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = double(fields.at(11).toULongLong() + fields.at(12).toULongLong());
    return ticks / double(::sysconf(_SC_CLK_TCK));
}

bool ProgramProcess::stop()
{
    ::kill(pid_t(_process.processId()), SIGTERM);
    if (_process.waitForFinished(60000))
        return true;
    _process.kill();
    _process.waitForFinished();
    return false;
}

} // namespace tesmir::bench
