/*
 * Connects the base's message traffic to scripts: the script function "send" forwards its argument
 * list to the base, and a message the base accepts becomes the single argument of the callback.
 */
#include "outputs/osc/OscEngine.h"

namespace tesmir {

namespace {
const QString ON_RECEIVE = QStringLiteral("onReceive");
}

OscEngine::OscEngine(QObject* parent)
    : AbstractOscEngine(parent)
{
}

void OscEngine::onInitFunctions()
{
    addFunction(QStringLiteral("send"), [this](const QVariantList& args) { send(args); });
}

void OscEngine::onInitCallbacks() { addCallback(ON_RECEIVE); }

void OscEngine::onInitProperties()
{
    addOutputEnabled(true);
    addOutputAddress(QStringLiteral("127.0.0.1"));
    addOutputPort(41000);
    addInputEnabled(true);
    addInputAddress(QStringLiteral("0.0.0.0"));
    addInputPort(41001);
}

void OscEngine::onReceived(const QVariantMap& message) { dispatchCallback(ON_RECEIVE, {message}); }

} // namespace tesmir
