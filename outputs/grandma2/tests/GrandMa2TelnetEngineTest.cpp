/*
 * Runs the grandMA2 module in a show against a fake console on a local port and checks the bytes
 * on the wire together with the module's state, info, counters and console lines. A rig stores the
 * saved parameters in the module, connects its recorders and then starts the engine; the fake
 * console plays the other end. The client works on a thread of its own, so the tests wait for a
 * state, an info or a count before they check what follows from it. A test that plays a login
 * waits for the client to connect before the console speaks.
 */
#include "outputs/OutputModules.h"
#include "outputs/grandma2/GrandMa2TelnetClient.h"
#include "outputs/grandma2/GrandMa2TelnetController.h"
#include "outputs/grandma2/GrandMa2TelnetEngine.h"

#include "common/testing/FreePort.h"
#include "common/testing/WaitFor.h"
#include "model/show/ActionParam.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "net/telnet/tests/FakeConsole.h"
#include "scripting/BuiltInModuleEngineFactory.h"
#include "scripting/ModuleEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tesmir {
namespace {

using common::testing::runQueued;
using common::testing::waitFor;
using telnet::testing::FakeConsole;

// Outgoing strings are encoded in the local 8-bit encoding: the tests pin it before Qt reads it.
const bool utf8Locale = [] { return ::setenv("LC_ALL", "C.UTF-8", 1) == 0; }();

// The module reports its connection state as a plain int, and these names have to match its
// numbers. PendingConnect covers an open connection without an accepted login, and the state
// returns to it when the console asks for the login again.
enum ConnectionState { Disconnected = 0, ConnectionError = 1, PendingConnect = 2, Connected = 3 };

// A grandMA2 module of a show, run by its module engine and pointed at `port` (0: the default),
// with the saved parameter values given.
struct Ma2Rig {
    // Saved values go in while the module is being inserted and the signals are connected before
    // start, so the engine finds the parameters in place and its first reports are recorded.
    explicit Ma2Rig(quint16 port, const QVariantMap& saved = {}, bool enabled = true)
    {
        // Runs again for each rig in the process, so repeated registration has to be harmless.
        registerOutputModules();
        module = show.moduleList()->insert(1, [&](Module* m) {
            m->setPluginUidBuiltIn(fbs::ModuleBuiltInUid::GrandMa2Telnet);
            m->setEnabled(enabled);
            // With port 0 nothing is saved, and the module has to declare its own default.
            if (port != 0)
                preset(m, "port", int(port));
            // The temporary byte array behind constData lives until the end of the full
            // expression, which covers the call to preset.
            for (auto it = saved.begin(); it != saved.end(); ++it)
                preset(m, it.key().toLatin1().constData(), it.value());
        });
        QObject::connect(module, &Module::connectionStateChanged, [this](int state) { states << state; });
        engine.setInternalLogs(false);
        // Log, warning and error lines share one list, so a search for a leaked text covers all
        // three.
        QObject::connect(&engine, &PluginEngine::consoleLog, [this](const QString& line) { console << line; });
        QObject::connect(&engine, &PluginEngine::consoleWarn, [this](const QString& line) { console << line; });
        QObject::connect(&engine, &PluginEngine::consoleError, [this](const QString& line) { console << line; });
        engine.setShow(&show);
        engine.setModule(module);
        engine.start();
    }

    // The type follows the variant: an int makes an Int parameter, anything else a String. That is
    // why the port is cast to int before it gets here.
    static void preset(Module* m, const char* name, const QVariant& value)
    {
        m->properties()->append([&](ActionParam* p) {
            p->setName(QString::fromLatin1(name));
            p->setType(value.type() == QVariant::Int ? fbs::ActionParamType::Int : fbs::ActionParamType::String);
            p->setValue(value);
        });
    }

    // Null when the module runs with another engine or none, which the first test rules out before
    // it uses the result.
    GrandMa2TelnetEngine* native() const { return qobject_cast<GrandMa2TelnetEngine*>(engine.builtInEngine()); }
    // Takes the arguments as a list, as a call from a script would bring them, including an empty
    // list.
    void send(const QVariantList& args) { engine.dispatchFunctionCall(QStringLiteral("send"), args); }
    // The parameter must already be declared, since the result of getProperty is used directly.
    // Running the queue lets the change reach the engine before the caller checks.
    void set(const char* name, const QVariant& value)
    {
        module->getProperty(QString::fromLatin1(name))->setValue(value);
        runQueued();
    }
    bool waitForInfo(const QString& info)
    {
        return waitFor([&] { return module->infoMessage() == info; });
    }

