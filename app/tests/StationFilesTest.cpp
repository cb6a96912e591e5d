/*
 * Covers what the station reads from and writes to disk: show files, internal shows, the cache,
 * backups, calibration files and secrets. The fixture gives each test a temporary home and a show
 * attached to a station. Most tests act through the station and then compare bytes on disk,
 * captured log lines or the feedback signal sent to the operator. Refusals are checked by taking
 * the state before and comparing it after. Where a file must be read independently, a second
 * Station with its own Show opens it and is detached before both go out of scope.
 */
#include "app/ShowFile.h"
#include "app/ShowFileInfoList.h"
#include "app/StartUp.h"
#include "app/Station.h"
#include "app/tests/TemporaryHome.h"

#include "common/testing/FifoRescue.h"
#include "common/testing/LogCapture.h"
#include "common/testing/PrivateTmpfs.h"
#include "common/testing/WaitFor.h"
#include "model/show/ActionParamList.h"
#include "model/show/ActionScript.h"
#include "model/show/ActionScriptList.h"
#include "model/Logger.h"
#include "model/show/ModuleList.h"
#include "model/show/ParamLookup.h"
#include "model/show/Show.h"
#include "app/tests/ShowFileWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMap>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tesmir {
namespace {

using tesmir::testing::addConsoleModule;
using tesmir::testing::filesIn;
using tesmir::testing::readAll;
using tesmir::testing::writeAll;
using common::testing::FifoRescue;
using common::testing::waitFor;
using Log = common::testing::LogCapture<Logger>;



// Each test starts with a sanitized show that is attached but not opened, which is why saves that
// need an open show begin with saveShowAs, saveInternalShow or openShow.
class StationFiles : public ::testing::Test {
protected:
    StationFiles()
    {
        // Comes before any save: the tests that lower the file size limit need the program's
        // signal set-up, without which SIGXFSZ would end the process.
        StartUp::initialize();
        show.sanitize();
        station.setShow(&show);
    }
    // Detaches the show while both objects are whole; the members are then destroyed in reverse
    // order, station first and the home last.
    ~StationFiles() override { station.setShow(nullptr); }

