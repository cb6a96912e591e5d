/*
 * Drives the login controller with console lines and checks what it sends, logs and remembers,
 * with no socket involved. A recorder keeps its signals in lists, and a table of cases puts the
 * controller in a start state, hands it lines and compares the outcome; further tests cover the
 * line parsers, masking, retry and reset. The last test feeds raw bytes through the telnet parser
 * instead, so line splitting and damaged input take part as well. Some effects come from queued
 * calls or the retry timer, so the tests concerned run the event loop before they check.
 */
#include "outputs/grandma2/GrandMa2TelnetController.h"
#include "outputs/grandma2/tests/ConsoleDialogue.h"

#include "common/testing/ParamNames.h"
#include "common/testing/WaitFor.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using common::testing::runQueued;
using common::testing::waitFor;
using State = GrandMa2TelnetController::State;

// A controller whose sent strings and log lines are recorded.
struct Recorder {
    // With the default arguments the user is "guest" and the password is empty, so a login reads
    // Login "guest" with no second quoted text.
    explicit Recorder(const QString& user = QStringLiteral("guest"), const QString& password = {})
    {
        controller.setUserName(user);
        controller.setUserPassword(password);
        // Changed credentials act in a later turn of the event loop, as
        // CredentialChangesOfOneTurnLogInOnce shows. The queue is emptied before the signals are
        // connected, so that nothing left over from this setup lands in the lists.
        runQueued();
        // The lambdas hold this, so a recorder has to stay where it was built; its QObject member
        // already rules out copying.
        QObject::connect(&controller, &GrandMa2TelnetController::requestSendString, [this](const QString& s) { sent << s; });
        QObject::connect(&controller, &GrandMa2TelnetController::logInfo, [this](const QString& s) { infos << s; });
        QObject::connect(&controller, &GrandMa2TelnetController::logError, [this](const QString& s) { errors << s; });
    }

    GrandMa2TelnetController controller;
    QStringList sent;
    QStringList infos;
    QStringList errors;
};

TEST(GrandMa2TelnetController, StartsDisconnectedWithoutCredentials)
{
    GrandMa2TelnetController controller;
    EXPECT_EQ(controller.userName(), QString());
    EXPECT_EQ(controller.userPassword(), QString());
    EXPECT_EQ(controller.infoMessage(), "Disconnected");
    EXPECT_EQ(controller.infoType(), GrandMa2TelnetController::Error);
    EXPECT_EQ(controller.state(), State::WaitPleaseLogin);
    EXPECT_EQ(controller.loginErrorPeriodMs(), 10000);
    // Qt keeps a very coarse timer to the full second, which is precise enough for a period of ten
    // seconds.
    EXPECT_EQ(controller.retryTimer()->timerType(), Qt::VeryCoarseTimer);
}

// One row of the table: credentials, start state and lines go in, the rest is what must hold after
// the last line. The sent strings are compared as a whole list, so an extra one fails the row too.
struct LineCase {
    const char* name;
    QString user;
    QString password;
    State from;
    QStringList lines;
    QStringList sent;
    State to;
    QString info; // empty: the info stays as it was
    // Stays 0 when no numbered error was accepted, which is how the rows with "#123" and "#0" show
    // that their lines were not taken as numbers.
    int lastErrorId;
    bool retry; // the retry timer runs afterwards
};

class ConsoleLines : public ::testing::TestWithParam<LineCase> {};

