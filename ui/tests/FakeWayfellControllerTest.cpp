/*
 * Runs the fake chat controller in real time and checks how its canned answer of 13 words grows in
 * the chat model. sendMessage() adds a question row and an empty answer row, then a timer child of
 * the controller appends one word per tick until the streaming flag drops. Stopping, starting a
 * new chat or reaching the last word must also get rid of that timer, so the tests look for it
 * among the controller's children. A last test checks that QML engines share one version object.
 */
#include "ui/FakeWayfellController.h"
#include "ui/tests/WarningFreeTest.h"

#include "common/testing/WaitFor.h"
#include "model/Version.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTimer>

#include <vector>

namespace tesmir {
namespace {

class FakeWayfellControllerTest : public test::WarningFreeTest {
protected:
    ChatModel* chat() const { return controller.model()->chatModel(); }
    ChatModelEntry* row(int index) const { return chat()->get(index); }
    // Counts spaces in the last row. Words arrive with their trailing space, as in "Hello ", so
    // after "Hello World! " this gives 2.
    int words() const { return row(chat()->count() - 1)->message().count(QLatin1Char(' ')); }
    bool timerGone() const
    {
        // A timer that has finished is deleted later, so pending deletions run first; otherwise it
        // would still be found among the children.
        common::testing::runDeferredDeletes();
        return controller.findChildren<QTimer*>().isEmpty();
    }

    FakeWayfellController controller;
    QAbstractItemModelTester tester{controller.model()->chatModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(FakeWayfellControllerTest, AnswersWordByWord)
{
    QSignalSpy tokens(controller.model(), &WayfellModel::streamTokenReceived);
    EXPECT_TRUE(controller.sendMessage(QStringLiteral("Where is the stage?")));
    ASSERT_EQ(chat()->count(), 2);
    EXPECT_EQ(row(0)->user(), "You");
    EXPECT_EQ(row(0)->message(), "Where is the stage?");
    EXPECT_EQ(row(1)->user(), "Wayfell");
    EXPECT_TRUE(row(1)->message().isEmpty());
    EXPECT_TRUE(controller.model()->isStreaming());
    // The refusal must come before any row is added, hence the unchanged count of 2 below.
    EXPECT_FALSE(controller.sendMessage(QStringLiteral("again"))) << "refused while streaming";
    EXPECT_EQ(chat()->count(), 2);

    ASSERT_TRUE(common::testing::waitFor([&] { return !controller.model()->isStreaming(); }));
    EXPECT_EQ(tokens.count(), 13);
    EXPECT_EQ(row(1)->message(), QString::fromUtf8("Hello World! How Are You Today ?\nThis is a fake message \xF0\x9F\xA5\xB3."));
    EXPECT_TRUE(timerGone());
}

// A word arrives no earlier than it is due: 1000 ms after the question, then every 100 ms.
TEST_F(FakeWayfellControllerTest, NoWordArrivesEarly)
{
    std::vector<qint64> arrivals;
    QElapsedTimer clock;
    QObject::connect(controller.model(), &WayfellModel::streamTokenReceived, [&] { arrivals.push_back(clock.elapsed()); });
    // The clock starts before the question is sent, so the measured times include the call itself
    // and can't make a punctual word look early.
    clock.start();
    controller.sendMessage(QStringLiteral("q"));
    // A coarse timer fires up to 5% early, or not, by the phase it starts at: the arrivals show
    // it only now and then.
    ASSERT_EQ(controller.findChildren<QTimer*>().size(), 1);
    EXPECT_EQ(controller.findChild<QTimer*>()->timerType(), Qt::PreciseTimer);
    ASSERT_TRUE(common::testing::waitFor([&] { return !controller.model()->isStreaming(); }));
    ASSERT_EQ(arrivals.size(), 13u);
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        // With 1000 ms and 100 ms, the 13th word (i = 12) is due at 1000 + 12 · 100 = 2200 ms.
        // Only the lower bound is checked, since a busy machine may deliver late.
        const qint64 due = FakeWayfellController::FIRST_WORD_MS + qint64(i) * FakeWayfellController::NEXT_WORD_MS;
        EXPECT_GE(arrivals[i], due) << "word " << i + 1;
    }
}

TEST_F(FakeWayfellControllerTest, StoppingKeepsTheWordsAndANewQuestionGetsANewRow)
{
    controller.sendMessage(QStringLiteral("q"));
    ASSERT_TRUE(common::testing::waitFor([&] { return words() >= 4; }));
    controller.stopStreaming();
    const QString kept = row(1)->message();
    EXPECT_FALSE(controller.model()->isStreaming());
    EXPECT_TRUE(timerGone());
    // Stopping through the controller does not mark the answer as aborted by the user.
    EXPECT_FALSE(row(1)->userAborted());
    EXPECT_TRUE(controller.sendMessage(QStringLiteral("next")));
    EXPECT_EQ(chat()->count(), 4);
    EXPECT_EQ(row(1)->message(), kept);
    // The answer to "next" is still pending here, so a new chat has to stop the timer as well as
    // empty the rows.
    controller.newChat();
    EXPECT_EQ(chat()->count(), 0);
    EXPECT_TRUE(timerGone());
}

TEST_F(FakeWayfellControllerTest, AWordAfterAQuestionRowStartsAnAnswerRow)
{
    controller.sendMessage(QStringLiteral("q"));
    // The first word is not due yet, so this becomes row 2, after the empty answer in row 1. When
    // the word comes, the last row isn't an answer, so a fourth row is started and the word isn't
    // put into the user's text.
    auto* interjection = new ChatModelEntry;
    interjection->setUser(QStringLiteral("You"));
    chat()->append(interjection);
    ASSERT_TRUE(common::testing::waitFor([&] { return chat()->count() == 4; }));
    EXPECT_EQ(row(3)->user(), "Wayfell");
    EXPECT_EQ(row(3)->message(), "Hello ");
    controller.stopStreaming();
}

TEST_F(FakeWayfellControllerTest, WithoutAModelTheAnswerRunsThroughNothing)
{
    WayfellModel* own = controller.model();
    // Resetting detaches the model but leaves it a child of the controller, so `own` stays valid.
    // The timer still runs through all its words and ends, without writing to the detached model.
    controller.resetModel();
    EXPECT_EQ(own->parent(), &controller);
    EXPECT_TRUE(controller.sendMessage(QStringLiteral("q")));
    ASSERT_TRUE(common::testing::waitFor([&] { return timerGone(); }));
    EXPECT_EQ(own->chatModel()->count(), 0);
}

TEST(VersionSingletonTest, EveryEngineSharesTheProcessObject)
{
    auto first = std::make_unique<QQmlEngine>();
    QQmlEngine second;
    QObject* a = Version::setVersion(first.get(), first.get());
    QObject* b = Version::setVersion(&second, &second);
    EXPECT_EQ(a, b);
    // An engine deletes a singleton object it owns. C++ ownership keeps the shared object alive
    // when the first engine goes, so the second can still read it.
    EXPECT_EQ(QQmlEngine::objectOwnership(a), QQmlEngine::CppOwnership);
    first.reset();
    EXPECT_EQ(a->property("readable").toString(), "1.5.6");
}

} // namespace
} // namespace tesmir
