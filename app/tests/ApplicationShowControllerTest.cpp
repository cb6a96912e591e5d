#include "app/Application.h"
#include "app/StartUp.h"
#include "app/Station.h"
#include "app/tests/ShowFileWriter.h"
#include "app/tests/TemporaryHome.h"

#include "common/testing/WaitFor.h"

#include "commands/ShowCommandStack.h"
#include "commands/generated/ShowCommands.h"
#include "commands/generated/TargetCommands.h"
#include "controllers/ShowController.h"
#include "model/show/Show.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"
#include "model/layout/User.h"
#include "model/layout/UserList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace tesmir {
namespace {

// The uids of the users that have a stack, in the controller's order.
std::vector<std::uint32_t> stackUsers(const ShowController& controller)
{
    std::vector<std::uint32_t> users;
    controller.doForeach([&](ShowCommandStack& stack) { users.push_back(stack.userUid()); });
    return users;
}

// An edit of the target's name, as a user's stack takes it.
netrep::command::Command* rename(const Show& show, const Target& target, const char* name)
{
    return new command::SetTargetName(*netrep::obj::Path::pathBetweenObjects(&show, &target), QString::fromLatin1(name));
}

class ApplicationShowController : public ::testing::Test {
protected:
    ApplicationShowController() { StartUp::initialize(); }

    ShowController& controller() const { return *app->showControllerObject(); }
    Show& show() const { return *app->showObject(); }
    Station& station() const { return *app->stationObject(); }

    // A show file whose users are `uids`, each named "user<uid>" with the password "pw".
    QString showFile(const char* file, std::initializer_list<std::uint32_t> uids)
    {
        Show written;
        for (const std::uint32_t uid : uids) {
            written.userList()->insert(uid, [uid](User* u) {
                u->setName(QStringLiteral("user%1").arg(uid));
                u->setPassword(QStringLiteral("pw"));
            });
        }
        written.targetList()->insert(3, [](Target* t) { t->setName(QStringLiteral("Ana")); });
        return testing::writeShowFile(written, home.path(file));
    }

    QString yamlFile(const QByteArray& text)
    {
        const QString path = home.path(QStringLiteral("tags.yaml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }

    testing::TemporaryHome home;
    std::unique_ptr<Application> app = std::make_unique<Application>(EngineSlots{});
};

TEST_F(ApplicationShowController, TheApplicationOwnsOneControllerOverItsShowAndStation)
{
    ShowController* made = app->showControllerObject();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), app.get());
    EXPECT_EQ(made->objectName(), QStringLiteral("showController"));
    EXPECT_EQ(app->property("showController").value<QObject*>(), made);
    EXPECT_EQ(made->show(), &show());
    EXPECT_EQ(made->station(), app->stationObject());
    EXPECT_EQ(stackUsers(*made), std::vector<std::uint32_t>{1});

    // The station's master flag is the stacks' authority.
    ShowCommandStack& stack = *made->getUserStack(1);
    EXPECT_TRUE(stack.hasAuthority());
    station().setIsMaster(false);
    EXPECT_FALSE(stack.hasAuthority());

    QSignalSpy changed(app.get(), &Application::showControllerChanged);
    EXPECT_FALSE(app->setShowController(made));
    EXPECT_EQ(changed.count(), 0);
}

// Every user of whatever show is open has a stack; a show opened through the station replaces
// them with the new show's users.
TEST_F(ApplicationShowController, UsersStacksFollowTheShow)
{
    show().userList()->insert(2);
    EXPECT_EQ(stackUsers(controller()), (std::vector<std::uint32_t>{1, 2}));
    show().userList()->eraseImpl(1);
    EXPECT_EQ(stackUsers(controller()), std::vector<std::uint32_t>{2});

    ASSERT_TRUE(station().openShow(showFile("users.tesmir", {4, 7})));
    std::vector<std::uint32_t> opened = stackUsers(controller());
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (std::vector<std::uint32_t>{1, 4, 7})) << "user 1 comes from sanitising the opened show";
    EXPECT_EQ(controller().getUserStack(2), nullptr);
    for (const std::uint32_t uid : opened)
        EXPECT_EQ(controller().getUserStack(uid)->root(), &show());