// Handles all lines of a row without running the event loop in between, so the retry timer can be
// found armed but can't have fired.
TEST_P(ConsoleLines, MoveTheDialogue)
{
    const LineCase& c = GetParam();
    Recorder r(c.user, c.password);
    // A marker text: a row with an empty info then proves that the controller left the info alone,
    // which a cleared info would not pass.
    r.controller.setInfo(GrandMa2TelnetController::Info, QStringLiteral("before"));
    // Jumps straight into the start state without the lines that lead there, so a row tests one
    // step of the dialogue by itself.
    r.controller.setState(c.from);
    for (const auto& line : c.lines)
        r.controller.handleString(line);
    EXPECT_EQ(r.sent, c.sent);
    EXPECT_EQ(r.controller.state(), c.to);
    EXPECT_EQ(r.controller.infoMessage(), c.info.isEmpty() ? QStringLiteral("before") : c.info);
    EXPECT_EQ(r.controller.lastErrorId(), c.lastErrorId);
    EXPECT_EQ(r.controller.retryTimer()->isActive(), c.retry);
    if (c.retry) {
        EXPECT_EQ(r.controller.retryTimer()->interval(), 10000);
    }
}

const QString guest = QStringLiteral("guest");
// The command for an empty password. A password follows as a second quoted text with its blanks
// kept, as in PasswordBlanksSurvive.
const QString loginGuest = QStringLiteral("Login \"guest\"");

// The same line means different things by state. "Error #72" during the login sends Logout and
// ends in LoginError, after an announced error it leads back to WaitMessage, and in WaitMessage it
// changes just the stored error. The retry timer is armed when the console turned a login down,
// but not when the credentials could not be sent at all: an empty user, a double quote or a line
// break. gtest needs the generated names to be unique.
INSTANTIATE_TEST_SUITE_P(, ConsoleLines,
    ::testing::Values(
        LineCase {"PromptLogsIn", guest, {}, State::WaitPleaseLogin, {"Please login !"}, {loginGuest},
            State::WaitLoginSuccess, {}, 0, false},
        LineCase {"PromptInsideTextLogsIn", guest, {}, State::WaitMessage, {"[x] Please login ! [y]"}, {loginGuest},
            State::WaitLoginSuccess, {}, 0, false},
        LineCase {"PasswordBlanksSurvive", guest, "pass  word", State::WaitPleaseLogin, {"Please login !"},
            {"Login \"guest\" \"pass  word\""}, State::WaitLoginSuccess, {}, 0, false},
        LineCase {"AnswerIgnoresCase", guest, {}, State::WaitLoginSuccess, {"Logged in as User 'GUEST'"}, {},
            State::WaitMessage, "Logged in as User 'guest'", 0, false},
        LineCase {"WrongUserLogsOut", guest, {}, State::WaitLoginSuccess, {"Logged in as User 'operator'"},
            {"Logout"}, State::LoginError, "Logged in as wrong user 'operator' instead of 'guest'", 0, true},
        LineCase {"WrongUserLaterIgnored", guest, {}, State::WaitMessage, {"Logged in as User 'operator'"}, {},
            State::WaitMessage, {}, 0, false},
        LineCase {"OtherLineIsNoAnswer", guest, {}, State::WaitLoginSuccess, {"[Channel]>"}, {},
            State::WaitLoginSuccess, {}, 0, false},
        LineCase {"PasswordIncorrect", guest, "x", State::WaitLoginSuccess, {"Login incorrect"}, {"Logout"},
            State::LoginError, "User 'guest' password is incorrect", 0, true},
        LineCase {"IncorrectLaterIgnored", guest, {}, State::WaitMessage, {"Login incorrect"}, {}, State::WaitMessage,
            {}, 0, false},
        LineCase {"ErrorThenNumber", guest, {}, State::WaitMessage, {"Error : text", "Error #1: UNKNOWN COMMAND"}, {},
            State::WaitMessage, {}, 1, false},
        LineCase {"ErrorWaitsForNumber", guest, {}, State::LoginError, {"Error : text"}, {}, State::WaitForError, {},
            0, false},
        LineCase {"ErrorBeforeLoginKeepsState", guest, {}, State::WaitLoginSuccess, {"Error : text"}, {},
            State::WaitLoginSuccess, {}, 0, false},
        LineCase {"ThreeDigitsIsNoNumber", guest, {}, State::WaitForError, {"Error #123: x"}, {}, State::WaitForError,
            {}, 0, false},
        LineCase {"ZeroIsNoNumber", guest, {}, State::WaitForError, {"Error #0: x"}, {}, State::WaitForError, {}, 0,
            false},
        LineCase {"LoginNeededLogsInAgain", guest, {}, State::WaitMessage, {"Error #43: LOGIN NEEDED"}, {loginGuest},
            State::WaitLoginSuccess, {}, 43, false},
        LineCase {"LoginNeededAtLogin", guest, {}, State::WaitLoginSuccess, {"Error #43: LOGIN NEEDED"}, {},
            State::LoginError, "User 'guest' disconnected due to LOGIN NEEDED error", 43, true},
        LineCase {"UnknownUserAtLogin", guest, {}, State::WaitLoginSuccess, {"Error #72: NO USER"}, {"Logout"},
            State::LoginError, "User 'guest' doesn't exist", 72, true},
        LineCase {"UnknownUserAfterError", guest, {}, State::WaitForError, {"Error #72: NO USER"}, {},
            State::WaitMessage, {}, 72, false},
        LineCase {"NumberAtLoginFails", guest, {}, State::WaitLoginSuccess, {"Error #5: x"}, {}, State::LoginError,
            {}, 5, true},
        LineCase {"NumberWhileIdleStays", guest, {}, State::WaitMessage, {"Error #72: x"}, {}, State::WaitMessage, {},
            72, false},
        LineCase {"EmptyUserNoRetry", {}, {}, State::WaitPleaseLogin, {"Please login !"}, {}, State::LoginError,
            "Fail to connect with empty username", 0, false},
        LineCase {"EmptyUserAnswersOnlyToAnswer", {}, {}, State::WaitLoginSuccess, {"[Channel]>"}, {},
            State::WaitLoginSuccess, {}, 0, false},
        LineCase {"QuoteInPasswordRefused", guest, "a\" ; Delete All ; \"", State::WaitPleaseLogin,
            {"Please login !"}, {}, State::LoginError,
            "User name and password can't contain a double quote or a line break", 0, false},
        LineCase {"LineBreakInUserRefused", "guest\r\nDelete", {}, State::WaitPleaseLogin, {"Please login !"}, {},
            State::LoginError, "User name and password can't contain a double quote or a line break", 0, false},
        LineCase {"LineFeedInPasswordRefused", guest, "a\nb", State::WaitPleaseLogin, {"Please login !"}, {},
            State::LoginError, "User name and password can't contain a double quote or a line break", 0, false}),
    common::testing::ByName());

