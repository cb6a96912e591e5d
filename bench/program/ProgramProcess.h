#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tesmir::bench {

// One start of a program the way a desktop starts it, on the display of the run: a home of its
// own (data, settings) made fresh for this start, and the QML cache folder the caller gives, so
// that a second start may find what the first compiled; the software OpenGL's shader cache is
// one for the whole run. Ended with a termination request.
class ProgramProcess {
public:
    ProgramProcess(const QString& program, const QString& cacheFolder);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // The fresh home, for show files written before `start`.
    const QTemporaryDir& home() const { return _home; }
    // Names the show file at `path` on the command line and, in the settings, as the show the
    // last run had open: the start opens it.
    void openShowAtStart(const QString& path);
    bool start();
    // Milliseconds from the start to the first output line holding `text`; -1 when it did not
    // come within `capMs` or the program ended first.
    qint64 waitForLine(const char* text, int capMs);
    // Reads what the program writes for `ms` milliseconds, so that it never waits on a full pipe.
    void readFor(int ms);
    // CPU seconds (user and system, every thread) the program has used so far.
    double cpuSeconds() const;
    // A termination request, then the end; false when it had to be killed.
    bool stop();
    const QByteArray& output() const { return _output; }

private:
    // The settings file the program reads in its home.
    QString settingsFile() const;

    QTemporaryDir _home;
    QString _program;
    QStringList _arguments;
    QProcess _process;
    QElapsedTimer _clock;
    QByteArray _output;
};

} // namespace tesmir::bench