    // Declared before the engine, which is given pointers to the show and its module, and
    // therefore destroyed after it.
    Show show;
    Module* module = nullptr;
    ModuleEngine engine;
    QList<int> states;
    QStringList console;
};

TEST(GrandMa2Module, RegisteredAndDeclaredWithSafeDefaults)
{
    registerOutputModules();
    EXPECT_TRUE(BuiltInModuleEngineFactory::isAvailable(fbs::ModuleBuiltInUid::GrandMa2Telnet));
    // No saved port and not enabled: the parameters, functions and defaults must be there before
    // the module is ever switched on.
    Ma2Rig rig(0, {}, false);
    ASSERT_NE(rig.native(), nullptr);
    EXPECT_EQ(rig.module->functionNames(), QStringList({"send"}));
    EXPECT_EQ(rig.module->callbackNames(), QStringList());
    EXPECT_TRUE(rig.module->connectionAvailable());
    EXPECT_TRUE(rig.module->rxAvailable());
    EXPECT_TRUE(rig.module->txAvailable());
    struct Expected {
        const char* name;
        fbs::ActionParamType type;
        QVariant value;
        const char* category;
        bool secret; // kept apart from the show's files
    };
    for (const auto& e : {Expected {"ip", fbs::ActionParamType::String, "127.0.0.1", "Network", false},
             Expected {"userName", fbs::ActionParamType::String, "guest", "Show", false},
             Expected {"userPassword", fbs::ActionParamType::String, QString(), "Show", true}}) {
        const ActionParam* p = rig.module->getProperty(QString::fromLatin1(e.name));
        ASSERT_NE(p, nullptr) << e.name;
        EXPECT_EQ(p->type(), int(e.type)) << e.name;
        EXPECT_EQ(p->value().toString(), e.value.toString()) << e.name;
        EXPECT_EQ(p->category(), e.category) << e.name;
        EXPECT_EQ(p->secret(), e.secret) << e.name;
    }
    EXPECT_EQ(rig.module->getProperty("port")->type(), int(fbs::ActionParamType::Int));
    EXPECT_EQ(rig.module->getProperty("port")->value().toInt(), 30000);
    // The default has to reach the client too, not just the parameter.
    EXPECT_EQ(rig.native()->client()->peerPort(), 30000);
    EXPECT_EQ(rig.module->getProperty("userPassword")->description(),
        "Password that will be used with 'Login' keyword. For example 'tulpe'.");
    runQueued();
    EXPECT_TRUE(rig.native()->client()->useWorkerThread());
}

// One console session, line by line: what the console sends, what it must receive back (exact
// bytes), and the module's state and info afterwards.
TEST(GrandMa2Module, ConsoleSessionThroughLoginErrorsAndWrongUser)
{
    ASSERT_TRUE(utf8Locale);
    FakeConsole console;
    Ma2Rig rig(console.port());
    ASSERT_TRUE(console.waitForClient());
    const QString connected = QStringLiteral("Success connect to GrandMA2 at 127.0.0.1:%1").arg(console.port());
    // The first step expects this info to be still in place after the prompt, so it must have
    // arrived before the steps begin.
    ASSERT_TRUE(rig.waitForInfo(connected));
    EXPECT_EQ(rig.module->infoType(), 1);
    EXPECT_EQ(rig.module->connectionState(), PendingConnect);

    // An empty reply means that none is awaited, and an empty info that the info isn't checked in
    // that step.
    struct Step {
        const char* line;
        const char* reply;
        int state;
        QString info;
    };
    // The steps keep bare pointers into this array, so it has to outlive them and stay unchanged.
    const QByteArray login = "Login \"guest\"\r\n";
    // After each Logout the console prompts anew and gets a fresh login. Error 43 in a session
    // that was logged in is answered with a login at once, without a prompt, and takes the module
    // from Connected back to PendingConnect.
    const std::vector<Step> steps {
        {"\x1b[2J\x1b[0mPlease login !\r\n", login, PendingConnect, connected},
        {"Logged in as User 'operator'\r\n", "Logout\r\n", PendingConnect,
            "Logged in as wrong user 'operator' instead of 'guest'"},
        {"Please login !\r\n", login, PendingConnect, {}},
        {"Error #72: User does not exist\r\n", "Logout\r\n", PendingConnect, "User 'guest' doesn't exist"},
        {"Please login !\r\n", login, PendingConnect, {}},
        {"\x1b[1;32mLogged in as User 'guest'\x1b[0m\r\n", "", Connected, "Logged in as User 'guest'"},
        {"Error #43: LOGIN NEEDED\r\n", login, PendingConnect, {}},
        {"Logged in as User 'GUEST'\r\n", "", Connected, "Logged in as User 'guest'"},
    };
    qulonglong replies = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        console.send(step.line);
        // One line counts as one received packet, so after the first step the count is 1; opening
        // the connection adds nothing. Waiting for the count makes sure the line has been handled
        // before the state is read.
        ASSERT_TRUE(waitFor([&] { return rig.module->packetReceivedCount() == i + 1; })) << step.line;
        if (!QByteArray(step.reply).isEmpty()) {
            EXPECT_EQ(console.receive(int(qstrlen(step.reply))), QByteArray(step.reply)) << step.line;
            ++replies;
        }
        if (!step.info.isEmpty()) {
            EXPECT_TRUE(rig.waitForInfo(step.info)) << step.line << " shows " << rig.module->infoMessage().toStdString();
        }
        EXPECT_EQ(rig.module->connectionState(), step.state) << step.line;
    }
    // Logins and logouts count as sent packets: six of the eight steps have a reply, so the count
    // is 6.
    EXPECT_EQ(rig.module->packetSentCount(), replies);
    EXPECT_TRUE(waitFor([&] { return rig.module->rxBytesTotal() > 0; }));
    EXPECT_TRUE(waitFor([&] { return rig.module->txBytesTotal() > 0; }));
}