    station().newShow();
    EXPECT_EQ(stackUsers(controller()), std::vector<std::uint32_t>{1});
}

// The bounds of every user's history are settings of this machine; a value that is no positive
// whole number leaves the default, said in the log.
TEST_F(ApplicationShowController, UndoBoundsComeFromTheSettings)
{
    struct Case {
        QVariant steps;
        QVariant megabytes;
        int expectedSteps;
        std::size_t expectedBytes;
    };
    const Case cases[] = {
        {{}, {}, netrep::command::Stack::DEFAULT_STEP_LIMIT, netrep::command::Stack::DEFAULT_MEMORY_LIMIT},
        {50, 8, 50, std::size_t(8) << 20},
        {0, QStringLiteral("lots"), netrep::command::Stack::DEFAULT_STEP_LIMIT, netrep::command::Stack::DEFAULT_MEMORY_LIMIT},
        {-3, 1, netrep::command::Stack::DEFAULT_STEP_LIMIT, std::size_t(1) << 20},
    };
    for (const Case& c : cases) {
        QSettings settings;
        settings.setValue(Application::UNDO_STEPS_KEY, c.steps);
        settings.setValue(Application::UNDO_MEGABYTES_KEY, c.megabytes);
        if (!c.steps.isValid())
            settings.remove(Application::UNDO_STEPS_KEY);
        if (!c.megabytes.isValid())
            settings.remove(Application::UNDO_MEGABYTES_KEY);
        app->loadSettings();
        ShowCommandStack& stack = *controller().getUserStack(1);
        EXPECT_EQ(stack.stepLimit(), c.expectedSteps) << c.steps.toString().toStdString();
        EXPECT_EQ(stack.memoryLimit(), c.expectedBytes) << c.megabytes.toString().toStdString();
    }
}

// The import goes onto the stack of the user the station is logged in as at that moment, as one
// undo step; without such a user or without authority the show stays as it was.
TEST_F(ApplicationShowController, UwbTagsAreImportedOnTheLoggedInUsersStack)
{
    struct Case {
        const char* label;
        std::function<void(Application&)> before;
        std::uint32_t stackUser; // 0: refused
    };
    const std::vector<Case> cases = {
        {"designated user", [](Application&) {}, 1},
        {"after a login", [](Application& a) { ASSERT_TRUE(a.stationObject()->login(QStringLiteral("user2"), QStringLiteral("pw"))); }, 2},
        {"not the master", [](Application& a) { a.stationObject()->setIsMaster(false); }, 0},
    };
    const QString path = yamlFile("targets: [{name: Ana, tags: [T1]}]");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        app = std::make_unique<Application>(EngineSlots{});
        ASSERT_TRUE(station().openShow(showFile("import.tesmir", {1, 2})));
        c.before(*app);
        Target& ana = *show().targetList()->item(3);
        QSignalSpy feedback(app.get(), &Application::snackBarFeedback);

        app->importElikoConfig(path);
        ASSERT_FALSE(feedback.isEmpty());
        for (const std::uint32_t uid : {1u, 2u}) {
            EXPECT_EQ(controller().getUserStack(uid)->count(), uid == c.stackUser ? 1 : 0) << "user " << uid;
        }
        if (!c.stackUser) {
            EXPECT_TRUE(ana.uwbTagSerials().isEmpty());
            EXPECT_EQ(feedback.last().at(0).toInt(), 3);
            continue;
        }
        EXPECT_EQ(feedback.last().at(1).toString(), QStringLiteral("Success load ") + path);
        EXPECT_EQ(ana.uwbTagSerials(), QStringList{QStringLiteral("T1")});
        controller().undo(int(c.stackUser));
        EXPECT_TRUE(ana.uwbTagSerials().isEmpty());
    }
}

// What a run of the program does between its start and its quit.
using During = std::function<void(Application&)>;

// A run as the program makes it: started with `named` as its show, `during` done, then quit.
void runOnce(const QString& named, const During& during)
{
    Application app(EngineSlots{});
    app.start(QCoreApplication::instance(), named);
    if (during)
        during(app);
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
}

QStringList backups()
{
    return QDir(Station::backupShowsLocation()).entryList(QDir::Files);
}

// The show file gala.tesmir of `home`, which the last run ended with open: its path.
QString galaOpenAtTheLastEnd(const testing::TemporaryHome& home)
{
    StartUp::initialize();
    Show written;
    written.sanitize();
    written.setName(QStringLiteral("gala"));
    const QString path = testing::writeShowFile(written, home.path("gala.tesmir"));
    QSettings().setValue(Station::SHOW_OPENED_KEY, true);
    return path;
}

// An edit of the show's name, on user 1's stack.
void editShowName(Application& app)
{
    app.showControllerObject()->push(1, new command::SetShowName(netrep::obj::Path{}, QStringLiteral("edited")));
}