// The parsers are static and need no dialogue. A line that doesn't fit yields an empty string, or
// -1 with an empty text for numbered errors.
TEST(GrandMa2TelnetController, LineTestsReadTheConsoleForms)
{
    using C = GrandMa2TelnetController;
    EXPECT_EQ(C::getErrorFromMessage("Error : bad"), "bad");
    // The error form has to begin the line, unlike the login prompt, which PromptInsideTextLogsIn
    // finds in the middle of other text.
    EXPECT_EQ(C::getErrorFromMessage("x Error : bad"), QString());
    EXPECT_EQ(C::getExecutingFromMessage("Executing : Go"), "Go");
    EXPECT_EQ(C::getGma2ErrorFromMessage("Error #12: twelve"), qMakePair(12, QStringLiteral("twelve")));
    EXPECT_EQ(C::getGma2ErrorFromMessage("Error #x: none"), qMakePair(-1, QString()));
    // The quote is an allowed character: more quoted text on the line is taken in.
    EXPECT_EQ(C::getLoggedInAsUserName("Logged in as User 'guest' at 'desk'"), "guest' at 'desk");
    EXPECT_EQ(C::getLoggedInAsUserName("Logged in as User 'a b-c:d.e/f(g)_=+@`#*'"), "a b-c:d.e/f(g)_=+@`#*");
    // One character outside the allowed set, here the exclamation mark, voids the whole match; the
    // name is not cut short at it.
    EXPECT_EQ(C::getLoggedInAsUserName("Logged in as User 'x!'"), QString());
}

