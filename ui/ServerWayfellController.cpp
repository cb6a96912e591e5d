/*
 * Sends chat questions to an HTTP service and writes the streamed reply into the chat model.
 * sendMessage builds the request and, depending on the endpoint's verdict, posts it, parks it in
 * _awaitingHost until confirmHost is called, or ends it with a reason. While a reply runs, each
 * readyRead leads to readAvailable, which feeds the parser and updates the answer. A reply ends
 * through onFinished, or through endAnswer when it is stopped or cut; both leave _reply null, the
 * sign that none is running.
 */
#include "ui/ServerWayfellController.h"

#include "ui/WayfellEndpoint.h"
#include "ui/WayfellModel.h"

#include "model/show/Show.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <utility>

namespace tesmir {

namespace {

const QString ABORTED_TEXT = QStringLiteral("Aborted by you");

} // namespace

ServerWayfellController::ServerWayfellController(Show* show, QObject* parent)
    : WayfellController(parent)
    , _show(show)
    , _model(new WayfellModel(this))
{
}

bool ServerWayfellController::setModel(WayfellModel* model)
{
    if (!model || model == _model)
        return false;
    // Done before the swap, so that the abort is noted in the chat the answer belongs to.
    stopStreaming();
    _model = model;
    emit modelChanged();
    return true;
}

QVector<ServerWayfellController::Exchange> ServerWayfellController::getChatHistory(
    std::optional<unsigned long> bound) const
{
    QVector<Exchange> exchanges;
    const ChatModel* chat = _model->chatModel();
    std::optional<QString> pendingAnswer;
    // Walks from the newest row back, holding an answer until its question turns up. For rows Q1
    // A1 Q2 Q3 A3 and a bound of 2 it collects (Q3, A3) and (Q2, empty), then stops; the reversal
    // puts Q2 first. Without a chat the loop does not run.
    for (int row = chat ? chat->count() - 1 : -1; row >= 0; --row) {
        const ChatModelEntry* entry = chat->get(row);
        if (entry->user() == QLatin1String(ChatModelEntry::ANSWER_USER)) {
            pendingAnswer = entry->message();
        } else if (entry->user() == QLatin1String(ChatModelEntry::QUESTION_USER)) {
            exchanges.append({entry->message(), pendingAnswer.value_or(QString())});
            pendingAnswer.reset();
        }
        if (bound && static_cast<unsigned long>(exchanges.size()) >= *bound)
            break;
    }
    std::reverse(exchanges.begin(), exchanges.end());
    return exchanges;
}

bool ServerWayfellController::sendMessage(const QString& msg)
{
    // Must come before the new question is appended, because endAnswer writes to the answer the
    // chat gives at that moment.
    if (_reply || _awaitingHost)
        stopStreaming();
    if (!_show)
        return false;
    const WayfellEndpoint endpoint = WayfellEndpoint::check(_show->wayfellUrl());
    // Built before appendQuestion, so the history does not already contain the question being
    // sent.
    Request next = request(endpoint.url(), msg);
    _model->setErrorMessage({});
    if (ChatModel* chat = _model->chatModel())
        chat->appendQuestion(msg);
    switch (endpoint.verdict()) {
    case WayfellEndpoint::Verdict::Allowed:
        post(next);
        break;
    case WayfellEndpoint::Verdict::NeedsConfirmation:
        _awaitingHost = std::move(next);
        _model->setIsStreaming(true);
        _model->setHostToConfirm(endpoint.url().host());
        break;
    // A refused question still stays in the chat, with the reason on its answer, and the method
    // returns true.
    case WayfellEndpoint::Verdict::Refused:
        endAnswer(endpoint.reason(), false);
        break;
    }
    return true;
}

void ServerWayfellController::stopStreaming()
{
    // Takes in text that has already arrived. This can itself end the answer at the size limit,
    // hence the second look at _reply below.
    if (_reply)
        readAvailable();
    if (_reply || _awaitingHost)
        endAnswer(ABORTED_TEXT, true);
}

void ServerWayfellController::newChat()
{
    stopStreaming();
    if (ChatModel* chat = _model->chatModel())
        chat->clear();
}

void ServerWayfellController::confirmHost(bool allowed)
{
    if (!_awaitingHost)
        return;
    // Emptied before anything else happens, so a second confirmation finds nothing and the request
    // cannot be sent twice.
    const Request awaiting = *std::exchange(_awaitingHost, std::nullopt);
    const QString host = awaiting.request.url().host();
    _model->setHostToConfirm({});
    if (!allowed) {
        endAnswer(QStringLiteral("Not sent: %1 was not allowed").arg(host), true);
        return;
    }
    WayfellEndpoint::allowHost(host);
    post(awaiting);
}

void ServerWayfellController::streamTokenReceived()
{
    emit _model->streamTokenReceived();
    if (!_reply) {
        _model->setIsStreaming(false);
        return;
    }
    readAvailable();
}

ServerWayfellController::Request ServerWayfellController::request(const QUrl& url, const QString& question) const
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("accept", "application/json");
    // Redirects are followed only within the same origin, so the question does not move on to a
    // host that was not checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(_limits.transferTimeoutMs);

