// The settings file beside the show files on one disk that fills up, as on a machine: a save or
// a quit that cannot write the settings whole leaves them as they were and says why.
#include "app/Application.h"
#include "app/StartUp.h"
#include "app/Station.h"
#include "app/tests/ShowFileWriter.h"
#include "app/tests/TemporaryHome.h"

#include "common/qt/IniText.h"
#include "common/testing/LogCapture.h"
#include "common/testing/PrivateTmpfs.h"
#include "engines/EngineSlots.h"
#include "model/Logger.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tesmir {
namespace {

using Log = common::testing::LogCapture<Logger>;
using testing::filesIn;
using testing::readAll;

// Runs a save and a quit on a disk of 512 KiB filled until a chosen number of bytes is left, then
// compares every file of the home with its state just before. forEachRow() gives each combination
// of room and secret length a new home and disk. Each test first stores a password of the letter
// a, changes it to b, fills the disk, takes a snapshot with filesOf() and acts;
// expectWholeOrAsBefore() judges the result. The system's text for a full disk, kept here, is the
// reason the program has to give.
const std::string NO_ROOM = std::strerror(ENOSPC);

// The old and new passwords have the same length and differ in their letter, so a mix or a cut of
// either equals neither.
QString secret(int length, char letter) { return QString(length, QLatin1Char(letter)); }

// The module's password as the next run reads it from the settings file.
QString passwordIn(const QByteArray& settings, const Show& show)
{
    // Takes the file's bytes and not its path, so it can read a snapshot as well as the current
    // file. A missing key gives an empty string, which matches no password used here.
    return common::qt::readIniText(settings).value(show.showUuidString() + QStringLiteral("/secrets/3/userPassword")).toString();
}

class NarrowSettings : public ::testing::Test {
protected:
    struct Row {
        qint64 room;
        int secretLength;
    };
    // The files of one home, taken before a write and after it.
    struct Files {
        // Maps each path to its contents; the settings are also held apart, as they are parsed as
        // well as compared.
        QMap<QString, QByteArray> all;
        QByteArray settings;
    };

    NarrowSettings() { StartUp::initialize(); }

    // Both secret lengths at each room; where the settings cannot take a byte more, nothing may
    // pass for written.
    template <class Run>
    void forEachRow(Run&& run)
    {
        // tmpfs hands out whole pages, commonly of 4096 bytes, so the rooms are none, one and two
        // of them. A secret of 5000 characters cannot fit in one page, while one of 40 can.
        for (const qint64 room : {0, 4096, 8192}) {
            for (const int length : {40, 5000}) {
                SCOPED_TRACE(std::to_string(room) + " bytes free, a secret of " + std::to_string(length));
                testing::TemporaryHome home;
                common::testing::PrivateTmpfs disk(home.root(), 512 << 10);
                // The skip returns from this helper, not from the test body; the test still ends,
                // because nothing follows its call of forEachRow().
                if (!disk.isValid())
                    GTEST_SKIP() << "no tmpfs of the test's own: " << disk.why();
                run(home, disk, Row{room, length});
                // A failed ASSERT inside `run` leaves just that lambda, so the remaining rows have
                // to be stopped here.
                if (HasFatalFailure())
                    return;
            }
        }
    }

    static Files filesOf(const testing::TemporaryHome& home)
    {
        Files files{filesIn(home.root()), readAll(home.settingsFile())};
        // The filler is ballast on the disk and no file of the program, so it stays out of the
        // comparison.
        files.all.remove(home.root() + QStringLiteral("/filler"));
        return files;
    }

