// One received datagram through the generic OSC module into a script: the module decodes it
// and the script's "onReceive" handler walks the message it is given. A datagram that decodes
// reaches the handler exactly once; one that does not never does.
#include "fuzz/support/Fuzz.h"

#include "outputs/osc/ModuleLogger.h"
#include "outputs/osc/OscMessageConverter.h"
#include "outputs/osc/OscEngine.h"

#include "model/Logger.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JavaScriptEngineSupervisor.h"
#include "scripting/JavaScriptEngineSupervisorScope.h"
#include "scripting/JsModule.h"

#include <QByteArray>
#include <QSemaphore>
#include <QThread>

#include <memory>

namespace tesmir::fuzz {

namespace {

// Reads every field a script may read of a message, as a script that forwards it would.
const char* const HANDLER = R"(
var heard = 0;
m.onReceive(function (message) {
    var text = String(message.address);
    var args = message.args || [];
    for (var i = 0; i < args.length; ++i)
        text += args[i].type + String(args[i].value);
    heard += 1;
    return text + JSON.stringify(message);
});
)";

Bytes write(const QVariantMap& message)
{
    Bytes buffer(1024);
    QString error;
    buffer.resize(OscMessageConverter::makePacket(message, buffer.data(), buffer.size(), error));
    return buffer;
}

// The module's declarations made by hand, without its endpoint: nothing listens on the network.
struct Rig {
    Rig()
    {
        module = show.moduleList()->insert(1);
        osc.setParams(module->properties());
        osc.callOnInitCallbacks();
        osc.callOnInitProperties();
        module->setCallbackNames(osc.callbackNames());
        QObject::connect(&osc, &BuiltInModuleEngine::callCallback, module, &Module::requestCallbackCall);
        auto* view = new JsModule(&script);
        script.newGlobalObject(QStringLiteral("m"), view);
        view->setShow(&show);
        view->setUid(1);
        view->setList(show.moduleList());
        script.evaluate(QString::fromLatin1(HANDLER));
    }

    int heard() { return script.evaluate(QStringLiteral("heard")).toInt(); }

    Show show;
    Module* module = nullptr;
    OscEngine osc;
    JavaScriptEngine script;
};

// The scripts' watchdog answers the start and the end of each evaluation on a thread of its own,
// which allocates and reaches coverage of its own: left to run beside the inputs, what it did
// fell in whichever input ran then, and two runs of one commit reached other coverage. It is held
// while an input runs, and lets through what the input asked of it at the end while this thread
// waits.
class WatchdogHold {
public:
    explicit WatchdogHold(QThread* watchdog)
        : _inWatchdog(new QObject)
    {
        _inWatchdog->moveToThread(watchdog);
        hold();
    }
    // Let go for good, so that the watchdog's thread ends with the application.
    ~WatchdogHold()
    {
        _resume.release();
        _inWatchdog->deleteLater();
    }
    WatchdogHold(const WatchdogHold&) = delete;
    WatchdogHold& operator=(const WatchdogHold&) = delete;

    void drain()
    {
        _resume.release();
        hold();
    }

private:
    // Returns once the watchdog has answered everything asked before and waits for `_resume`.
    void hold()
    {
        QMetaObject::invokeMethod(
            _inWatchdog,
            [this] {
                _held.release();
                _resume.acquire();
            },
            Qt::QueuedConnection);
        _held.acquire();
    }

    QObject* _inWatchdog;
    QSemaphore _held;
    QSemaphore _resume;
};

std::unique_ptr<WatchdogHold>& watchdogHold()
{
    static std::unique_ptr<WatchdogHold> hold;
    return hold;
}

} // namespace

void setUp()
{
    routeLoggers<ModuleLogger>();
    routeLoggers<Logger>();
    // The first evaluation starts the watchdog's thread.
    JavaScriptEngine().evaluate(QStringLiteral("0"));
    watchdogHold() = std::make_unique<WatchdogHold>(
        JavaScriptEngineSupervisorScope::supervisorOf(QThread::currentThread())->workerThread());
}

std::vector<Bytes> seeds()
{
    const auto arg = [](const char* type, const QVariant& value = {}) {
        QVariantMap map{{QStringLiteral("type"), QString::fromLatin1(type)}};
        if (value.isValid())
            map.insert(QStringLiteral("value"), value);
        return map;
    };
    return {write({{QStringLiteral("address"), QStringLiteral("/cue/go")}}),
        write({{QStringLiteral("address"), QStringLiteral("/mixer/ch/1")},
            {QStringLiteral("args"),
                QVariantList{arg("f", 0.75), arg("i", -3), arg("s", QStringLiteral("lead")),
                    arg("b", QByteArray("\x00\xff", 2)), arg("T"), arg("F"), arg("N"), arg("I")}}})};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    // A script engine of its own per input: the engine keeps its values in a heap that
    // LeakSanitizer does not scan, so one living across inputs would look like leaks.
    const Bytes datagram(data, data + size);
    {
        Rig rig;
        const QString error = rig.osc.receivePacket(datagram.data(), datagram.size());
        require(rig.heard() == (error.isEmpty() ? 1 : 0), "a decoded message reaches the script once, a refused one never");
    }
    runPostedEvents();
    watchdogHold()->drain();
    return 0;
}