    // Every file below the temporary home.
    QStringList filesUnderHome() const
    {
        QStringList files;
        // The hidden and system filters bring in dot folders such as the cache's, and entries like
        // FIFOs, so a stray file cannot go unnoticed.
        QDirIterator it(home.root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // Directory order is unspecified; sorting lets two listings be compared directly.
        files.sort();
        return files;
    }

    // Declared first, so that the temporary home is in place before the show and the station are
    // constructed and goes away after them.
    testing::TemporaryHome home;
    Show show;
    Station station;
};

TEST_F(StationFiles, SaveAddsTheExtensionOnlyWhenThereIsNoSuffixAndOpenNeverDoes)
{
    show.setName(QStringLiteral("first"));
    ASSERT_TRUE(station.saveShowAs(home.path("Gala")));
    EXPECT_TRUE(QFileInfo::exists(home.path("Gala.tesmir")));
    // The station keeps the path as it was asked for, while the file on disk carries the added
    // extension.
    EXPECT_EQ(station.showPath(), home.path("Gala"));
    // Any suffix counts, not just the program's own, so "Gala.old" is written under exactly that
    // name.
    ASSERT_TRUE(station.saveShowToFile(home.path("Gala.old")));
    EXPECT_TRUE(QFileInfo::exists(home.path("Gala.old")));
    EXPECT_FALSE(QFileInfo::exists(home.path("Gala.old.tesmir")));

    Show other;
    Station reader;
    reader.setShow(&other);
    // Opening takes the path literally: "Gala" does not exist, only "Gala.tesmir" does, and no
    // extension is tried.
    EXPECT_FALSE(reader.openShow(home.path("Gala")));
    EXPECT_TRUE(reader.openShow(home.path("Gala.tesmir")));
    EXPECT_EQ(other.name(), QStringLiteral("first"));
    EXPECT_EQ(other.showUuid(), show.showUuid());
    EXPECT_TRUE(reader.showOpened());
    reader.setShow(nullptr);
}

TEST_F(StationFiles, AnAttributeTheFileLacksGetsItsDefaultNotThePreviousValue)
{
    ASSERT_TRUE(station.saveShowToFile(home.path("plain.tesmir")));
    // Both values are moved away from their defaults after the save. If opening merely skipped
    // what the file lacks, these edits would survive and the checks below would fail.
    show.setName(QStringLiteral("edited"));
    show.setEnabled(false);
    ASSERT_TRUE(station.openShow(home.path("plain.tesmir")));
    EXPECT_EQ(show.name(), Show().name());
    EXPECT_TRUE(show.enabled());
}

// A refused file leaves the open show, showOpened and showPath as they were.
TEST_F(StationFiles, RefusedFilesChangeNothing)
{
    ASSERT_TRUE(station.saveShowAs(home.path("good.tesmir")));
    ASSERT_TRUE(station.openShow(home.path("good.tesmir")));
    show.setName(QStringLiteral("kept"));
    // The edit made just before is not in any file, so equal bytes later prove that a refused open
    // did not reload or reset the show.
    const QByteArray before = station.showBytes();
    QByteArray wrongIdentifier = readAll(home.path("good.tesmir"));
    // Changes four bytes at offset 4 and leaves the rest as a good file, so the refusal has to
    // come from the identifier.
    wrongIdentifier.replace(4, 4, "Objx");
    writeAll(home.path("eleven.tesmir"), QByteArray(11, '\0'));
    writeAll(home.path("wrong.tesmir"), wrongIdentifier);
    struct Case {
        const char* file;
        const char* message;
    };
    // Opening a FIFO for reading normally blocks until a writer comes, so this case also checks
    // that the station does not hang on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.path("fifo.tesmir")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(home.path("folder.tesmir")));
    // A sparse file: past the bound by one byte, refused from its size, never read.
    QFile huge(home.path("huge.tesmir"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(ShowFile::MAX_FILE_SIZE + 1));
    huge.close();
    // Kept in a variable outside the loop because a Case stores just the character pointer.
    const std::string hugeMessage = "larger than " + std::to_string(ShowFile::MAX_FILE_SIZE) + " bytes";
    for (const Case& c : {Case{"eleven.tesmir", "seems to be corrupted"}, Case{"wrong.tesmir", "seems to be corrupted"},
             Case{"missing.tesmir", "Couldn't open show file"}, Case{"fifo.tesmir", "not a regular file"},
             Case{"folder.tesmir", "not a regular file"}, Case{"huge.tesmir", hugeMessage.c_str()}}) {
        SCOPED_TRACE(c.file);
        const FifoRescue rescue(home.path("fifo.tesmir"));
        const Log log;
        // A new spy for each file, so the count of one below means one message per refusal.
        QSignalSpy feedback(&station, &Station::snackBarFeedback);
        EXPECT_FALSE(station.openShow(home.path(c.file)));
        EXPECT_TRUE(log.contains(c.message));
        EXPECT_EQ(station.showBytes(), before);
        EXPECT_TRUE(station.showOpened());
        EXPECT_EQ(station.showPath(), home.path("good.tesmir"));
        ASSERT_EQ(feedback.count(), 1);
        EXPECT_EQ(feedback.at(0).at(0).toInt(), 3);
    }
}

TEST_F(StationFiles, AFailedSaveKeepsThePreviousFileAndShowPath)
{
    ASSERT_TRUE(station.saveShowAs(home.path("show.tesmir")));
    const QByteArray previous = readAll(home.path("show.tesmir"));
    show.setName(QStringLiteral("changed"));
    // The parent folder is missing, so nothing can be written; the path of the last successful
    // save must stay current.
    EXPECT_FALSE(station.saveShowAs(home.path("no/such/folder/show.tesmir")));
    EXPECT_EQ(station.showPath(), home.path("show.tesmir"));
    EXPECT_EQ(readAll(home.path("show.tesmir")), previous);
    EXPECT_FALSE(station.saveShowToFile(QString()));
}

// While it lives, this process may write no file past `bytes` bytes. The kernel's signal at the
// limit meets the program's own set-up, which the fixture runs: a write fails as on a full disk.
class FileSizeLimit {
public:
    // Lowers just the soft limit and keeps the hard one, because a process without privileges
    // cannot raise a hard limit again and the destructor has to restore the old value.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &_kept);
        const rlimit limit{bytes, _kept.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &_kept); }
    // A copy would restore the limit a second time, possibly while another limit is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _kept{};
};

// A refused save tells the operator why, as the log does: the system's own reason, not what the
// abandoned file says after.
TEST_F(StationFiles, ARefusedSaveSaysWhy)
{
    // The operator's text must start with `text` and end with `reason`; what stands between them
    // is left open. Cases with no system reason leave `reason` empty, and the ending check then
    // holds for any text.
    struct Case {
        const char* label;
        std::function<bool()> save;
        QString text;
        QString reason;
    };
    const QString missing = home.path("no/such/folder/show.tesmir");
    const QString full = home.path("full.tesmir");
    const QString readOnly = home.path("read-only.tesmir");
    const QString fileTooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    const std::vector<Case> cases = {
        {"save as, into no folder", [&] { return station.saveShowAs(missing); },
            QStringLiteral("Fail to save show ") + missing + QStringLiteral(": the file cannot be opened for writing: "),
            QString::fromLocal8Bit(std::strerror(ENOENT))},
        {"save as, no room for a byte",
            [&] {
                // Lives just for this save: the result is computed first, then the limit is
                // lifted, before the checks run.
                const FileSizeLimit noRoom(0);
                return station.saveShowAs(full);
            },
            QStringLiteral("Fail to save show ") + full + QStringLiteral(": only 0 bytes written on "), fileTooLarge},
        {"save as, over a file its owner made read-only",
            [&] {
                writeAll(readOnly, "old");
                ::chmod(QFile::encodeName(readOnly).constData(), 0444);
                return station.saveShowAs(readOnly);
            },
            QStringLiteral("Fail to save show ") + readOnly + QStringLiteral(": the file cannot be opened for writing: "),
            QStringLiteral("Existing file %1 is not writable").arg(readOnly)},
        {"save, without a file", [&] { return station.saveShow(); },
            QStringLiteral("Fail to save show: the show has no file yet"), {}},
        {"internal, an unsafe name", [&] { return station.saveInternalShow(QStringLiteral("../x")); },
            QStringLiteral("Fail to save show ../x: the name is not one a show file takes"), {}},
    };
    // Saving and then starting a new show leaves a show that is open but has no file. The case
    // "save, without a file" needs that state, since with no open show saveShow gives a different
    // refusal.
    station.newShow();
    ASSERT_TRUE(station.saveInternalShow(QStringLiteral("opened")));
    station.newShow();
    // Larger than a file's write buffer, so that the refusal comes at the write itself.
    show.actionScriptList()->append([](ActionScript* script) { script->setScript(QString(1 << 16, QLatin1Char('x'))); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QSignalSpy told(&station, &Station::snackBarFeedback);
        EXPECT_FALSE(c.save());
        ASSERT_EQ(told.count(), 1);
        EXPECT_EQ(told.at(0).at(0).toInt(), 3);
        const QString text = told.at(0).at(1).toString();
        EXPECT_TRUE(text.startsWith(c.text)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(c.reason)) << text.toStdString();
    }
    // A save that failed at its first byte must not leave an empty file under the final name.
    EXPECT_FALSE(QFileInfo::exists(full));
    EXPECT_EQ(readAll(readOnly), "old");
}


// Saves that find less room than their file takes: on a disk that fills up, or past the
// process's file-size limit.
class NarrowSaves : public StationFiles {
protected:
    // FullDisk puts a small tmpfs at the data folder and fills it, so writes fail with ENOSPC.
    // SizeLimit caps the files of this process, and writes fail with EFBIG.
    enum class Wall { FullDisk, SizeLimit };
    struct Kind {
        const char* label;
        std::function<bool()> save;
        // It reports to the operator.
        bool told;
    };
    // The script length in characters sets how large the show gets; each room is the number of
    // bytes left for the save under test.
    struct Size {
        const char* label;
        int scriptLength;
        std::vector<qint64> rooms;
    };

    // Each save the operator relies on, of a new show and of a large one, with a few rooms left.
    void expectRefused(Wall wall)
    {
        // A new show fits in a QSaveFile's 16 KiB buffer, the large one does not.
        const std::vector<Size> sizes = {{"new show", 0, {0, 4096}}, {"large show", 20000, {0, 4096, 16384}}};
        // Two rooms for the new show and three for the large one, each with four kinds of save,
        // make 20 combinations per wall.
        for (const Size& size : sizes) {
            for (const qint64 room : size.rooms) {
                for (const Kind& kind : kinds()) {
                    SCOPED_TRACE(std::string(size.label) + ", " + std::to_string(room) + " bytes free, " + kind.label);
                    expectRefusedAt(wall, size, room, kind);
                    // A fatal failure or a skip inside the helper returns from the helper alone,
                    // so the loops have to ask and stop themselves.
                    if (HasFatalFailure() || IsSkipped())
                        return;
                }
            }
        }
    }

    std::vector<Kind> kinds()
    {
        const QString calibration = home.dataFolder() + QStringLiteral("/calibration.json");
        return {
            {"show", [this] { return station.saveShow(); }, true},
            {"cache",
                [this] {
                    station.setEditsUnsaved(true);
                    return station.saveShowToCache();
                },
                false},
            {"backup", [this] { return station.saveBackup(); }, false},
            {"calibration",
                [this, calibration] {
                    // The text is as long as the show's own bytes, so the calibration file is
                    // small or large along with the show. The name in it makes the content differ
                    // once the show is renamed.
                    const QString text = show.name() + QString(station.showBytes().size(), QLatin1Char('x'));
                    return station.exportJsonFile(calibration, {{QStringLiteral("x"), text}});
                },
                false},
        };
    }

    // The save, over a file an earlier save of its own wrote, with `room` bytes left: refused with
    // the system's reason, and every file stays as it was.
    void expectRefusedAt(Wall wall, const Size& size, qint64 room, const Kind& kind)
    {
        ASSERT_TRUE(QDir().mkpath(home.dataFolder()));
        std::optional<common::testing::PrivateTmpfs> disk;
        if (wall == Wall::FullDisk) {
            // 256 << 10 is 262144 bytes, enough for the previous files of every kind before the
            // rest is filled up.
            disk.emplace(home.dataFolder(), 256 << 10);
            if (!disk->isValid())
                GTEST_SKIP() << "no tmpfs of the test's own: " << disk->why();
        }
        station.newShow();
        if (size.scriptLength > 0) {
            show.actionScriptList()->append(
                [&size](ActionScript* script) { script->setScript(QString(size.scriptLength, QLatin1Char('x'))); });
        }
        // Holds the two sizes to their purpose: the new show must stay within the 16384 byte
        // buffer, so that its failure appears when the buffer is flushed, while the large show
        // must exceed it and fail during the write.
        ASSERT_EQ(station.showBytes().size() > 16384, size.scriptLength > 0);
        // Gives the show a file in the data folder and marks it as opened, which saveShow and
        // saveBackup both need.
        ASSERT_TRUE(station.saveInternalShow(QStringLiteral("Gala")));
        // The same save must first succeed with room to spare. This leaves the file that the
        // refused save could damage, and shows that the later refusal is due to the missing room.
        ASSERT_TRUE(kind.save()) << "the previous file";
        if (disk) {
            // Filled only now, after the previous files are written.
            ASSERT_TRUE(disk->fillLeaving(room));
        }
        const QMap<QString, QByteArray> before = filesIn(home.dataFolder());
        // Makes the new content differ from the old, so a file that was overwritten after all
        // would show up in the comparison.
        show.setName(QStringLiteral("edited"));
        const Log log;
        QSignalSpy told(&station, &Station::snackBarFeedback);
        bool saved = true;
        {
            // Ends with this block, so the limit is gone before the checks read files or write
            // output.
            std::optional<FileSizeLimit> limit;
            if (wall == Wall::SizeLimit)
                limit.emplace(rlim_t(room));
            saved = kind.save();
        }
        const QString why = QString::fromLocal8Bit(std::strerror(wall == Wall::FullDisk ? ENOSPC : EFBIG));
        EXPECT_FALSE(saved);
        EXPECT_TRUE(log.contains(why.toStdString())) << log.text();
        EXPECT_FALSE(log.contains("Success Save Show"));
        // The maps compare both paths and bytes, so a changed file and a leftover temporary file
        // each make them differ.
        EXPECT_TRUE(filesIn(home.dataFolder()) == before) << "the previous file whole, nothing beside it";
        // Cache, backup and calibration failures go to the log alone; only saving the show tells
        // the operator.
        ASSERT_EQ(told.count(), kind.told ? 1 : 0);
        if (kind.told) {
            const QString text = told.at(0).at(1).toString();
            EXPECT_TRUE(text.startsWith(QStringLiteral("Fail to save show: ")) && text.endsWith(why)) << text.toStdString();
        }
    }
};

TEST_F(NarrowSaves, ASaveOnAFullDiskIsRefusedWithItsReasonAndKeepsThePreviousFile)
{
    expectRefused(Wall::FullDisk);
}

TEST_F(NarrowSaves, ASavePastTheFileSizeLimitIsRefusedWithItsReasonAndTheProgramGoesOn)
{
    expectRefused(Wall::SizeLimit);
}

// In a folder that takes no new file (somebody else's, or read-only) the show and the
// calibration are written in place over a file there; on a disk without the room the new
// content takes, they are refused with the system's reason and the file stays as it was.
TEST_F(StationFiles, WhereNothingCanBeMadeBesideAFileTheSavesWriteItInPlace)
{
    struct Kind {
        const char* label;
        const char* file;
        std::function<bool(const QString&)> save;
        // What the file holds of the show that saved it.
        std::function<QString(const QString&)> nameIn;
    };
    const std::vector<Kind> kinds = {
        {"save as", "Gala.tesmir", [this](const QString& path) { return station.saveShowAs(path); }, testing::showNameIn},
        {"calibration", "calibration.json",
            [this](const QString& path) {
                // Sized after the show, so that the script added below makes this file grow as
                // well and a full disk cannot take it.
                const QString text = show.name() + QString(station.showBytes().size(), QLatin1Char('x'));
                return station.exportJsonFile(path, {{QStringLiteral("name"), show.name()}, {QStringLiteral("x"), text}});
            },
            [this](const QString& path) { return station.importJsonFile(path).value(QStringLiteral("name")).toString(); }},
    };
    for (const Kind& kind : kinds) {
        for (const bool full : {false, true}) {
            SCOPED_TRACE(std::string(kind.label) + (full ? ", on a full disk" : ""));
            // A folder for each run, for example "Gala.tesmir-0" and then "Gala.tesmir-1" for the
            // full disk.
            const QString folder = home.path(QStringLiteral("%1-%2").arg(kind.file).arg(full));
            ASSERT_TRUE(QDir().mkpath(folder));
            const common::testing::PrivateTmpfs disk(folder, 256 << 10);
            if (!disk.isValid())
                GTEST_SKIP() << "no tmpfs of the test's own: " << disk.why();
            ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("locked")));
            const QString path = folder + QStringLiteral("/locked/") + QString::fromLatin1(kind.file);
            station.newShow();
            show.setName(QStringLiteral("before"));
            // Saved while the folder still takes new files; the freeze below would otherwise leave
            // nothing to write over.
            ASSERT_TRUE(kind.save(path));
            const QByteArray before = readAll(path);
            // From here on a save cannot create a temporary file beside the target and rename it,
            // so writing in place is the remaining way.
            ASSERT_TRUE(disk.freezeFolderOf(path));
            if (full) {
                ASSERT_TRUE(disk.fillLeaving(0));
            }
            show.setName(QStringLiteral("after"));
            // Pages more than the file had: a full disk has no room for them.
            show.actionScriptList()->append([](ActionScript* script) { script->setScript(QString(20000, QLatin1Char('x'))); });
            const Log log;
            // With room the save in place must succeed; on the full disk it must fail before it
            // has harmed the old content.
            EXPECT_EQ(kind.save(path), !full) << log.text();
            EXPECT_EQ(kind.nameIn(path), full ? QStringLiteral("before") : QStringLiteral("after"));
            if (full) {
                EXPECT_EQ(readAll(path), before);
                EXPECT_TRUE(log.contains(std::strerror(ENOSPC))) << log.text();
            }
            // The folder must hold the one file and nothing else, hidden and system entries
            // included.
            EXPECT_EQ(QDir(folder + QStringLiteral("/locked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                QStringList{QString::fromLatin1(kind.file)});
        }
    }
}

// A refused open tells the operator why, as the log does.
TEST_F(StationFiles, ARefusedOpenSaysWhy)
{
    struct Case {
        const char* label;
        std::function<bool()> open;
        QString text;
    };
    const QString missing = home.path("missing.tesmir");
    const QString damaged = home.path("damaged.tesmir");
    writeAll(damaged, QByteArray("not a show, only some bytes"));
    // Makes the shows folder first, so that the last case lacks just the file and not its folder
    // as well.
    station.makeInternalShowsLocation();
    const std::vector<Case> cases = {
        {"missing", [&] { return station.openShow(missing); },
            QStringLiteral("Fail to open show %1: %2").arg(missing, QString::fromLocal8Bit(std::strerror(ENOENT)))},
        {"damaged", [&] { return station.openShow(damaged); },
            QStringLiteral("Fail to open show %1: the file seems to be corrupted").arg(damaged)},
        {"internal, an unsafe name", [&] { return station.openInternalShow(QStringLiteral("../x")); },
            QStringLiteral("Fail to open show ../x: the name is not one a show file takes")},
        {"internal, missing", [&] { return station.openInternalShow(QStringLiteral("gone")); },
            QStringLiteral("Fail to open show gone: %1").arg(QString::fromLocal8Bit(std::strerror(ENOENT)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QSignalSpy told(&station, &Station::snackBarFeedback);
        EXPECT_FALSE(c.open());
        ASSERT_EQ(told.count(), 1);
        EXPECT_EQ(told.at(0).at(0).toInt(), 3);
        // Compared whole, unlike the texts of refused saves, so any extra wording here is a
        // failure.
        EXPECT_EQ(told.at(0).at(1).toString(), c.text);
    }
}

// A show that would make a file larger than open takes is refused before a byte is written, as
// the show's file and as the cache: the file there stays as the last save left it.
TEST_F(StationFiles, AShowLargerThanOpenTakesIsNeverSaved)
{
    show.setName(QStringLiteral("small"));
    ASSERT_TRUE(station.saveShowAs(home.path("show.tesmir")));
    // Stores "nothing unsaved" with the cache. The refused cache save below is told the opposite,
    // so the last check can see whether it changed the record.
    station.setEditsUnsaved(false);
    ASSERT_TRUE(station.saveShowToCache());
    // saveShow needs an open show with a path; opening the file supplies both.
    ASSERT_TRUE(station.openShow(home.path("show.tesmir")));
    const QStringList files = {home.path("show.tesmir"), station.cachedShowPath()};
    QByteArrayList before;
    for (const QString& file : files)
        before << readAll(file);
    // Three bytes a character in the file: a third of the bound in characters passes it.
    show.actionScriptList()->append([](ActionScript* script) {
        // The character U+20AC takes three bytes in UTF-8. With a bound of 10, for example, 10 / 3
        // + 1 is 4 characters and thus 12 bytes, which passes the bound even though the division
        // rounds down.
        script->setScript(QString(int(ShowFile::MAX_FILE_SIZE / 3) + 1, QChar(0x20AC)));
    });

    struct Case {
        const char* label;
        std::function<bool()> save;
    };
    const std::string refusal = "more than the " + std::to_string(ShowFile::MAX_FILE_SIZE) + " bytes a show file may hold";
    for (const Case& c : {Case{"show file", [&] { return station.saveShow(); }},
             Case{"cache", [&] {
                      // Has to differ from the value stored with the good cache, or a record
                      // written by the refused save would go unseen.
                      station.setEditsUnsaved(true);
                      return station.saveShowToCache();
                  }}}) {
        SCOPED_TRACE(c.label);
        const Log log;
        EXPECT_FALSE(c.save());
        EXPECT_TRUE(log.contains(refusal)) << log.text();
        EXPECT_FALSE(log.contains("Success Save Show"));
    }
    for (int i = 0; i < files.size(); ++i)
        EXPECT_TRUE(readAll(files.at(i)) == before.at(i)) << files.at(i).toStdString();
    EXPECT_FALSE(QSettings().value(Station::CACHE_UNSAVED_KEY).toBool()) << "the cache's record is the cache's";
}

TEST_F(StationFiles, SaveShowNeedsAnOpenShowAndAPath)
{
    ASSERT_TRUE(station.saveInternalShow(QStringLiteral("Gala")));
    // A new show stays open but loses its path, while closeShow below ends the open state; the two
    // lead to different refusals.
    station.newShow();
    {
        // Captured in a block of its own, so the second capture holds just the messages of the
        // second refusal.
        const Log log;
        EXPECT_FALSE(station.saveShow());
        EXPECT_TRUE(log.contains("Fail to save show to unknown location"));
    }
    station.closeShow();
    const Log log;
    EXPECT_FALSE(station.saveShow());
    EXPECT_TRUE(log.contains("Fail to save show, no show opened"));
    EXPECT_FALSE(station.showOpened());
}

TEST_F(StationFiles, InternalShowsTakeTheirNameAndLieInTheShowsFolder)
{
    ASSERT_TRUE(station.saveInternalShow(QStringLiteral("Gala")));
    EXPECT_TRUE(QFileInfo::exists(Station::internalShowsLocation() + QStringLiteral("/Gala.tesmir")));
    // Resets the show, so the name found after opening must come from the file.
    station.newShow();
    ASSERT_TRUE(station.openInternalShow(QStringLiteral("Gala")));
    // The show was never named directly: saving under an internal name also made that its name.
    EXPECT_EQ(show.name(), QStringLiteral("Gala"));
    EXPECT_EQ(station.showPath(), Station::getInternalShowPath(QStringLiteral("Gala")));
    EXPECT_TRUE(station.isShowInternal());
    station.deleteInternalShow(QStringLiteral("Gala"));
    EXPECT_FALSE(QFileInfo::exists(Station::getInternalShowPath(QStringLiteral("Gala"))));
}

// Names from QML never reach outside the shows folder, whatever they hold.
TEST_F(StationFiles, UnsafeInternalShowNamesTouchNothing)
{
    ASSERT_TRUE(station.saveInternalShow(QStringLiteral("safe")));
    // Lies where "../x" would lead from the shows folder once the extension is added, so a name
    // that got through would find a real file to open, overwrite or delete.
    writeAll(home.path("data/Brelvane/Tesmir/x.tesmir"), "outside");
    writeAll(home.path("x.tesmir"), "outside");
    const QByteArray before = station.showBytes();
    const QStringList files = filesUnderHome();
    // One character over the longest name accepted; 200 characters pass below.
    const QString longName(201, QLatin1Char('a'));
    for (const QString& name : {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("../../../x"),
             QStringLiteral("bad\nname"), QStringLiteral("tab\tname"), QStringLiteral(".."), QStringLiteral("."),
             QString(), longName, QStringLiteral("caf\u00e9")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(Station::isSafeShowName(name));
        EXPECT_FALSE(station.saveInternalShow(name));
        EXPECT_FALSE(station.openInternalShow(name));
        EXPECT_FALSE(station.newInternalShow(name));
        // Deleting returns nothing, so its effect is judged by the file listing and the show's
        // bytes that follow.
        station.deleteInternalShow(name);
        EXPECT_EQ(filesUnderHome(), files);
        EXPECT_EQ(station.showBytes(), before);
    }
    EXPECT_TRUE(Station::isSafeShowName(QString(200, QLatin1Char('a'))));
    // Space, hyphen, dot and underscore are allowed inside a name, although "." and ".." alone are
    // refused.
    EXPECT_TRUE(Station::isSafeShowName(QStringLiteral("Gala 2024-v1.final_cut")));
}

TEST_F(StationFiles, ALinkInTheShowsFolderCannotLeadOutside)
{
    station.makeInternalShowsLocation();
    ASSERT_TRUE(station.saveShowToFile(home.path("target.tesmir")));
    const QByteArray target = readAll(home.path("target.tesmir"));
    // The name "link" passes the name check, so the refusal must come from looking at what lies at
    // the path.
    ASSERT_TRUE(QFile::link(home.path("target.tesmir"), Station::getInternalShowPath(QStringLiteral("link"))));
    EXPECT_FALSE(station.openInternalShow(QStringLiteral("link")));
    EXPECT_FALSE(station.saveInternalShow(QStringLiteral("link")));
    station.deleteInternalShow(QStringLiteral("link"));
    // The target's bytes must survive all three calls: neither saving nor deleting may follow the
    // link.
    EXPECT_EQ(readAll(home.path("target.tesmir")), target);
}

TEST_F(StationFiles, BackupsMapUnsafeCharactersAndKeepTheNewestOfEachShow)
{
    // Three backups per show, counting the one about to be made.
    QSettings().setValue(Station::BACKUPS_KEPT_KEY, 3);
    // The slash and the colon each become an underscore, so this show's backups start with
    // "a_b_c-".
    show.setName(QStringLiteral("a/b:c"));
    ASSERT_TRUE(station.saveShowAs(home.path("open.tesmir")));
    ASSERT_TRUE(station.openShow(home.path("open.tesmir")));
    const QString folder = Station::backupShowsLocation();
    // Four old backups of this show, one of another show, and one file that has the show's prefix
    // but no time after it.
    const QStringList old = {QStringLiteral("a_b_c-2001-01-01T00-00-00.tesmir"),
        QStringLiteral("a_b_c-2002-01-01T00-00-00.tesmir"), QStringLiteral("a_b_c-2003-01-01T00-00-00.tesmir"),
        QStringLiteral("a_b_c-2004-01-01T00-00-00.tesmir"), QStringLiteral("other-2001-01-01T00-00-00.tesmir"),
        QStringLiteral("a_b_c-notes.tesmir")};
    for (const QString& name : old)
        writeAll(folder + QLatin1Char('/') + name, "old");

    ASSERT_TRUE(station.saveBackup());

    QStringList kept = QDir(folder).entryList(QDir::Files, QDir::Name);
    // The new backup makes five of this show, and the three newest stay: 2003, 2004 and the new
    // one. The other show's backup and the notes file do not count towards the three and are not
    // deleted, which gives five files in all.
    ASSERT_EQ(kept.size(), 5) << kept.join(' ').toStdString();
    EXPECT_EQ(kept.at(0), QStringLiteral("a_b_c-2003-01-01T00-00-00.tesmir"));
    EXPECT_EQ(kept.at(1), QStringLiteral("a_b_c-2004-01-01T00-00-00.tesmir"));
    EXPECT_TRUE(kept.at(2).startsWith(QStringLiteral("a_b_c-20")));
    EXPECT_EQ(kept.at(3), QStringLiteral("a_b_c-notes.tesmir"));
    EXPECT_EQ(kept.at(4), QStringLiteral("other-2001-01-01T00-00-00.tesmir"));
    EXPECT_EQ(station.showPath(), home.path("open.tesmir"));
    // The leading underscore keeps a show called ".." from turning into a path to the parent
    // folder.
    EXPECT_EQ(Station::backupShowName(QStringLiteral("..")), QStringLiteral("_.."));
}

TEST_F(StationFiles, NoBackupWithoutAnOpenShow)
{
    const Log log;
    EXPECT_FALSE(station.saveBackup());
    EXPECT_TRUE(log.contains("Show is not opened, fail to save backup"));
    // The refusal comes before the backup folder is even created.
    EXPECT_FALSE(QDir(Station::backupShowsLocation()).exists());
}

TEST_F(StationFiles, TheCacheIsWrittenAndReadWithoutMovingShowPath)
{
    ASSERT_TRUE(station.saveShowAs(home.path("file.tesmir")));
    show.setName(QStringLiteral("cached"));
    station.setEditsUnsaved(false);
    ASSERT_TRUE(station.saveShowToCache());
    EXPECT_EQ(station.cachedShowPath(), home.dataFolder() + QStringLiteral("/.show/cache.tesmir"));
    // Writing the cache must not make it the show's file, or the next plain save would go to the
    // cache.
    EXPECT_EQ(station.showPath(), home.path("file.tesmir"));

    Show other;
    // A second station shares no state in memory with the first, so what it finds comes from the
    // cache file and the settings.
    Station reader;
    reader.setShow(&other);
    ASSERT_TRUE(reader.openShowFromCache());
    EXPECT_EQ(other.name(), QStringLiteral("cached"));
    // The per-show setting gives the empty path the file the show was saved to.
    EXPECT_EQ(reader.showPath(), home.path("file.tesmir"));
    reader.setShow(nullptr);
}

// QML calls the cache's slots as the station declares them, without an argument; what the cache
// records of unsaved edits is what the station was told.
TEST_F(StationFiles, QmlCallsTheCacheSlotsWithoutArguments)
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("station"), &station);
    show.setName(QStringLiteral("cached"));
    station.setEditsUnsaved(false);
    // The save runs first, because the open needs a cache to read.
    for (const char* call : {"station.saveShowToCache()", "station.openShowFromCache()"}) {
        SCOPED_TRACE(call);
        QQmlExpression expression(engine.rootContext(), nullptr, QString::fromLatin1(call));
        const QVariant done = expression.evaluate();
        // A slot whose argument had no default would raise an error in the expression here instead
        // of returning a value.
        EXPECT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
        EXPECT_TRUE(done.toBool());
    }
    EXPECT_EQ(show.name(), QStringLiteral("cached"));
    EXPECT_FALSE(station.openedWithUnsavedEdits());
}

// A cache whose edits are in no show file, in a run that does not open it, is copied into the
// backups before anything writes over it; where that fails the cache stays as it is.
TEST_F(StationFiles, TheCachesUnsavedEditsAreKeptBeforeItIsWrittenOver)
{
    // `damage` is empty where nothing is broken, `kept` tells whether a backup is expected, and
    // `cacheWritable` whether a later cache save may replace the old cache.
    struct Case {
        const char* label;
        bool unsaved;
        std::function<void()> damage;
        bool kept;
        bool cacheWritable;
    };
    // A plain file at the folder's path makes creating the folder fail.
    const auto breakBackups = [] { writeAll(Station::backupShowsLocation(), "a file where the folder goes"); };
    const auto breakCache = [&] { writeAll(station.cachedShowPath(), "not a show"); };
    // An unreadable cache cannot be kept and may be overwritten, since there is no show in it to
    // lose. If the cache is good but no backup can be made, overwriting must be refused, because
    // the edits exist nowhere else.
    for (const Case& c : {Case{"unsaved edits", true, {}, true, true}, Case{"nothing unsaved", false, {}, false, true},
             Case{"unreadable cache", true, breakCache, false, true},
             Case{"no backup can be made", true, breakBackups, false, false}}) {
        SCOPED_TRACE(c.label);
        // A new home for each case, so that a broken backup folder or cache does not carry over to
        // the next one.
        testing::TemporaryHome caseHome;
        show.setName(QStringLiteral("cached"));
        station.setEditsUnsaved(c.unsaved);
        ASSERT_TRUE(station.saveShowToCache());
        if (c.damage)
            c.damage();
        const QByteArray cache = readAll(station.cachedShowPath());
        Station next;
        Show opened;
        next.setShow(&opened);
        // Called before the next run writes its own cache, as its job is to copy the old one away
        // first.
        const Station::KeptCache kept = next.keepUnsavedCache();
        const QString& backup = kept.backup;
        EXPECT_EQ(!backup.isEmpty(), c.kept);
        // A reason is expected exactly where something was broken; "nothing unsaved" gives neither
        // a backup nor a reason.
        EXPECT_EQ(!kept.failure.isEmpty(), bool(c.damage)) << "why they are not kept";
        if (c.kept) {
            EXPECT_TRUE(backup.startsWith(Station::backupShowsLocation() + QStringLiteral("/cached-")))
                << backup.toStdString();
            EXPECT_EQ(testing::showNameIn(backup), QStringLiteral("cached"));
        }
        // Asking again must not produce a second copy of the same edits.
        EXPECT_TRUE(next.keepUnsavedCache().backup.isEmpty()) << "kept once";
        opened.setName(QStringLiteral("next"));
        next.setEditsUnsaved(false);
        EXPECT_EQ(next.saveShowToCache(), c.cacheWritable);
        if (!c.cacheWritable) {
            // The refused write must leave the unsaved edits of the earlier run in the cache, byte
            // for byte.
            EXPECT_TRUE(readAll(station.cachedShowPath()) == cache);
        }
        next.setShow(nullptr);
    }
}

// The mask removes the file type and keeps the permission bits. A failed stat gives mode_t(-1),
// which no masked mode can equal, so a missing file fails the comparison.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : mode_t(-1);
}


// Shows, the cache, backups and the settings are their owner's alone, in folders of the owner
// alone, whatever the umask and a file's mode before; a module's secret is in none of the show
// files but in the settings of this machine, and comes back when the show opens.
TEST_F(StationFiles, FilesAndSecretsStayWithTheOwner)
{
    // With this umask new files would usually be 0644 and folders 0755, so 0600 and 0700 below can
    // come only from the saves setting the modes themselves.
    const mode_t umaskBefore = ::umask(022);
    const QByteArray secret = "s3cret-pw";
    addConsoleModule(show, QString::fromLatin1(secret));
    writeAll(home.path("mine.tesmir"), "old");
    // A file already there and readable by everyone: saving over it must not carry the old mode
    // along.
    ASSERT_TRUE(QFile::setPermissions(home.path("mine.tesmir"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(station.saveShowAs(home.path("mine.tesmir")));
    ASSERT_TRUE(station.saveInternalShow(QStringLiteral("internal")));
    ASSERT_TRUE(station.saveBackup());
    station.setEditsUnsaved(false);
    ASSERT_TRUE(station.saveShowToCache());
    station.saveSettings();
    ::umask(umaskBefore);

    const QString data = home.dataFolder();
    for (const QString& folder : {data, data + QStringLiteral("/shows"), data + QStringLiteral("/backup"),
             data + QStringLiteral("/.show")})
        EXPECT_EQ(modeOf(folder), mode_t(0700)) << folder.toStdString();
    const QStringList files = filesUnderHome();
    const QStringList shows = files.filter(QStringLiteral(".tesmir"));
    // The four are the file saved by path, the internal show, the backup and the cache.
    EXPECT_EQ(shows.size(), 4) << files.join(' ').toStdString();
    for (const QString& file : shows) {
        EXPECT_EQ(modeOf(file), mode_t(0600)) << file.toStdString();
        EXPECT_FALSE(readAll(file).contains(secret)) << file.toStdString();
        // The plain parameter proves that the module was written, so the missing secret is not
        // simply due to a missing module.
        EXPECT_TRUE(readAll(file).contains("guest")) << file.toStdString();
    }
    EXPECT_EQ(modeOf(home.settingsFile()), mode_t(0600));
    EXPECT_TRUE(readAll(home.settingsFile()).contains(secret));

    // The first pass opens the file with the secret in the settings, the second after it was
    // removed. The order matters because the removal is permanent.
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept);
        if (!kept)
            QSettings().remove(show.showUuidString() + QStringLiteral("/secrets"));
        Show opened;
        Station reader;
        reader.setShow(&opened);
        ASSERT_TRUE(reader.openShowFromFile(home.path("mine.tesmir")));
        const Module* module = opened.moduleList()->item(3);
        ASSERT_NE(module, nullptr);
        const ActionParam* password = findParam(*module->properties(), QStringLiteral("userPassword"));
        ASSERT_NE(password, nullptr);
        // The secret mark travels in the show file and stays when the value is gone; the value
        // then reads as empty.
        EXPECT_TRUE(password->secret());
        EXPECT_EQ(password->value().toString(), kept ? QString::fromLatin1(secret) : QString());
        EXPECT_EQ(findParam(*module->properties(), QStringLiteral("userName"))->value().toString(), "guest");
        reader.setShow(nullptr);
    }
}

// What a killed save leaves lies beside the file it writes: a link's target, under its name
// whatever its suffix. The start clears it there, for the show of the last run and the one named
// now, and only this user's regular files named as a save's temporary file of that file.
TEST_F(StationFiles, TheStartClearsWhatKilledSavesLeftBesideTheFileTheyWrite)
{
    // `show` is the path the station knows, `linkTo` the file a save really writes, and `left` the
    // temporary file that must go. `lastRun` selects whether the path comes from the settings or
    // from the call's argument.
    struct Case {
        const char* label;
        // Below the case's folder: the path of the show, the file it leads to ("" itself).
        QString show;
        QString linkTo;
        bool lastRun;
        QString left;
    };
    const std::vector<Case> cases = {
        {"a link into another folder, named now", "links/Gala.tesmir", "elsewhere/Gala.tesmir", false,
            "elsewhere/Gala.tesmir.Ab12Cd"},
        {"a link into another folder, the last run's", "links/Gala.tesmir", "elsewhere/Gala.tesmir", true,
            "elsewhere/Gala.tesmir.Ab12Cd"},
        {"another suffix, named now", "elsewhere/Gala.old", "", false, "elsewhere/Gala.old.Xy9876"},
        {"another suffix, the last run's", "elsewhere/Gala.old", "", true, "elsewhere/Gala.old.Xy9876"},
        {"a link to another suffix", "links/Gala.old", "elsewhere/Gala.old", false, "elsewhere/Gala.old.Xy9876"},
        {"no suffix: the one a save adds", "elsewhere/Gala", "", true, "elsewhere/Gala.tesmir.q1W2e3"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        const QDir folder(home.path(QString::number(i)));
        // The file that really gets written: the link's target where there is one, otherwise the
        // show's own path.
        const QString written = folder.filePath(c.linkTo.isEmpty() ? c.show : c.linkTo);
        const QString stem = written + QLatin1Char('.');
        ASSERT_TRUE(folder.mkpath(QStringLiteral("links")));
        ASSERT_TRUE(folder.mkpath(QStringLiteral("elsewhere")));
        writeAll(written, "show");
        if (!c.linkTo.isEmpty()) {
            ASSERT_TRUE(QFile::link(written, folder.filePath(c.show)));
        }
        writeAll(folder.filePath(c.left), "left by a killed save");
        // Named otherwise, or no regular file of this user's.
        QStringList kept;
        // Near misses of the six letters or digits a temporary name ends with: three characters,
        // seven, one with a hyphen, and one with a further part before the ending.
        for (const char* name : {"abc", "abcdefg", "ab-cde", "notes.Xy9876"}) {
            kept << stem + QString::fromLatin1(name);
            writeAll(kept.back(), "x");
        }
        // Has a fitting ending but belongs to a different file, so clearing up for this show must
        // pass it by.
        kept << QFileInfo(written).path() + QStringLiteral("/Other.old.Xy9876");
        writeAll(kept.back(), "x");
        // A folder and then a link, both with six fitting characters: the name alone must not be
        // enough for removal.
        kept << stem + QStringLiteral("Fold3r");
        ASSERT_TRUE(QDir().mkpath(kept.back()));
        kept << stem + QStringLiteral("Link12");
        ASSERT_TRUE(QFile::link(written, kept.back()));
        // Giving a file to another user takes root, so this entry is added only then.
        if (::getuid() == 0) {
            kept << stem + QStringLiteral("Other1");
            writeAll(kept.back(), "x");
            ASSERT_EQ(::chown(QFile::encodeName(kept.back()).constData(), 65534, 65534), 0);
        }
        // Each case supplies the path in one way alone, through the settings or the argument, so
        // neither can cover for the other.
        QSettings().setValue(Station::SHOW_PATH_KEY, c.lastRun ? folder.filePath(c.show) : QString());
        const Log log;
        station.removeUnfinishedSaves(c.lastRun ? QString() : folder.filePath(c.show));
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(c.left)));
        // One log line stands for one removal; a second would mean that something else was taken
        // too.
        EXPECT_EQ(log.count("left by a save that did not finish"), 1) << log.text();
        EXPECT_EQ(readAll(written), "show");
        // A symbolic link counts as present by itself, since exists() follows it to its target.
        for (const QString& path : kept)
            EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << path.toStdString();
    }
}

TEST_F(StationFiles, AScanKeepsTheRowsOfFilesThatStay)
{
    station.makeInternalShowsLocation();
    for (const char* name : {"B", "C"})
        writeAll(Station::getInternalShowPath(QString::fromLatin1(name)), "x");
    station.fetchInternalShowsBlocking();
    ShowFileInfoList& list = *station.showFileInfoList();
    ASSERT_EQ(list.count(), 2);
    // The order of the first scan is not assumed, so the row of B is picked by name.
    ShowFileInfo* b = list.get(0)->name() == QStringLiteral("B") ? list.get(0) : list.get(1);

    // Between the scans C disappears, A appears and B grows from one byte to two. The folder with
    // a show's suffix must not become a row.
    QFile::remove(Station::getInternalShowPath(QStringLiteral("C")));
    writeAll(Station::getInternalShowPath(QStringLiteral("A")), "longer");
    writeAll(Station::getInternalShowPath(QStringLiteral("B")), "bb");
    QDir().mkpath(Station::internalShowsLocation() + QStringLiteral("/folder.tesmir"));
    const Log log;
    station.fetchInternalShows();
    // Called while the first scan may still be running; the single log line below shows that the
    // two requests result in one scan.
    station.fetchInternalShows();
    ASSERT_TRUE(waitFor([&] { return !station.fetchingShows(); }));
    EXPECT_EQ(log.count("Scan for show file took"), 1);
    ASSERT_EQ(list.count(), 2);
    // The same pointer means that the row was updated in place, so a view holding on to it keeps a
    // valid object.
    EXPECT_EQ(list.get(0), b);
    EXPECT_EQ(b->size(), 2);
    EXPECT_EQ(list.get(1)->name(), QStringLiteral("A"));
    EXPECT_EQ(list.get(1)->path(), Station::getInternalShowPath(QStringLiteral("A")));
    EXPECT_TRUE(station.isInternalShowPresent(QStringLiteral("A")));
    EXPECT_FALSE(station.isInternalShowPresent(QStringLiteral("a")));
}

TEST_F(StationFiles, CalibrationFilesNeedACameraDevice)
{
    const QString file = home.path("calibration.json");
    // The show has no camera device "1", so both directions are refused, and the export must do so
    // before creating a file.
    EXPECT_FALSE(station.exportDeviceCalibrationToJson(QStringLiteral("1"), file));
    EXPECT_FALSE(station.importDeviceCalibrationFromJson(QStringLiteral("1"), file));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".json")));

    // Without a suffix the export adds ".json", which is why the import names "plain.json".
    ASSERT_TRUE(station.exportJsonFile(home.path("plain"), QJsonObject{{QStringLiteral("a"), 1}}));
    EXPECT_EQ(station.importJsonFile(home.path("plain.json")), (QJsonObject{{QStringLiteral("a"), 1}}));
    // A missing file comes back as an empty object, so callers test for emptiness and not for an
    // error.
    EXPECT_TRUE(station.importJsonFile(home.path("none.json")).isEmpty());

    QFile repeated(home.path("repeated.json"));
    ASSERT_TRUE(repeated.open(QIODevice::WriteOnly));
    repeated.write(R"({"a": 1, "a": 2})");
    repeated.close();
    // A repeated key refuses the whole file; neither the first value nor the second is taken.
    EXPECT_TRUE(station.importJsonFile(repeated.fileName()).isEmpty()) << "Qt's reader leaks on a repeated key";
}

} // namespace
} // namespace tesmir