    // Every file as it was but `changed` and the settings, which are as they were or whole: every
    // key kept, the password the old or the new one.
    static void expectWholeOrAsBefore(
        const Files& before, const Files& after, const Show& show, const QStringList& passwords, const QString& changed)
    {
        // QMap keeps its keys sorted, so the lists compare directly. A temporary file left behind
        // by a failed write shows up here, and so does a file that vanished.
        EXPECT_EQ(after.all.keys(), before.all.keys()) << "nothing left beside the files";
        for (auto it = before.all.cbegin(); it != before.all.cend(); ++it) {
            // An empty `changed` equals no path, which leaves the settings as the one file allowed
            // to differ.
            if (it.value() != after.all.value(it.key()) && it.key() != changed) {
                EXPECT_TRUE(it.key().endsWith(QStringLiteral("Tesmir.conf"))) << it.key().toStdString() << " changed";
            }
        }
        if (after.settings == before.settings)
            return;
        // A cut value fails here: 4096 letters left of a secret of 5000 match neither password.
        EXPECT_TRUE(passwords.contains(passwordIn(after.settings, show))) << "a settings file written whole";
        const QSettings::SettingsMap written = common::qt::readIniText(after.settings);
        // Compares keys and not values, and new keys are allowed: a rewrite may update entries but
        // must not drop one.
        for (const QString& key : common::qt::readIniText(before.settings).keys())
            EXPECT_TRUE(written.contains(key)) << key.toStdString() << " lost";
    }
};

TEST_F(NarrowSettings, ASaveThatCannotWriteTheSettingsWholeIsRefusedWithItsReason)
{
    forEachRow([](const testing::TemporaryHome& home, const common::testing::PrivateTmpfs& disk, const Row& row) {
        Show show;
        show.sanitize();
        Station station;
        station.setShow(&show);
        ActionParam* password = testing::addConsoleModule(show, secret(row.secretLength, 'a'));
        // This save has the room it needs and sets the state to fall back on. The check after it
        // matters, since finding the old password later would prove nothing had it never been
        // written.
        ASSERT_TRUE(station.saveInternalShow(QStringLiteral("Gala")));
        ASSERT_EQ(passwordIn(readAll(home.settingsFile()), show).toStdString(), password->value().toString().toStdString());
        password->setValue(secret(row.secretLength, 'b'));
        // The new name marks the show's file: reading "edited" from it later proves that the file
        // itself was rewritten.
        show.setName(QStringLiteral("edited"));
        ASSERT_TRUE(disk.fillLeaving(row.room));
        const Files before = filesOf(home);
        const Log log;
        // Made after the first save, so the spy counts the messages of the save under test alone.
        QSignalSpy told(&station, &Station::snackBarFeedback);

        const bool saved = station.saveShow();

        const Files after = filesOf(home);
        ASSERT_EQ(told.count(), 1);
        const QString text = told.at(0).at(1).toString();
        if (saved) {
            EXPECT_EQ(testing::showNameIn(station.showPath()).toStdString(), "edited");
            EXPECT_EQ(passwordIn(after.settings, show).toStdString(), password->value().toString().toStdString());
            EXPECT_EQ(text.toStdString(), "Successfully saved show");
        } else {
            // Just the start and the end are fixed; the text between them may name what could not
            // be written.
            EXPECT_TRUE(text.startsWith(QStringLiteral("Fail to save show: ")) && text.endsWith(QString::fromStdString(NO_ROOM)))
                << text.toStdString();
            EXPECT_TRUE(log.contains(NO_ROOM)) << log.text();
        }
        // A refused save must not leave a new show file beside old settings, so the file has to
        // match byte for byte.
        EXPECT_TRUE(saved || after.all.value(station.showPath()) == before.all.value(station.showPath())) << "the show's file";
        expectWholeOrAsBefore(before, after, show, {secret(row.secretLength, 'a'), password->value().toString()},
            saved ? station.showPath() : QString());
        // With two pages free either outcome is accepted, as long as the checks above hold for it.
        if (row.room < 8192) {
            EXPECT_FALSE(saved) << "no room for the settings";
        }
    });
}

TEST_F(NarrowSettings, AQuitThatCannotWriteTheSettingsWholeLeavesThemAndSaysWhy)
{
    forEachRow([](const testing::TemporaryHome& home, const common::testing::PrivateTmpfs& disk, const Row& row) {
        Show written;
        written.sanitize();
        written.setName(QStringLiteral("Gala"));
        testing::addConsoleModule(written, secret(row.secretLength, 'a'));
        const QString path = testing::writeShowFile(written, home.path("Gala.tesmir"));
        ASSERT_FALSE(path.isEmpty());
        QSettings().setValue(Station::SHOW_OPENED_KEY, true);
        auto app = std::make_unique<Application>(EngineSlots{});
        app->start(QCoreApplication::instance(), path);
        ASSERT_TRUE(app->stationObject()->showOpened());
        auto* password = app->showObject()->moduleList()->item(3)->getProperty(QStringLiteral("userPassword"));
        ASSERT_EQ(password->value().toString().toStdString(), secret(row.secretLength, 'a').toStdString());
        // The cache a quit writes over.
        ASSERT_TRUE(app->stationObject()->saveShowToCache());
        // The settings and the cache now hold the old password, so the quit has something new to
        // write to both.
        password->setValue(secret(row.secretLength, 'b'));
        ASSERT_TRUE(disk.fillLeaving(row.room));
        const Files before = filesOf(home);
        const Log log;

        // quit() does nothing before the event loop runs, so it is queued and fires as soon as
        // exec() starts.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();

        // The Application is still alive here, so the comparison covers what the quit wrote and
        // nothing from its destructor.
        const Files after = filesOf(home);
        const QString cache = app->stationObject()->cachedShowPath();
        expectWholeOrAsBefore(before, after, written, {secret(row.secretLength, 'a'), secret(row.secretLength, 'b')}, cache);
        // Unchanged settings mean that the new password was not stored, which must be logged with
        // the file's path and the reason.
        if (after.settings == before.settings) {
            EXPECT_TRUE(log.contains("Fail to write the settings file " + home.settingsFile().toStdString() + ": " + NO_ROOM))
                << log.text();
        }
        EXPECT_TRUE(after.all.value(cache) == before.all.value(cache) || testing::showNameIn(cache) == QStringLiteral("Gala"))
            << "the cache as it was or whole";
        // Below two pages the settings must stay identical, so the log line checked above is then
        // required and not just possible.
        if (row.room < 8192) {
            EXPECT_EQ(after.settings, before.settings) << "no room for the settings";
        }
    });
}

} // namespace
} // namespace tesmir
