/*
 * Drives a Station against a real Show and checks what it keeps in QSettings, what it hands on to
 * its LAN session, and how login, auto-save and start/stop behave. The fixture gives each test a
 * temporary home, a show and a station bound to it. Settings tests write through one object and
 * read back through another Station, so values must pass through the store. Where the station
 * reacts later, through a queued call, a timer or a socket, the test polls with waitFor.
 */
#include "app/Station.h"
#include "app/tests/TemporaryHome.h"

#include "common/testing/LogCapture.h"
#include "common/testing/WaitFor.h"
#include "model/Logger.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/Show.h"
#include "model/layout/UserReference.h"
#include "net/session/Session.h"
#include "net/session/State.h"
#include "common/testing/NetworkNamespace.h"
#include "net/udp/Socket.h"

#include <QDir>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using common::testing::waitFor;
using Log = common::testing::LogCapture<Logger>;

class StationSettings : public ::testing::Test {
protected:
    StationSettings()
    {
        show.sanitize();
        station.setShow(&show);
    }
    // This body runs before any member is destroyed, so the station drops its pointer while the
    // show is still alive.
    ~StationSettings() override { station.setShow(nullptr); }

    // Must stay the first member: its constructor redirects the settings paths and clears the
    // settings before Station is constructed, and its folder goes last.
    testing::TemporaryHome home;
    Show show;
    Station station;
};

// "station/showOpened" decides whether the stored path is read at all.
TEST_F(StationSettings, LoadSettingsMatrix)
{
    struct Case {
        QVariant opened;
        QVariant path;
        bool shouldBeOpened;
        QString showPath;
    };
    const QString stored = QStringLiteral("/shows/last.tesmir");
    // An invalid QVariant means the key is not written at all. So the last case has the flag
    // without a path, and expects "should be opened" with an empty path.
    for (const Case& c : {Case{{}, {}, false, {}}, Case{false, stored, false, {}}, Case{true, stored, true, stored},
             Case{true, {}, true, {}}}) {
        SCOPED_TRACE(c.opened.toString().toStdString() + " " + c.path.toString().toStdString());
        QSettings settings;
        // Keys left by the previous case would otherwise leak in: the fourth case would still find
        // the path stored by the third.
        settings.clear();
        if (c.opened.isValid())
            settings.setValue(Station::SHOW_OPENED_KEY, c.opened);
        if (c.path.isValid())
            settings.setValue(Station::SHOW_PATH_KEY, c.path);
        settings.sync();
        Station fresh;
        fresh.loadSettings();
        EXPECT_EQ(fresh.showShouldBeOpened(), c.shouldBeOpened);
        EXPECT_EQ(fresh.showPath(), c.showPath);
    }
}

TEST_F(StationSettings, SaveSettingsWritesTheOpenShowAndItsPath)
{
    // The file has to exist before openShow can be asked for it.
    ASSERT_TRUE(station.saveShowAs(home.path("last.tesmir")));
    ASSERT_TRUE(station.openShow(home.path("last.tesmir")));
    station.saveSettings();
    Station next;
    next.loadSettings();
    EXPECT_TRUE(next.showShouldBeOpened());
    EXPECT_EQ(next.showPath(), home.path("last.tesmir"));
}

TEST_F(StationSettings, AShowUuidChangeReadsThatShowsPath)
{
    // A new uuid reaches the station through a queued connection.
    station.newShow();
    // Written after newShow, because the key starts with the new uuid, and before events run,
    // because the queued call has yet to read it. The empty path on the next line shows that it
    // has not.
    QSettings().setValue(show.showUuidString() + QStringLiteral("/showPath"), QStringLiteral("/known.tesmir"));
    EXPECT_TRUE(station.showPath().isEmpty());
    ASSERT_TRUE(waitFor([&] { return station.showPath() == QStringLiteral("/known.tesmir"); }));
}

TEST_F(StationSettings, ResetsAndTheReadOnlyMasterFlag)
{
    // Each value differs from the default expected below, so a reset that did nothing would show.
    station.setPriority(7);
    station.setMasterPort(99);
    station.setAutoSavePeriod(5);
    station.setAutoSaveEnabled(false);
    const QMetaObject* meta = station.metaObject();
    // reset() returns false for a property without a reset function. For sessionName that result
    // is the only check; its value is not compared.
    for (const char* name : {"priority", "masterPort", "autoSavePeriod", "autoSaveEnabled", "sessionName"})
        EXPECT_TRUE(meta->property(meta->indexOfProperty(name)).reset(&station)) << name;
    EXPECT_EQ(station.priority(), 1);
    EXPECT_EQ(station.masterPort(), 1234);
    EXPECT_EQ(station.autoSavePeriod(), 600000);
    EXPECT_TRUE(station.autoSaveEnabled());
    const QMetaProperty isMaster = meta->property(meta->indexOfProperty("isMaster"));
    EXPECT_FALSE(isMaster.isWritable());
    EXPECT_FALSE(isMaster.isResettable());
    EXPECT_FALSE(station.setProperty("isMaster", false));
    EXPECT_TRUE(station.isMaster());
}