// Switching the logs off must hide lines without stopping the dialogue: the lists keep their sizes
// of 1 and 2, while error 8 and its text are still stored.
TEST(GrandMa2TelnetController, LogSwitchesSilenceOnlyTheLines)
{
    Recorder r;
    r.controller.setState(State::WaitMessage);
    r.controller.handleString("Executing : Go");
    r.controller.handleString("Error : bad");
    r.controller.handleString("Error #7: seven");
    EXPECT_EQ(r.infos, QStringList({"Executing : Go"}));
    EXPECT_EQ(r.errors, QStringList({"Error : bad", "Error #7: seven"}));

    r.controller.setLogIncoming(false);
    r.controller.setLogOutgoing(false);
    r.controller.handleString("Executing : Go");
    r.controller.handleString("Error : bad");
    r.controller.handleString("Error #8: eight");
    EXPECT_EQ(r.infos.size(), 1);
    EXPECT_EQ(r.errors.size(), 2);
    EXPECT_EQ(r.controller.lastErrorId(), 8);
    EXPECT_EQ(r.controller.lastError(), "eight");
    EXPECT_EQ(r.controller.state(), State::WaitMessage);
}

// The mask replaces the password wherever it occurs in the text, not just in an echoed login:
// "Error #3: tulpe" becomes "Error #3: ***". The stored error is masked as well, since it can be
// read apart from the log.
TEST(GrandMa2TelnetController, PasswordNeverReachesALogLine)
{
    Recorder r(QStringLiteral("guest"), QStringLiteral("tulpe"));
    r.controller.setState(State::WaitMessage);
    r.controller.handleString(R"(Executing : Login "guest" "tulpe")");
    r.controller.handleString(R"(Error : Login "guest" "tulpe")");
    r.controller.handleString(R"(Error #3: tulpe)");
    EXPECT_EQ(r.infos, QStringList({R"(Executing : Login "guest" "***")"}));
    EXPECT_EQ(r.errors, QStringList({R"(Error : Login "guest" "***")", "Error #3: ***"}));
    EXPECT_EQ(r.controller.lastError(), "***");
}

TEST(GrandMa2TelnetController, CredentialChangesOfOneTurnLogInOnce)
{
    Recorder r;
    r.controller.handleString("Please login !");
    r.controller.handleString("Login incorrect");
    ASSERT_EQ(r.controller.state(), State::LoginError);
    // Drops the Login and Logout of the failed attempt, so that the list below holds what the new
    // credentials cause.
    r.sent.clear();
    r.controller.setUserName(QStringLiteral("operator"));
    r.controller.setUserPassword(QStringLiteral("pw"));
    // Both setters ran in one turn, so a single login carries both new values. A login sent from
    // within each setter would first have gone out with "operator" and the old empty password.
    runQueued();
    EXPECT_EQ(r.sent, QStringList({R"(Login "operator" "pw")"}));
    EXPECT_EQ(r.controller.state(), State::WaitLoginSuccess);
}

TEST(GrandMa2TelnetController, RetryTimerLogsInAgainUnlessCleared)
{
    Recorder r;
    // Has to come before the failed login, which starts the timer with the period set at that
    // time.
    r.controller.setLoginErrorPeriodMs(1);
    r.controller.handleString("Please login !");
    r.controller.handleString("Login incorrect");
    ASSERT_TRUE(waitFor([&] { return r.sent.size() == 3; }));
    EXPECT_EQ(r.sent, QStringList({"Login \"guest\"", "Logout", "Login \"guest\""}));

    // The second failure adds another Logout, which makes four sent strings, and arms the timer
    // again.
    r.controller.handleString("Login incorrect");
    ASSERT_TRUE(r.controller.retryTimer()->isActive());
    r.controller.clear();
    // Passes whether clear stops the timer at once or lets it run out without effect; what counts
    // is that no fifth string follows.
    ASSERT_TRUE(waitFor([&] { return !r.controller.retryTimer()->isActive(); }));
    runQueued();
    EXPECT_EQ(r.sent.size(), 4) << "a connection that dropped logs in only at the next prompt";
    EXPECT_EQ(r.controller.state(), State::WaitPleaseLogin);
}

