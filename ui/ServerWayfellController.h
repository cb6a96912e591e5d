#pragma once

#include "ui/WayfellController.h"
#include "ui/WayfellStreamParser.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QPair>
#include <QPointer>
#include <QVector>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace tesmir {

class ChatModelEntry;
class Show;

// The assistant over HTTP: each question is POSTed with the last exchanges to the show's
// `wayfellUrl` + "/stream_log", and the answer streams back into the chat line by line. Idle, or
// streaming while a reply runs or a question waits for the operator to allow its host. Only one
// request runs; a new question aborts the running answer. Main thread.
class ServerWayfellController : public WayfellController {
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model NOTIFY modelChanged)

public:
    // What a reply may take: the silence after which it ends, and the bytes it may send.
    struct Limits {
        int transferTimeoutMs = 60000;
        qint64 maxReplyBytes = 32 * 1024 * 1024;
    };
    using Exchange = QPair<QString, QString>;
    // The exchanges sent with a question.
    static constexpr unsigned long HISTORY_EXCHANGES = 2;

    // With a model of its own; `show` (not owned) names the service.
    ServerWayfellController(Show* show, QObject* parent = nullptr);

    WayfellModel* model() const { return _model; }
    // A null model is refused: the controller always has one.
    bool setModel(tesmir::WayfellModel* model) override;
    void setLimits(const Limits& limits) { _limits = limits; }
    // The (question, answer) pairs of the chat, oldest first; the most recent `bound` when given.
    QVector<Exchange> getChatHistory(std::optional<unsigned long> bound = std::nullopt) const;

public slots:
    bool sendMessage(const QString& msg) override;
    void stopStreaming() override;
    void newChat() override;
    void confirmHost(bool allowed) override;
    // Reads what the running reply has brought.
    void streamTokenReceived();

signals:
    void modelChanged();

private:
    struct Request {
        QNetworkRequest request;
        QByteArray body;
    };

    Request request(const QUrl& url, const QString& question) const;
    void post(const Request& request);
    void readAvailable();
    void onError();
    void onFinished();
    // Ends the running answer with `error` on its entry (and on the model unless the operator
    // asked for it), keeping the text that came.
    void endAnswer(const QString& error, bool byOperator);
    void dropReply();
    ChatModelEntry* answer() const;

    QPointer<Show> _show;
    WayfellModel* _model;
    QNetworkAccessManager* _network = nullptr;
    QNetworkReply* _reply = nullptr;
    std::optional<Request> _awaitingHost;
    WayfellStreamParser _parser;
    qint64 _received = 0;
    Limits _limits;
};

} // namespace tesmir
