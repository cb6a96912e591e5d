/*
 * Runs the controller against a fake assistant server and checks the chat rows, the request sent
 * and the state an answer ends in. sendMessage() adds a question row and an answer row at once;
 * the request, unless the address is refused or awaits confirmation, reaches the server as the
 * event loop runs. The test then answers with headers and sends stream lines, which the controller
 * turns into the text of the answer row. What depends on the network is awaited with waitFor() or
 * deliver(), whereas stopping, a new chat and a refusal take effect within the call.
 */
#include "ui/ServerWayfellController.h"
#include "ui/WayfellEndpoint.h"
#include "ui/WayfellModel.h"
#include "ui/tests/FakeAssistantServer.h"
#include "ui/tests/WarningFreeTest.h"

#include "common/testing/LoopbackTcpPeer.h"
#include "common/testing/WaitFor.h"
#include "model/show/Show.h"

#include <gmock/gmock.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace tesmir {
namespace {

using common::testing::waitFor;
using test::FakeAssistantServer;

class ServerWayfellControllerTest : public test::WarningFreeTest {
protected:
    ServerWayfellControllerTest()
    {
        // User settings go to a temporary folder made for this fixture, so what one test stores
        // there doesn't reach the next.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, _settingsFolder.path());
        show.setWayfellUrl(server.url());
    }

    WayfellModel* model() const { return controller.model(); }
    ChatModel* chat() const { return model()->chatModel(); }
    ChatModelEntry* row(int index) const { return chat()->get(index); }
    ChatModelEntry* lastRow() const { return row(chat()->count() - 1); }
    // Searches the whole object tree under the controller, so a reply counts until it is deleted,
    // even after it has finished.
    bool hasReply() const { return !controller.findChildren<QNetworkReply*>().isEmpty(); }
    bool idle() const { return !model()->isStreaming(); }
    // appendQuestion() adds the empty answer row too, so the last row is where the answer belongs.
    void addExchange(const QString& question, const QString& answer)
    {
        chat()->appendQuestion(question);
        lastRow()->setMessage(answer);
    }
    // Sends the bytes and waits until the controller has read them.
    void deliver(const QByteArray& bytes)
    {
        // Counted before sending, as the baseline for the wait. The signal comes for pieces of a
        // line too, so the wait ends even when the bytes complete no answer.
        const int before = tokens.count();
        ASSERT_TRUE(server.send(bytes));
        ASSERT_TRUE(waitFor([&] { return tokens.count() > before; }));
    }
    // Asks a question and answers the request's headers.
    void startAnswer(const QString& question = QStringLiteral("Where is the stage?"))
    {
        ASSERT_TRUE(controller.sendMessage(question));
        // The request has to arrive before it can be answered. The connection stays open
        // afterwards for deliver().
        ASSERT_TRUE(server.waitForRequest());
        ASSERT_TRUE(server.respond());
    }
    QJsonObject sentInput() const
    {
        // A body that isn't JSON gives an empty object, so a comparison fails instead of crashing.
        return QJsonDocument::fromJson(server.request().body).object().value(QLatin1String("input")).toObject();
    }