// The edits a run quits with are in its cache and in no file. A start from the cache counts them
// unsaved, so that opening or making another show asks first, until they are saved; a start
// that opens a file instead keeps them in the backups before the cache is written over, and
// says where.
TEST(ApplicationLastRun, TheLastRunsUnsavedEditsAreNeitherTakenForSavedNorLost)
{
    const During edit = editShowName;
    const During save = [](Application& a) { a.showControllerObject()->saveShow(); };
    struct Case {
        const char* label;
        During lastRun;
        std::vector<During> runsBetween; // each a start from the cache
        bool named;                      // this start names the show's file
        bool unsaved;
        const char* opened;
        bool kept; // a backup holds the edits
    };
    const std::vector<Case> cases = {
        {"edits, then a start from the cache", edit, {}, false, true, "edited", false},
        {"no edit", {}, {}, false, false, "gala", false},
        {"edits saved", [&](Application& a) { edit(a); save(a); }, {}, false, false, "edited", false},
        {"edits, two starts from the cache", edit, {During{}}, false, true, "edited", false},
        {"edits taken over, then saved", edit, {save}, false, false, "edited", false},
        {"edits, then a start naming the file", edit, {}, true, false, "gala", true},
        {"no edit, then a start naming the file", {}, {}, true, false, "gala", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing::TemporaryHome home;
        const QString path = galaOpenAtTheLastEnd(home);
        runOnce(path, c.lastRun);
        for (const During& between : c.runsBetween)
            runOnce({}, between);

        Application app(EngineSlots{});
        app.start(QCoreApplication::instance(), c.named ? path : QString());
        EXPECT_EQ(app.showObject()->name(), QString::fromLatin1(c.opened));
        EXPECT_EQ(app.showControllerObject()->unsavedChanged(), c.unsaved);
        QSignalSpy told(&app, &Application::snackBarFeedback);
        common::testing::runQueued();
        ASSERT_EQ(backups().size(), c.kept ? 1 : 0);
        if (c.kept) {
            const QString backup = Station::backupShowsLocation() + QLatin1Char('/') + backups().front();
            EXPECT_EQ(testing::showNameIn(backup), QStringLiteral("edited"));
            ASSERT_EQ(told.count(), 1);
            EXPECT_EQ(told.at(0).at(0).toInt(), 2);
            EXPECT_EQ(told.at(0).at(1).toString(), QStringLiteral("The unsaved edits of the last run are kept in ") + backup);
        } else {
            EXPECT_TRUE(told.isEmpty());
        }
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
        runOnce({}, [&](Application& a) { EXPECT_EQ(a.showControllerObject()->unsavedChanged(), c.unsaved); });
        EXPECT_EQ(backups().size(), c.kept ? 1 : 0) << "kept once";
    }
}

// Where a start that opens a file cannot keep the last run's unsaved edits in the backups, the
// window says so and why, as the log does.
TEST(ApplicationLastRun, TheWindowSaysWhenTheLastRunsEditsAreNotKept)
{
    struct Case {
        const char* label;
        std::function<void(const testing::TemporaryHome&)> damage;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"no backup can be made",
            [](const testing::TemporaryHome&) {
                testing::writeAll(Station::backupShowsLocation(), "a file where the folder goes");
            },
            "; they stay in the cache"},
        {"unreadable cache",
            [](const testing::TemporaryHome& home) {
                testing::writeAll(home.dataFolder() + QStringLiteral("/.show/cache.tesmir"), "not a show");
            },
            "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing::TemporaryHome home;
        const QString path = galaOpenAtTheLastEnd(home);
        runOnce(path, editShowName);
        c.damage(home);

        Application app(EngineSlots{});
        app.start(QCoreApplication::instance(), path);
        QSignalSpy told(&app, &Application::snackBarFeedback);
        common::testing::runQueued();
        ASSERT_EQ(told.count(), 1);
        EXPECT_EQ(told.at(0).at(0).toInt(), 3);
        const QString text = told.at(0).at(1).toString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("The unsaved edits of the last run are not kept in ")
                        + Station::backupShowsLocation() + QStringLiteral(": ")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.reason))) << text.toStdString();
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
    }
}

// After quit nothing reaches a stack: the controller lets go of the show and the station.
TEST_F(ApplicationShowController, QuitDetachesTheController)
{
    app->start(QCoreApplication::instance(), QString());
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_EQ(controller().show(), nullptr);
    EXPECT_EQ(controller().station(), nullptr);
    EXPECT_EQ(controller().stackList()->count(), 0);
    EXPECT_EQ(app->loggedInUserStack(), nullptr);

    QSignalSpy feedback(app.get(), &Application::snackBarFeedback);
    app->importElikoConfig(yamlFile("targets: []"));
    ASSERT_EQ(feedback.count(), 1);
    EXPECT_EQ(feedback.at(0).at(0).toInt(), 3);
}

// The stacks, and the edits they hold, are gone before the show they point into.
TEST_F(ApplicationShowController, TheStacksGoBeforeTheShow)
{
    Target& target = *show().targetList()->append();
    controller().push(1, rename(show(), target, "before"));
    ASSERT_EQ(target.name(), QStringLiteral("before"));
    // The controller is the younger child: it is still there when the show goes.
    const ShowController* made = app->showControllerObject();
    int stacksLeft = -1;
    QObject::connect(&show(), &QObject::destroyed, [made, &stacksLeft] { stacksLeft = made->stackList()->count(); });
    app.reset();
    EXPECT_EQ(stacksLeft, 0);
}

} // namespace
} // namespace tesmir
