/*
 * Joins the two directions of the OSC module on one show: a received message passes from
 * onReceived to the dispatcher, and each onUpdate tick with the output on has the feedback walk
 * the show. Both helpers are children of the engine and get the show together in followShow. The
 * feedback does not send by itself; it hands packets or message maps back through the sink set in
 * the constructor.
 */
#include "outputs/osc/TesmirOscEngine.h"

#include "outputs/osc/TesmirOscFeedback.h"

#include "model/show/ActionParam.h"

#include <chrono>
#include <exception>

namespace tesmir {

TesmirOscEngine::TesmirOscEngine(QObject* parent)
    : AbstractOscEngine(parent)
    , _dispatcher(new TesmirOscDispatcher(this))
    , _feedback(new TesmirOscFeedback(this))
{
    connect(_dispatcher, &TesmirOscDispatcher::dispatchError, this, &TesmirOscEngine::consoleRefusal);
    connect(this, &BuiltInModuleEngine::showChanged, this, &TesmirOscEngine::followShow);
    _feedback->setSink({[this](const QByteArray& packet) { sendPacket(packet); },
        [this](const QVariantMap& osc) { send({osc}); }});
    connect(_feedback, &TesmirOscFeedback::feedbackError, this,
        [this](const QString& error) { emit consoleError(tr("Fail to update osc feedback %1").arg(error)); });
    connect(_feedback, &TesmirOscFeedback::objectSkipped, this, &TesmirOscEngine::consoleWarn);
    // The signal reports only later changes, so a show that is already set is taken over here.
    followShow();
}

void TesmirOscEngine::setEditStackProvider(TesmirOscDispatcher::EditStackProvider provider)
{
    _dispatcher->setEditStackProvider(std::move(provider));
}

void TesmirOscEngine::followShow()
{
    _dispatcher->setShow(show());
    _feedback->setShow(show());
}

void TesmirOscEngine::onInitProperties()
{
    addInputEnabled(true);
    // Loopback unless the show says otherwise: every edit a sender makes lands on the stack.
    addInputAddress(QStringLiteral("127.0.0.1"));
    addInputPort(14000);
    addOutputEnabled(false);
    addOutputAddress(QStringLiteral("127.0.0.1"));
    addOutputPort(14001);
    addInt(FEEDBACK_PERIOD_MS, [](ActionParam* p) {
        p->setHumanName(tr("Feedback Period (Ms)"));
        p->setDescription(tr("Period of osc feedback. 0 mean no feedback."));
        p->setValue(0);
        p->setUnit(QStringLiteral("ms"));
        p->setCategory(QStringLiteral("Network"));
        p->setFrom(0);
        p->setTo(1000000);
    });
    // The same 0 as the parameter's initial value; later values arrive through the callback below.
    _feedback->setUpdateMs(0);
    onParamChanged(FEEDBACK_PERIOD_MS,
        [this](const ActionParam*) { _feedback->setUpdateMs(getIntParam(FEEDBACK_PERIOD_MS, 0)); });
}

void TesmirOscEngine::onReceived(const QVariantMap& message) { _dispatcher->dispatch(message); }

void TesmirOscEngine::onEnable()
{
    AbstractOscEngine::onEnable();
    // Forgets what was sent before, so the first tick after enabling sends the whole state.
    _feedback->clear();
}

void TesmirOscEngine::onDisable()
{
    AbstractOscEngine::onDisable();
    _feedback->clear();
}

void TesmirOscEngine::onUpdate(int dt)
{
    // With the output off the store is emptied on each tick, so turning it on sends the full state
    // and not just later changes. An exception ends this tick's feedback and is shown on the
    // console.
    try {
        if (outputEnabled()) {
            // The console shows each message sent: then they go as maps.
            _feedback->setWritesPackets(!logOutgoing());
            _feedback->update(std::chrono::milliseconds(dt));
        }
        else
            _feedback->clear();
    } catch (const std::exception& error) {
        emit consoleError(tr("Fail to update osc feedback %1").arg(QString::fromUtf8(error.what())));
    }
}

} // namespace tesmir