    // Order matters: the controller takes the address of show, and the spy connects to the
    // controller's model, so each is declared after what it uses and destroyed before it.
    QTemporaryDir _settingsFolder;
    FakeAssistantServer server;
    Show show;
    ServerWayfellController controller{&show};
    QSignalSpy tokens{controller.model(), &WayfellModel::streamTokenReceived};
};

TEST_F(ServerWayfellControllerTest, PostsTheQuestionAsJsonWithTheRequestHeaders)
{
    ASSERT_TRUE(controller.sendMessage(QStringLiteral("How to calibrate ossel ?")));
    EXPECT_TRUE(model()->isStreaming());
    // Both rows exist before the request is awaited: the question, and an empty answer to be
    // filled from the stream.
    ASSERT_EQ(chat()->count(), 2);
    EXPECT_EQ(row(0)->user(), "You");
    EXPECT_EQ(row(0)->message(), "How to calibrate ossel ?");
    EXPECT_EQ(row(1)->user(), "Wayfell");
    EXPECT_TRUE(row(1)->message().isEmpty());

    ASSERT_TRUE(server.waitForRequest());
    const FakeAssistantServer::Request& request = server.request();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/stream_log");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.headers.value("accept"), "application/json");
    EXPECT_TRUE(request.body.contains("\n    \"input\"")) << "indented JSON";
    EXPECT_EQ(sentInput().value(QLatin1String("question")).toString(), "How to calibrate ossel ?");
    EXPECT_EQ(sentInput().value(QLatin1String("chat_history")).toArray(), QJsonArray());
}

TEST_F(ServerWayfellControllerTest, SendsTheLastTwoExchangesOldestFirst)
{
    addExchange(QStringLiteral("q1"), QStringLiteral("a1"));
    addExchange(QStringLiteral("q2"), QStringLiteral("a2"));
    addExchange(QStringLiteral("q3"), QStringLiteral("a3"));
    ASSERT_TRUE(controller.sendMessage(QStringLiteral("q4")));
    ASSERT_TRUE(server.waitForRequest());
    // q1 falls out as the oldest of three, and q4 travels in the question field instead.
    const QJsonArray expected{QJsonArray{"q2", "a2"}, QJsonArray{"q3", "a3"}};
    EXPECT_EQ(sentInput().value(QLatin1String("chat_history")).toArray(), expected);
}

TEST_F(ServerWayfellControllerTest, HistoryPairsEachQuestionWithTheFirstAnswerAfterIt)
{
    addExchange(QStringLiteral("q1"), QStringLiteral("a1"));
    // An extra row after a1: it must neither replace a1 nor form a pair of its own.
    auto* other = new ChatModelEntry;
    other->setUser(QStringLiteral("wayfell"));
    chat()->append(other);
    addExchange(QStringLiteral("q2"), QStringLiteral("a2"));
    chat()->appendQuestion(QStringLiteral("q3"));
    // Removing the answer row leaves q3 unanswered. It still counts as one of the two latest
    // exchanges, paired with an empty text.
    chat()->remove(lastRow());
    using Pairs = QVector<ServerWayfellController::Exchange>;
    EXPECT_EQ(controller.getChatHistory(), (Pairs{{"q1", "a1"}, {"q2", "a2"}, {"q3", ""}}));
    EXPECT_EQ(controller.getChatHistory(2), (Pairs{{"q2", "a2"}, {"q3", ""}}));
}

TEST_F(ServerWayfellControllerTest, AnswerCutInsideALineAndInsideACharacterArrivesWhole)
{
    startAnswer();
    // The literal is split before "e" because a hex escape takes in every hex digit that follows
    // it. The two trailing spaces are there to be trimmed.
    const QString text = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x8E\xAD  ");
    const QByteArray stream = "event: data\r\n" + FakeAssistantServer::answerLine(QStringLiteral("Gr"))
        + FakeAssistantServer::answerLine(text) + "\r\n";
    // Cuts the stream at three awkward places: 20 bytes in, inside a line; after 2 of the emoji's
    // 4 bytes; and between the \r and the \n that end the answer line. Decoding each piece by
    // itself would spoil the character, and parsing each piece by itself would lose the line.
    const int emoji = stream.lastIndexOf("\xF0\x9F");
    const int lineEnd = stream.lastIndexOf("\r\n\r\n") + 1;
    for (const auto& [from, to] : {std::pair{0, 20}, {20, emoji + 2}, {emoji + 2, lineEnd}, {lineEnd, int(stream.size())}})
        deliver(stream.mid(from, to - from));
    EXPECT_EQ(row(1)->message(), text.trimmed());
    server.close();
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    EXPECT_TRUE(row(1)->errorMessage().isEmpty());
    EXPECT_TRUE(model()->errorMessage().isEmpty());
    EXPECT_EQ(chat()->count(), 2);
}

TEST_F(ServerWayfellControllerTest, ReadsOnlyReplaceOperationsOnTheFinalOutput)
{
    startAnswer();
    // None of the lines after the first may touch the text: an empty data line, an add operation,
    // a replace on another path, and a line with the right words but no data prefix.
    deliver(FakeAssistantServer::answerLine(QStringLiteral("first")) + "data: \r\n"
        + R"(data: {"ops":[{"op":"add","path":"/final_output","value":"added"},)"
          R"({"op":"replace","path":"/other","value":"other"}]})" "\r\n"
        + "/final_output replace\r\n");
    EXPECT_EQ(row(1)->message(), "first");
    // Two answers in one read: each replaces the whole text, so the last one stays.
    deliver(FakeAssistantServer::answerLine(QStringLiteral("one")) + FakeAssistantServer::answerLine(QStringLiteral("two")));
    EXPECT_EQ(row(1)->message(), "two");
    // A number in place of a string empties the text without a warning, unlike the malformed lines
    // below.
    deliver(R"(data: {"ops":[{"op":"replace","path":"/final_output","value":42}]})" "\r\n");
    EXPECT_EQ(row(1)->message(), "");
    EXPECT_EQ(takeWarnings(), std::vector<std::string>{});
    deliver("data: {broken\r\ndata: [1]\r\ndata: {\"ops\":[]}\r\n");
    EXPECT_EQ(takeWarnings(),
        (std::vector<std::string>{"Fail to parse json {broken: unterminated object at offset 2", "parsed json isn't an object: [1]", "No ops in json data"}));
}

TEST_F(ServerWayfellControllerTest, AChatEmptiedWhileStreamingGetsANewAnswer)
{
    startAnswer();
    // Takes away the row the stream was filling. The next text brings a warning and a fresh answer
    // row, without the question.
    chat()->clear();
    deliver(FakeAssistantServer::answerLine(QStringLiteral("late")));
    EXPECT_EQ(takeWarnings(), std::vector<std::string>{"The last element of an empty list doesn't exist !"});
    ASSERT_EQ(chat()->count(), 1);
    EXPECT_EQ(row(0)->user(), "Wayfell");
    EXPECT_EQ(row(0)->message(), "late");
}

// Each failure of the service ends the answer with its text on the entry and the model, and
// keeps what came before it. Only the silent case has a short silence cap: a loaded machine may
// pause longer than that between the other case's steps.
TEST_F(ServerWayfellControllerTest, ErrorStatusAndSilenceEachGiveAnErrorEntry)
{
    struct Case {
        const char* name;
        int silenceCapMs;
        std::function<void()> fail;
        const char* error;
        const char* kept;
    };
    const Case cases[] = {
        {"status", ServerWayfellController::Limits{}.transferTimeoutMs,
            [&] {
                server.respond("500 Internal Server Error");
                server.send(FakeAssistantServer::answerLine(QStringLiteral("kept")));
                server.close();
            },
            "Internal Server Error", "kept"},
        {"silence", 300, [] {}, "sent nothing for 0.3 s", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerWayfellController::Limits limits;
        limits.transferTimeoutMs = c.silenceCapMs;
        // Set before sendMessage(), so that this case's request runs under its own cap.
        controller.setLimits(limits);
        // One controller serves both cases; emptying the chat puts the new answer at row 1 again.
        controller.newChat();
        ASSERT_TRUE(controller.sendMessage(QStringLiteral("q")));
        ASSERT_TRUE(server.waitForRequest());
        c.fail();
        ASSERT_TRUE(waitFor([&] { return idle(); }));
        ASSERT_EQ(chat()->count(), 2);
        EXPECT_THAT(row(1)->errorMessage().toStdString(), ::testing::HasSubstr(c.error));
        EXPECT_EQ(model()->errorMessage(), row(1)->errorMessage());
        EXPECT_EQ(row(1)->message(), c.kept);
        EXPECT_FALSE(row(1)->userAborted());
        EXPECT_TRUE(waitFor([&] { return !hasReply(); })) << "the finished reply is deleted";
    }
}

// Qt reports a connection dropped in the middle of a chunked body as "closed", or, when it has
// just read a whole chunk, now and then as the body's end: the stream has no end mark of its own
// to tell the two apart. Either way the answer ends and keeps what came.
TEST_F(ServerWayfellControllerTest, ADroppedConnectionEndsTheAnswerAndKeepsItsText)
{
    startAnswer();
    deliver(FakeAssistantServer::answerLine(QStringLiteral("kept")));
    server.reset();
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    ASSERT_EQ(chat()->count(), 2);
    EXPECT_EQ(row(1)->message(), "kept");
    // Both sides may be empty, when the drop is read as the body's end; the row and the model have
    // to agree either way.
    EXPECT_EQ(model()->errorMessage(), row(1)->errorMessage());
    EXPECT_FALSE(row(1)->userAborted());
    EXPECT_TRUE(waitFor([&] { return !hasReply(); })) << "the finished reply is deleted";
}

TEST_F(ServerWayfellControllerTest, AReplyOverTheSizeCapIsCutAndReported)
{
    const QByteArray first = FakeAssistantServer::answerLine(QStringLiteral("within the cap"));
    ServerWayfellController::Limits limits;
    // The first line fits with 10 bytes to spare. The second is cut after those 10, never becomes
    // a full line, and so leaves the text alone.
    limits.maxReplyBytes = first.size() + 10;
    controller.setLimits(limits);
    startAnswer();
    deliver(first + FakeAssistantServer::answerLine(QStringLiteral("beyond the cap")));
    EXPECT_TRUE(idle());
    EXPECT_EQ(row(1)->message(), "within the cap");
    EXPECT_THAT(row(1)->errorMessage().toStdString(), ::testing::HasSubstr("cut"));
    EXPECT_EQ(model()->errorMessage(), row(1)->errorMessage());
    EXPECT_TRUE(waitFor([&] { return !server.isConnected(); })) << "the transfer stops";
}

TEST_F(ServerWayfellControllerTest, ARedirectToAnotherHostIsNotFollowed)
{
    common::testing::LoopbackTcpPeer elsewhere;
    ASSERT_TRUE(controller.sendMessage(QStringLiteral("q")));
    ASSERT_TRUE(server.waitForRequest());
    // A 307 asks the client to repeat the POST with its body, so following it would carry the
    // question to the other listener.
    server.respond("307 Temporary Redirect",
        QStringLiteral("Location: http://localhost:%1/stream_log\r\n").arg(elsewhere.port()).toLatin1());
    server.close();
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    EXPECT_FALSE(row(1)->errorMessage().isEmpty());
    EXPECT_EQ(elsewhere.connections(), 0);
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(ServerWayfellControllerTest, AnAddressOffThisMachineOverHttpIsRefusedWithoutARequest)
{
    for (const char* url : {"http://192.0.2.7:8766", "ftp://127.0.0.1", "file:///tmp/answer", "not an address"}) {
        SCOPED_TRACE(url);
        controller.newChat();
        show.setWayfellUrl(QString::fromLatin1(url));
        // True even for a refused address: the question is taken into the chat, and its answer row
        // tells of the refusal.
        EXPECT_TRUE(controller.sendMessage(QStringLiteral("q")));
        EXPECT_FALSE(hasReply());
        EXPECT_TRUE(idle());
        ASSERT_EQ(chat()->count(), 2);
        EXPECT_FALSE(row(1)->errorMessage().isEmpty());
        EXPECT_EQ(model()->errorMessage(), row(1)->errorMessage());
    }
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(ServerWayfellControllerTest, AnHttpsHostOffThisMachineWaitsForTheOperatorOnce)
{
    show.setWayfellUrl(QStringLiteral("https://assistant.example:8766"));
    EXPECT_TRUE(controller.sendMessage(QStringLiteral("q1")));
    // The question is held: the answer counts as streaming although no request exists yet.
    EXPECT_EQ(model()->hostToConfirm(), "assistant.example");
    EXPECT_TRUE(model()->isStreaming());
    EXPECT_FALSE(hasReply());
    controller.confirmHost(false);
    EXPECT_TRUE(idle());
    EXPECT_TRUE(model()->hostToConfirm().isEmpty());
    EXPECT_TRUE(row(1)->userAborted());
    EXPECT_THAT(row(1)->errorMessage().toStdString(), ::testing::HasSubstr("assistant.example"));

    EXPECT_TRUE(controller.sendMessage(QStringLiteral("q2")));
    controller.confirmHost(true);
    EXPECT_TRUE(model()->hostToConfirm().isEmpty());
    EXPECT_TRUE(hasReply()) << "the question goes out";
    controller.stopStreaming(); // before the event loop lets it leave the machine
    // Asked without going through the controller, so the approval is remembered outside it.
    EXPECT_EQ(WayfellEndpoint::check(QStringLiteral("https://assistant.example:8766")).verdict(),
        WayfellEndpoint::Verdict::Allowed);
    EXPECT_EQ(WayfellEndpoint::check(QStringLiteral("https://other.example")).verdict(),
        WayfellEndpoint::Verdict::NeedsConfirmation);
    EXPECT_EQ(WayfellEndpoint::check(QStringLiteral("http://localhost:8766")).verdict(), WayfellEndpoint::Verdict::Allowed);
    EXPECT_EQ(WayfellEndpoint::check(QStringLiteral("http://[::1]:8766")).verdict(), WayfellEndpoint::Verdict::Allowed);
    // Confirmed above for https, the host is still refused over plain http.
    EXPECT_EQ(WayfellEndpoint::check(QStringLiteral("http://assistant.example")).verdict(),
        WayfellEndpoint::Verdict::Refused);
}

TEST_F(ServerWayfellControllerTest, AbortMidStreamKeepsTheTextAndStopsTheTransfer)
{
    startAnswer();
    deliver(FakeAssistantServer::answerLine(QStringLiteral("Half an")));
    controller.stopStreaming();
    EXPECT_TRUE(idle());
    EXPECT_EQ(row(1)->message(), "Half an");
    EXPECT_EQ(row(1)->errorMessage(), "Aborted by you");
    EXPECT_TRUE(row(1)->userAborted());
    // An abort marks its row alone; a failure of the service also sets the error on the model.
    EXPECT_TRUE(model()->errorMessage().isEmpty());
    ASSERT_TRUE(waitFor([&] { return !server.isConnected(); }));
    server.send(FakeAssistantServer::answerLine(QStringLiteral("Half an answer")));
    EXPECT_EQ(row(1)->message(), "Half an");
}

TEST_F(ServerWayfellControllerTest, AQuestionWhileAnAnswerStreamsAbortsItFirst)
{
    startAnswer(QStringLiteral("q1"));
    deliver(FakeAssistantServer::answerLine(QStringLiteral("a1")));
    ASSERT_TRUE(controller.sendMessage(QStringLiteral("q2")));
    ASSERT_EQ(chat()->count(), 4);
    EXPECT_EQ(row(1)->errorMessage(), "Aborted by you");
    EXPECT_TRUE(row(1)->userAborted());
    EXPECT_TRUE(model()->isStreaming());
    ASSERT_TRUE(server.waitForRequest());
    // Appended, because braces around a single QJsonArray may be read as a copy of it instead of
    // an array holding it. The aborted answer's text still counts as history.
    QJsonArray expected;
    expected.append(QJsonArray{"q1", "a1"});
    EXPECT_EQ(sentInput().value(QLatin1String("chat_history")).toArray(), expected);
    EXPECT_EQ(server.connections(), 2);
}

TEST_F(ServerWayfellControllerTest, NewChatWhileStreamingEmptiesTheChatForGood)
{
    startAnswer();
    controller.newChat();
    EXPECT_EQ(chat()->count(), 0);
    EXPECT_TRUE(idle());
    ASSERT_TRUE(waitFor([&] { return !server.isConnected(); }));
    // Checked again once the connection is gone: a late event of the old stream must not add a
    // row.
    EXPECT_EQ(chat()->count(), 0);
}

TEST_F(ServerWayfellControllerTest, WithoutAShowNothingIsSent)
{
    ServerWayfellController orphan(nullptr);
    // False and no rows: unlike a refused address, a missing show leaves the chat untouched.
    EXPECT_FALSE(orphan.sendMessage(QStringLiteral("q")));
    EXPECT_EQ(orphan.model()->chatModel()->count(), 0);
    EXPECT_FALSE(orphan.setModel(nullptr));
    EXPECT_TRUE(orphan.findChildren<QNetworkReply*>().isEmpty());
}

} // namespace
} // namespace tesmir