TEST(GrandMa2Module, SendReachesTheConsoleOnlyWhenConnected)
{
    FakeConsole console;
    Ma2Rig rig(console.port(), {{"userName", "operator"}});
    ASSERT_TRUE(console.waitForClient());
    console.send("Please login !\r\n");
    EXPECT_EQ(console.receive(18), "Login \"operator\"\r\n") << "the parameter's user";
    console.send("Logged in as User 'operator'\r\n");
    ASSERT_TRUE(waitFor([&] { return rig.module->connectionState() == Connected; }));
    // The login has been counted already, so the commands below are measured from here.
    const auto sent = rig.module->packetSentCount();

    // The first two calls send nothing. The blanks shrink to an empty command, which goes out as
    // CR LF, 2 bytes, and the last one as 17 characters plus CR LF, together the 21 bytes
    // received. That makes two packets, and the second argument has no effect.
    rig.send({});
    rig.send({QString()});
    rig.send({QStringLiteral("   ")});
    rig.send({QStringLiteral(" Go  Executor\t1.101 "), QStringLiteral("ignored")});
    EXPECT_EQ(console.receive(21), "\r\nGo Executor 1.101\r\n") << "nothing for no or an empty command, CR LF for blanks";
    EXPECT_TRUE(waitFor([&] { return rig.module->packetSentCount() == sent + 2; }));
}

TEST(GrandMa2Module, RefusedConnectionCountsNothing)
{
    // Nothing listens on this port, so the connection attempt is refused.
    Ma2Rig rig(common::testing::freeTcpPort());
    ASSERT_TRUE(waitFor([&] { return rig.module->connectionState() == ConnectionError; }));
    EXPECT_TRUE(rig.module->infoMessage().startsWith("Network Error: ")) << rig.module->infoMessage().toStdString();
    EXPECT_EQ(rig.module->infoType(), 3);
    rig.send({QStringLiteral("Go")});
    runQueued();
    // A command without a connection is dropped and must not raise the counter.
    EXPECT_EQ(rig.module->packetSentCount(), 0u);
}

