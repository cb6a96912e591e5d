/*
 * Plays a fixed answer into the current model's chat, one word per timer shot. sendMessage adds
 * the question and starts the timer, and each timeout runs streamNextWord, which re-arms it until
 * the words run out. Whether _timer is set is the streaming state itself, so finishing, stopping,
 * a new chat and a change of model all end in _clearStreaming, which drops it.
 */
#include "ui/FakeWayfellController.h"

#include <QTimer>

namespace tesmir {

FakeWayfellController::FakeWayfellController(QObject* parent)
    : WayfellController(parent)
    , _model(new WayfellModel(this))
{
    connect(this, &FakeWayfellController::modelChanged, this, &FakeWayfellController::stopStreaming);
}

const QStringList& FakeWayfellController::words()
{
    static const QStringList answer{QStringLiteral("Hello "), QStringLiteral("World! "), QStringLiteral("How "),
        QStringLiteral("Are "), QStringLiteral("You "), QStringLiteral("Today "), QStringLiteral("?"),
        QStringLiteral("\n"), QStringLiteral("This "), QStringLiteral("is "), QStringLiteral("a "),
        QStringLiteral("fake "), QString::fromUtf8("message \xF0\x9F\xA5\xB3.")};
    return answer;
}

bool FakeWayfellController::setModel(WayfellModel* model)
{
    if (model == _model)
        return false;
    _model = model;
    emit modelChanged();
    return true;
}

bool FakeWayfellController::sendMessage(const QString& msg)
{
    // Refused before anything is changed, so the running answer and the chat stay as they are.
    if (_timer)
        return false;
    if (_model)
        _model->setErrorMessage({});
    if (ChatModel* chatModel = chat())
        chatModel->appendQuestion(msg);
    return startStreaming();
}

void FakeWayfellController::stopStreaming() { _clearStreaming(); }

void FakeWayfellController::newChat()
{
    // Stopped before the chat is emptied; otherwise the next timeout would put a leftover word
    // into the new chat.
    _clearStreaming();
    if (ChatModel* chatModel = chat())
        chatModel->clear();
}

bool FakeWayfellController::startStreaming()
{
    if (_timer)
        return false;
    _wordIndex = 0;
    _timer = new QTimer(this);
    _timer->setSingleShot(true);
    // A coarse timer may fire 5% early: a stop at a given time would keep a word not yet due.
    _timer->setTimerType(Qt::PreciseTimer);
    if (_model)
        _model->setIsStreaming(true);
    connect(_timer, &QTimer::timeout, this, &FakeWayfellController::streamNextWord);
    _timer->start(FIRST_WORD_MS);
    return true;
}

void FakeWayfellController::streamNextWord()
{
    // chat() is non-null only with a model, which is why _model can be used below. Without a chat
    // the words are still counted off, and streaming ends at its usual time.
    if (ChatModel* chatModel = chat()) {
        ChatModelEntry* answer = chatModel->lastOrNewAnswer();
        answer->setMessage(answer->message() + words().at(_wordIndex));
        emit _model->streamTokenReceived();
    }
    ++_wordIndex;
    // The last of the 13 words is due 1000 + 12 · 100 = 2200 ms after the question.
    if (_wordIndex < words().size())
        _timer->start(NEXT_WORD_MS);
    else
        _clearStreaming();
}

void FakeWayfellController::_clearStreaming()
{
    if (_model)
        _model->setIsStreaming(false);
    if (!_timer)
        return;
    // After the last word this runs inside the timer's own timeout signal, so the timer must not
    // be deleted on the spot: it is disconnected, stopped and left to the event loop.
    disconnect(_timer, nullptr, this, nullptr);
    _timer->deleteLater();
    _timer->stop();
    _timer = nullptr;
}

} // namespace tesmir
