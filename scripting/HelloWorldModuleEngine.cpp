/*
 * Logs the name of each module hook as it is called, and registers one function and one callback
 * as a small working example.
 */
#include "scripting/HelloWorldModuleEngine.h"

namespace tesmir {

HelloWorldModuleEngine::HelloWorldModuleEngine(QObject* parent)
    : BuiltInModuleEngine(parent)
{
}

void HelloWorldModuleEngine::onInit() { emit consoleLog(QStringLiteral("onInit")); }

void HelloWorldModuleEngine::onInitFunctions()
{
    emit consoleLog(QStringLiteral("onInitFunctions"));
    addFunction(QStringLiteral("hello"), [this](const QVariantList& args) {
        // Only the first argument is used: hello() logs "Hello World", hello(5, 6) logs "Hello
        // World 5".
        emit consoleLog(args.isEmpty() ? QStringLiteral("Hello World")
                                       : QStringLiteral("Hello World %1").arg(args.first().toString()));
    });
}

void HelloWorldModuleEngine::onInitCallbacks()
{
    emit consoleLog(QStringLiteral("onInitCallbacks"));
    addCallback(QStringLiteral("helloCallback"));
}

void HelloWorldModuleEngine::onInitProperties() { emit consoleLog(QStringLiteral("onInitProperties")); }

void HelloWorldModuleEngine::onEnable() { emit consoleLog(QStringLiteral("onEnable")); }

void HelloWorldModuleEngine::onUpdate(int dt) { emit consoleLog(QStringLiteral("onUpdate %1").arg(dt)); }

void HelloWorldModuleEngine::onDisable() { emit consoleLog(QStringLiteral("onDisable")); }

void HelloWorldModuleEngine::callHelloCallback()
{
    // The name must be the one registered in onInitCallbacks. "Hello" and "World" are passed as
    // two separate arguments.
    dispatchCallback(QStringLiteral("helloCallback"), {QStringLiteral("Hello"), QStringLiteral("World")});
}

} // namespace tesmir