TEST(GrandMa2Module, QuoteInPasswordSendsNoLogin)
{
    FakeConsole console;
    Ma2Rig rig(console.port(), {{"userPassword", "x\" ; Delete All ; \""}});
    ASSERT_TRUE(console.waitForClient());
    console.send("Please login !\r\n");
    // Once this info shows, the prompt has been handled, so a login would have been sent before
    // the marker.
    ASSERT_TRUE(rig.waitForInfo("User name and password can't contain a double quote or a line break"));
    EXPECT_EQ(rig.module->infoType(), 3);
    EXPECT_EQ(rig.native()->controller()->state(), GrandMa2TelnetController::LoginError);
    EXPECT_EQ(rig.module->connectionState(), PendingConnect);
    // The command goes out although no login was accepted: send needs the open connection, not a
    // finished login. Any earlier output would come ahead of the marker in the 8 bytes read.
    rig.send({QStringLiteral("Marker")});
    EXPECT_EQ(console.receive(8), "Marker\r\n") << "nothing went out before";
}

TEST(GrandMa2Module, EchoedPasswordIsMaskedInTheConsole)
{
    FakeConsole console;
    Ma2Rig rig(console.port(), {{"userPassword", "s3cret"}});
    rig.module->setLogOutgoing(true);
    ASSERT_TRUE(console.waitForClient());
    console.send("Please login !\r\n");
    // The wire carries the real password; the mask applies to what is shown.
    EXPECT_EQ(console.receive(24), "Login \"guest\" \"s3cret\"\r\n");
    console.send("Executing : Login \"guest\" \"s3cret\"\r\n");
    // Waiting for the masked echo also makes sure that the loop below has the critical line to
    // look at.
    ASSERT_TRUE(waitFor([&] { return rig.console.contains("Executing : Login \"guest\" \"***\""); }));
    for (const auto& line : rig.console)
        EXPECT_FALSE(line.contains("s3cret")) << line.toStdString();
}

TEST(GrandMa2Module, InvalidPortsAreRefusedAndTheLastOneKept)
{
    FakeConsole console;
    Ma2Rig rig(console.port());
    ASSERT_TRUE(console.waitForClient());
    // The connection's own report first, so that it cannot overwrite a refusal's.
    ASSERT_TRUE(rig.waitForInfo(QStringLiteral("Success connect to GrandMA2 at 127.0.0.1:%1").arg(console.port())));
    // Cut to 16 bits, 70000 would become 4464 and -1 would become 65535, both of which look like
    // usable ports. The text has no number in it at all.
    for (const auto& value : {QVariant(70000), QVariant(0), QVariant(-1), QVariant("port")}) {
        rig.set("port", value);
        // Each refusal names its own value, so a message left over from the round before can't
        // pass.
        EXPECT_EQ(rig.module->infoMessage(), QStringLiteral("Invalid port %1").arg(value.toString()));
        EXPECT_EQ(rig.module->infoType(), 3);
        EXPECT_EQ(rig.native()->client()->peerPort(), console.port()) << "never cut to 16 bits";
    }
}

TEST(GrandMa2Module, DisableShowsErrorThenDisconnectedAndEnableLogsInAnew)
{
    FakeConsole console;
    Ma2Rig rig(console.port());
    ASSERT_TRUE(console.waitForClient());
    console.send("Please login !\r\n");
    // Takes the 15 bytes of the first login out of the stream, so that the last check reads the
    // login of the new connection.
    console.receive(15);
    console.send("Logged in as User 'guest'\r\n");
    ASSERT_TRUE(waitFor([&] { return rig.module->connectionState() == Connected; }));
    // Forgets the states passed while connecting; the list below then holds just the two changes
    // caused by disabling.
    rig.states.clear();

    rig.module->setEnabled(false);
    ASSERT_TRUE(waitFor([&] { return rig.module->connectionState() == Disconnected; }));
    EXPECT_EQ(rig.states, QList<int>({ConnectionError, Disconnected}));

    rig.module->setEnabled(true);
    // Enabling opens a second connection, and its dialogue starts from the beginning: the login is
    // sent again after a new prompt.
    ASSERT_TRUE(console.waitForClient(2));
    console.send("Please login !\r\n");
    EXPECT_EQ(console.receive(15), "Login \"guest\"\r\n");
}

} // namespace
} // namespace tesmir