    QJsonArray history;
    for (const Exchange& exchange : getChatHistory(HISTORY_EXCHANGES))
        history.append(QJsonArray{exchange.first, exchange.second});
    const QJsonObject input{{QStringLiteral("chat_history"), history}, {QStringLiteral("question"), question}};
    // Gives a body such as {"input": {"chat_history": [["Q2", ""], ["Q3", "A3"]], "question":
    // "Q4"}}.
    const QJsonObject body{{QStringLiteral("input"), input}};
    return {request, QJsonDocument(body).toJson(QJsonDocument::Indented)};
}

void ServerWayfellController::post(const Request& request)
{
    _model->setIsStreaming(true);
    // Parser state and byte count belong to one reply; leftovers would mix into the next answer or
    // shorten its limit.
    _parser.clear();
    _received = 0;
    // Made at the first question: an access manager polls the network configurations from the
    // moment it exists, every ten seconds, even on a station where nobody asks.
    if (!_network)
        _network = new QNetworkAccessManager(this);
    _reply = _network->post(request.request, request.body);
    connect(_reply, &QNetworkReply::readyRead, this, &ServerWayfellController::streamTokenReceived);
    connect(_reply, &QNetworkReply::errorOccurred, this, &ServerWayfellController::onError);
    connect(_reply, &QNetworkReply::finished, this, &ServerWayfellController::onFinished);
}

void ServerWayfellController::readAvailable()
{
    QByteArray bytes = _reply->readAll();
    // With the limit of 33554432 bytes and 33554000 received, room is 432: a block of 1000 is cut
    // to 432 and ends the answer, while a block of exactly 432 passes. The cast to int below fits,
    // since room is then smaller than the block.
    const qint64 room = _limits.maxReplyBytes - _received;
    const bool over = bytes.size() > room;
    if (over)
        bytes.truncate(int(room));
    _received += bytes.size();
    const QStringList answers = _parser.feed(bytes);
    // Only the newest answer of a block is shown. An entry is asked for only when there is text,
    // because lastOrNewAnswer may add one.
    if (!answers.isEmpty()) {
        if (ChatModelEntry* entry = answer())
            entry->setMessage(answers.last());
    }
    if (over)
        endAnswer(QStringLiteral("The answer was cut: it is longer than %1 bytes").arg(_limits.maxReplyBytes), false);
}

void ServerWayfellController::onError()
{
    // endAnswer disconnects before it aborts, so a cancelled reply seen here comes from the
    // transfer timeout: 60000 ms reads as 60 s. The reply is kept, since finished follows and
    // drops it.
    const QString text = _reply->error() == QNetworkReply::OperationCanceledError
        ? QStringLiteral("The assistant sent nothing for %1 s").arg(_limits.transferTimeoutMs / 1000.0)
        : _reply->errorString();
    _model->setErrorMessage(text);
    if (ChatModelEntry* entry = answer())
        entry->setErrorMessage(text);
}

void ServerWayfellController::onFinished()
{
    _model->setIsStreaming(false);
    dropReply();
}

void ServerWayfellController::endAnswer(const QString& error, bool byOperator)
{
    if (ChatModelEntry* entry = answer()) {
        entry->setErrorMessage(error);
        entry->setUserAborted(byOperator);
    }
    if (!byOperator)
        _model->setErrorMessage(error);
    _model->setIsStreaming(false);
    _model->setHostToConfirm({});
    _awaitingHost.reset();
    if (_reply) {
        // abort() emits its signals at once; still connected, onError would overwrite the text
        // just set and onFinished would drop the reply in the middle of this method.
        disconnect(_reply, nullptr, this, nullptr);
        _reply->abort();
        dropReply();
    }
}

void ServerWayfellController::dropReply()
{
    if (_reply)
        _reply->deleteLater();
    _reply = nullptr;
}

ChatModelEntry* ServerWayfellController::answer() const
{
    ChatModel* chat = _model->chatModel();
    return chat ? chat->lastOrNewAnswer() : nullptr;
}

} // namespace tesmir