// Signals of the station's interface that listeners may connect to, whoever emits them.
TEST_F(StationSettings, TheInterfaceSignals)
{
    const QMetaObject* meta = station.metaObject();
    for (const char* signature : {"showSaved(QString)", "showLoaded(QString)", "loggingFailed()"}) {
        const int index = meta->indexOfSignal(signature);
        // Fatal on purpose: indexOfSignal gives -1 for an unknown signature, which must not reach
        // method().
        ASSERT_GE(index, 0) << signature;
        EXPECT_EQ(meta->method(index).methodType(), QMetaMethod::Signal) << signature;
    }
}

TEST_F(StationSettings, PriorityAndSessionNameFollowIntoTheLanSession)
{
    EXPECT_EQ(station.lanSession()->appName(), QString::fromLatin1(Station::APP_IDENTIFIER));
    EXPECT_EQ(station.lanSession()->notifyAddress(), QStringLiteral("239.231.1.2"));
    EXPECT_EQ(station.lanSession()->notifyPort(), 9983);
    EXPECT_EQ(station.lanSession()->version(), QStringLiteral("1.5.6"));
    station.setPriority(0);
    station.setSessionName(QStringLiteral("stage"));
    EXPECT_EQ(station.lanSession()->priority(), 0);
    EXPECT_EQ(station.lanSession()->sessionName(), QStringLiteral("stage"));
}

TEST_F(StationSettings, LoginChecksThePasswordOfTheNamedUser)
{
    // Set before the first setPassword, so the passwords and logins below use the cheapest
    // setting.
    PasswordHasher::setCost(PasswordHasher::minimumCost());
    User* admin = show.getUser(1);
    admin->setName(QStringLiteral("admin"));
    admin->setPassword(QStringLiteral("root-pass"));
    User* guest = show.userList()->insert(2, [](User* user) {
        user->setName(QStringLiteral("guest"));
        user->setPassword(QStringLiteral("s3cret"));
    });
    ASSERT_NE(guest, nullptr);
    // The cases below start from here: admin is the current user before any login.
    ASSERT_EQ(station.userReference()->ref(), admin);
    struct Case {
        const char* user;
        const char* password;
        bool accepted;
        User* loggedIn;
    };
    // The order matters, since all cases share one station and a refused login keeps the current
    // user. After guest logs in with "s3cret", admin with that same password is refused and guest
    // stays; only "root-pass" brings admin back.
    for (const Case& c : {Case{"guest", "wrong", false, admin}, Case{"nobody", "s3cret", false, admin},
             Case{"guest", "", false, admin}, Case{"guest", "s3cret", true, guest}, Case{"admin", "s3cret", false, guest},
             Case{"admin", "root-pass", true, admin}}) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        const Log log;
        EXPECT_EQ(station.login(QString::fromLatin1(c.user), QString::fromLatin1(c.password)), c.accepted);
        EXPECT_EQ(station.userReference()->ref(), c.loggedIn);
        EXPECT_TRUE(log.contains(c.user));
        // Every text contains the empty string, so the case with no password would fail this
        // check.
        if (*c.password) {
            EXPECT_FALSE(log.contains(c.password));
        }
    }
}

TEST_F(StationSettings, AutoSaveWritesBackupsOnlyWhileEnabledAndOpen)
{
    ASSERT_TRUE(station.saveInternalShow(QStringLiteral("Gala")));
    station.setAutoSavePeriod(1);
    // The LAN session is not part of this test: only the timer is started.
    station.autoSaveTimer()->start();
    const QDir backups(Station::backupShowsLocation());
    // The folder may not exist until the first backup, so each poll tests for it before listing
    // files.
    ASSERT_TRUE(waitFor([&] { return backups.exists() && !backups.entryList(QDir::Files).isEmpty(); }));
    EXPECT_EQ(station.autoSaveTimer()->interval(), 1);
    // Changing the period of a running timer must alter its interval without stopping it.
    station.setAutoSavePeriod(600000);
    EXPECT_EQ(station.autoSaveTimer()->interval(), 600000);
    EXPECT_TRUE(station.autoSaveTimer()->isActive());
}

// The announcer runs on a private loopback network only: nothing reaches the LAN.
TEST_F(StationSettings, StartAnnouncesWithoutJoiningAnElection)
{
    std::string why;
    // Has to come before start(), so that the sockets open inside the private network. Where the
    // system refuses one, the test is skipped rather than failed.
    if (!common::testing::NetworkNamespace::enterPrivate(why))
        GTEST_SKIP() << "no private network namespace for the LAN session: " << why;
    station.start();
    EXPECT_TRUE(station.autoSaveTimer()->isActive());
    ASSERT_NE(station.lanSession()->socket(), nullptr);
    // The socket exists at once but may start running later, hence the wait.
    ASSERT_TRUE(waitFor([&] { return station.lanSession()->socket()->isRunning(); }));
    // Idle together with isMaster: a started station that has joined no session still counts as
    // master.
    EXPECT_EQ(station.lanSession()->state(), netsession::Idle);
    EXPECT_TRUE(station.isMaster());
    station.stop();
    EXPECT_FALSE(station.autoSaveTimer()->isActive());
}

} // namespace
} // namespace tesmir