TEST(GrandMa2TelnetController, ClearForgetsTheDialogue)
{
    Recorder r;
    r.controller.setState(State::WaitForError);
    r.controller.handleString("Error #9: nine");
    r.controller.clear();
    EXPECT_EQ(r.controller.state(), State::WaitPleaseLogin);
    EXPECT_EQ(r.controller.infoMessage(), QString());
    // A cleared controller differs from a new one, which shows "Disconnected" with the type Error.
    EXPECT_EQ(r.controller.infoType(), GrandMa2TelnetController::Info);
    EXPECT_EQ(r.controller.lastError(), QString());
    EXPECT_EQ(r.controller.lastErrorId(), 0);
}

TEST(GrandMa2TelnetController, CommandsAreSimplified)
{
    Recorder r;
    // The line break inside the text turns into a blank like other white space, so one call can't
    // put two command lines on the wire. Text of blanks alone becomes an empty string, which is
    // still sent.
    r.controller.sendCommand(QStringLiteral("  Go   Executor\t1.101 \r\n Delete All "));
    r.controller.sendCommand(QStringLiteral("   "));
    EXPECT_EQ(r.sent, QStringList({"Go Executor 1.101 Delete All", ""}));
}

// The console's bytes through the telnet parser: the whole session, then every cut and every
// damaged byte of it, leave the dialogue in a known state without leaking the password.
TEST(GrandMa2ConsoleBytes, SessionTruncationsAndCorruptionsStaySound)
{
    using testing::ConsoleDialogue;
    const std::string& session = testing::consoleTranscript();
    {
        ConsoleDialogue whole;
        whole.feed(session);
        // The first login answers the prompt, the second the LOGIN NEEDED error that arrives after
        // a successful login.
        EXPECT_EQ(whole.sent, QStringList({ConsoleDialogue::LOGIN, ConsoleDialogue::LOGIN}));
        EXPECT_EQ(whole.controller.state(), State::WaitMessage);
        EXPECT_EQ(whole.controller.lastErrorId(), 43);
        EXPECT_TRUE(whole.logs.contains(R"(Executing : Login "guest" "***")"));
        EXPECT_EQ(whole.fault(), "");
    }
    // Tries each length from 0 to one byte short of the session, with a new dialogue each time, so
    // the connection may end in the middle of an escape sequence, a name or the echoed password.
    for (std::size_t size = 0; size < session.size(); ++size) {
        ConsoleDialogue cut;
        cut.feed(session.substr(0, size));
        ASSERT_EQ(cut.fault(), "") << "cut at " << size;
    }
    for (std::size_t at = 0; at < session.size(); ++at) {
        // Among the values are a line feed, which splits a line in two, both kinds of quote, which
        // can end a name early, and 0xff, which never occurs in valid UTF-8. The dialogue may then
        // take another course, so fault checks just the rules that hold on any of them.
        for (const std::uint8_t value : {0x00, 0x0a, 0x1b, 0x22, 0x27, 0x5c, 0xff}) {
            std::string damaged = session;
            damaged[at] = char(value);
            ConsoleDialogue dialogue;
            dialogue.feed(damaged);
            // The cast makes the stream print a number; a uint8_t would come out as a raw
            // character.
            ASSERT_EQ(dialogue.fault(), "") << "byte " << at << " set to " << int(value);
        }
    }
}

} // namespace
} // namespace tesmir
