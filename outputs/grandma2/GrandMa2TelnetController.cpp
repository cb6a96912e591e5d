/*
 * Runs the login dialogue of a telnet command line as a small state machine fed one line at a
 * time. Each line enters through handleString, which tests it in a set order, and `_state` decides
 * how much of it matters; what goes out leaves through requestSendString. A login moves to
 * WaitLoginSuccess, and the answer then leads to WaitMessage or to LoginError, where a timer tries
 * again. Texts that the handlers store or log pass through masked() first, while the login command
 * itself carries the password in clear.
 */
#include "outputs/grandma2/GrandMa2TelnetController.h"

#include "common/Assign.h"
#include "common/qt/SignalMerger.h"

#include <QRegularExpression>
#include <QTimer>

#include <optional>

namespace tesmir {

namespace {

const QString PLEASE_LOGIN = QStringLiteral("Please login !");
const QString LOGIN_INCORRECT = QStringLiteral("Login incorrect");
const QString ERROR_PREFIX = QStringLiteral("Error : ");
const QString EXECUTING_PREFIX = QStringLiteral("Executing : ");
const QString GMA2_ERROR_PREFIX = QStringLiteral("Error #");
const QString LOGGED_IN_PREFIX = QStringLiteral("Logged in as User '");
const QString LOGOUT = QStringLiteral("Logout");

constexpr int LOGIN_NEEDED = 43;
constexpr int USER_DOES_NOT_EXIST = 72;

// Capture 1 of `pattern` in a line that starts with `prefix`, else nothing.
std::optional<QString> capture(const QString& line, const QString& prefix, const QRegularExpression& pattern)
{
    // The patterns are not anchored, so this test ties them to the start of the line: `note Error
    // : x` gives nothing, though errorPattern alone would find `x` in it.
    if (!line.startsWith(prefix))
        return std::nullopt;
    const auto match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

const QRegularExpression& errorPattern()
{
    static const QRegularExpression pattern(QStringLiteral("Error : (.*)"));
    return pattern;
}

const QRegularExpression& executingPattern()
{
    static const QRegularExpression pattern(QStringLiteral("Executing : (.*)"));
    return pattern;
}

const QRegularExpression& gma2ErrorPattern()
{
    static const QRegularExpression pattern(QStringLiteral("Error #([0-9]{1,2}): (.*)"));
    return pattern;
}

const QRegularExpression& loggedInPattern()
{
    // The name may hold apostrophes and is matched greedily, so `'a'b'` gives `a'b`. A bare `''`
    // gives an empty name, which is still a match.
    static const QRegularExpression pattern(
        QStringLiteral(R"(Logged in as User \'([a-zA-Z0-9 \*\-\:\.\/()'_=+@`#]*)\')"));
    return pattern;
}

// The name of a login answer, empty when the answer names nobody; nothing for another line.
std::optional<QString> loginAnswer(const QString& line) { return capture(line, LOGGED_IN_PREFIX, loggedInPattern()); }

} // namespace

GrandMa2TelnetController::GrandMa2TelnetController(QObject* parent)
    : QObject(parent)
    , _merger(new common::qt::SignalMerger(this))
    , _retryTimer(new QTimer(this))
{
    // Single shot, as onLoggingError starts it anew for each failure.
    _retryTimer->setSingleShot(true);
    _retryTimer->setTimerType(Qt::VeryCoarseTimer);
    connect(this, &GrandMa2TelnetController::userNameChanged, _merger, &common::qt::SignalMerger::trigger);
    connect(this, &GrandMa2TelnetController::userPasswordChanged, _merger, &common::qt::SignalMerger::trigger);
    // New credentials take the same way as a timed retry, so they are tried without waiting for
    // the timer.
    connect(_merger, &common::qt::SignalMerger::triggered, this, &GrandMa2TelnetController::onRetryLogging);
    connect(_retryTimer, &QTimer::timeout, this, &GrandMa2TelnetController::onRetryLogging);
    setInfo(Error, tr("Disconnected"));
}

bool GrandMa2TelnetController::setUserName(const QString& value)
{
    return common::assignAndNotify(this, _userName, value, &GrandMa2TelnetController::userNameChanged);
}

bool GrandMa2TelnetController::setUserPassword(const QString& value)
{
    return common::assignAndNotify(this, _userPassword, value, &GrandMa2TelnetController::userPasswordChanged);
}

bool GrandMa2TelnetController::setInfoType(const int& value)
{
    return common::assignAndNotify(this, _infoType, value, &GrandMa2TelnetController::infoTypeChanged);
}

bool GrandMa2TelnetController::setInfoMessage(const QString& value)
{
    return common::assignAndNotify(this, _infoMessage, value, &GrandMa2TelnetController::infoMessageChanged);
}

bool GrandMa2TelnetController::setLastErrorId(const int& value)
{
    return common::assignAndNotify(this, _lastErrorId, value, &GrandMa2TelnetController::lastErrorIdChanged);
}

bool GrandMa2TelnetController::setLastError(const QString& value)
{
    return common::assignAndNotify(this, _lastError, value, &GrandMa2TelnetController::lastErrorChanged);
}

// Read only when the timer is started, so a retry already pending keeps its old period.
bool GrandMa2TelnetController::setLoginErrorPeriodMs(const int& value)
{
    return common::assignAndNotify(
        this, _loginErrorPeriodMs, value, &GrandMa2TelnetController::loginErrorPeriodMsChanged);
}

bool GrandMa2TelnetController::setState(const State& value)
{
    return common::assignAndNotify(this, _state, value, &GrandMa2TelnetController::stateChanged);
}

bool GrandMa2TelnetController::setLogIncoming(const bool& value)
{
    return common::assignAndNotify(this, _logIncoming, value, &GrandMa2TelnetController::logIncomingChanged);
}

bool GrandMa2TelnetController::setLogOutgoing(const bool& value)
{
    return common::assignAndNotify(this, _logOutgoing, value, &GrandMa2TelnetController::logOutgoingChanged);
}

// A slot run directly by infoMessageChanged still sees the old infoType; one that needs both has
// to read them later.
void GrandMa2TelnetController::setInfo(int level, const QString& message)
{
    setInfoMessage(masked(message));
    setInfoType(level);
}

bool GrandMa2TelnetController::isStringMatchingPleaseLogin(const QString& line) { return line.contains(PLEASE_LOGIN); }

bool GrandMa2TelnetController::isStringMatchingLoginIncorrect(const QString& line)
{
    return line.contains(LOGIN_INCORRECT);
}

// Empty stands both for another kind of line and for a bare `Error : `; handleString passes either
// on to its later tests.
QString GrandMa2TelnetController::getErrorFromMessage(const QString& line)
{
    return capture(line, ERROR_PREFIX, errorPattern()).value_or(QString());
}

QString GrandMa2TelnetController::getExecutingFromMessage(const QString& line)
{
    return capture(line, EXECUTING_PREFIX, executingPattern()).value_or(QString());
}

QPair<int, QString> GrandMa2TelnetController::getGma2ErrorFromMessage(const QString& line)
{
    if (!line.startsWith(GMA2_ERROR_PREFIX))
        return {-1, QString()};
    const auto match = gma2ErrorPattern().match(line);
    if (!match.hasMatch())
        return {-1, QString()};
    return {match.captured(1).toInt(), match.captured(2)};
}

// Folds "no login answer" and "an answer with an empty name" into one empty string.
// handleLoginAnswer needs them apart and calls loginAnswer itself.
QString GrandMa2TelnetController::getLoggedInAsUserName(const QString& line)
{
    return loginAnswer(line).value_or(QString());
}

bool GrandMa2TelnetController::isCredentialUnsafe(const QString& value)
{
    return value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'));
}

// Line breaks count as white space, so a command leaves as a single line. Runs of blanks inside
// quotes shrink to one as well.
void GrandMa2TelnetController::sendCommand(QString message) { emit requestSendString(message.simplified()); }

// The login goes out as written, not simplified: blanks inside a password are part of it.
void GrandMa2TelnetController::login()
{
    stopRetryTimer();
    if (_userName.isEmpty()) {
        setInfo(Error, tr("Fail to connect with empty username"));
        onLoggingError();
        return;
    }
    // A quote or a line break would end the quoted text and turn the rest into console commands.
    if (isCredentialUnsafe(_userName) || isCredentialUnsafe(_userPassword)) {
        setInfo(Error, tr("User name and password can't contain a double quote or a line break"));
        // Set directly and not through onLoggingError, so no timer starts: the same text would
        // only be refused again. A changed credential comes back through onRetryLogging.
        setState(LoginError);
        return;
    }
    // Set before the command leaves, because handleString reads login answers only in this state.
    setState(WaitLoginSuccess);
    // Both values go into one arg() call, which fills the places in a single pass: a user name
    // holding `%2` stays as typed, where chained calls would put the password there.
    const QString command = _userPassword.isEmpty()
        ? QStringLiteral("Login \"%1\"").arg(_userName)
        : QStringLiteral("Login \"%1\" \"%2\"").arg(_userName, _userPassword);
    emit requestSendString(command.trimmed());
}

// Starting a running timer begins its period again, so repeated failures push back the one retry
// and don't add more. With no user name there is nothing to retry.
void GrandMa2TelnetController::onLoggingError()
{
    setState(LoginError);
    if (_userName.isEmpty())
        stopRetryTimer();
    else
        _retryTimer->start(_loginErrorPeriodMs);
}

// In WaitPleaseLogin the console has not asked yet, so credentials set before a connection send
// nothing and wait for the prompt.
void GrandMa2TelnetController::onRetryLogging()
{
    stopRetryTimer();
    if (_state != WaitPleaseLogin)
        login();
}

// Credentials and log flags stay. The retry timer is not stopped, but if it fires before the next
// login, onRetryLogging finds WaitPleaseLogin and sends nothing.
void GrandMa2TelnetController::clear()
{
    setState(WaitPleaseLogin);
    setInfoMessage(QString());
    setInfoType(Info);
    setLastError(QString());
    setLastErrorId(0);
}

void GrandMa2TelnetController::handleString(QString message)
{
    // Heeded in every state, so a console that asks again in mid-session gets a new login.
    if (isStringMatchingPleaseLogin(message)) {
        login();
        return;
    }
    if (_state == WaitLoginSuccess && isStringMatchingLoginIncorrect(message)) {
        setInfo(Error, tr("User '%1' password is incorrect").arg(_userName));
        sendLogout();
        onLoggingError();
        return;
    }
    if (const QString error = getErrorFromMessage(message); !error.isEmpty()) {
        // WaitLoginSuccess is left out: a numbered error after this line must still count as a
        // failed login, which handleGma2Error tells by that state.
        if (_state == WaitMessage || _state == LoginError || _state == WaitForError)
            setState(WaitForError);
        if (_logIncoming)
            emit logError(masked(QStringLiteral("Error : %1").arg(error)));
        return;
    }
    if (const QString executing = getExecutingFromMessage(message); !executing.isEmpty()) {
        if (_logOutgoing)
            emit logInfo(masked(QStringLiteral("Executing : %1").arg(executing)));
        return;
    }
    // A line without a match gives -1 and `Error #0: x` gives 0; both go on to the last test.
    if (const auto error = getGma2ErrorFromMessage(message); error.first >= 1) {
        handleGma2Error(error.first, error.second);
        return;
    }
    if (_state == WaitLoginSuccess)
        handleLoginAnswer(message);
}

// The state decides what a number means. Error 72 during a login reports the unknown user, sends
// Logout and starts the retry timer; the same 72 in WaitForError is recorded and merely ends the
// wait, back to WaitMessage.
void GrandMa2TelnetController::handleGma2Error(int number, const QString& text)
{
    setLastError(masked(text));
    setLastErrorId(number);
    if (_logIncoming)
        emit logError(masked(QStringLiteral("Error #%1: %2").arg(number).arg(text)));
    if (number == LOGIN_NEEDED) {
        // Logs in at once only when no login is pending. If the pending one is itself answered
        // this way, the retry is left to the timer, or logins and errors could follow each other
        // without pause.
        if (_state != WaitLoginSuccess) {
            login();
            return;
        }
        setInfo(Error, tr("User '%1' disconnected due to LOGIN NEEDED error").arg(_userName));
        onLoggingError();
        return;
    }
    if (_state == WaitForError) {
        setState(WaitMessage);
        return;
    }
    if (_state != WaitLoginSuccess)
        return;
    if (number == USER_DOES_NOT_EXIST) {
        setInfo(Error, tr("User '%1' doesn't exist").arg(_userName));
        sendLogout();
    }
    // Any other number fails the login too, but leaves the info message alone; its text is in
    // lastError.
    onLoggingError();
}

// Only a line that is a login answer counts: with an empty user name, any other line would
// pass for one naming nobody.
void GrandMa2TelnetController::handleLoginAnswer(const QString& line)
{
    const auto name = loginAnswer(line);
    if (!name)
        return;
    if (name->compare(_userName, Qt::CaseInsensitive) == 0) {
        setInfo(Info, tr("Logged in as User '%1'").arg(_userName));
        setState(WaitMessage);
        return;
    }
    // An answer naming nobody neither passes nor fails the login: the state stays
    // WaitLoginSuccess.
    if (name->isEmpty())
        return;
    setInfo(Error, tr("Logged in as wrong user '%1' instead of '%2'").arg(*name, _userName));
    sendLogout();
    onLoggingError();
}

void GrandMa2TelnetController::sendLogout() { sendCommand(LOGOUT); }

QString GrandMa2TelnetController::masked(const QString& text) const
{
    // Replacing an empty string would put the mask around every character of the text.
    if (_userPassword.isEmpty())
        return text;
    return QString(text).replace(_userPassword, MASK);
}

void GrandMa2TelnetController::stopRetryTimer()
{
    if (_retryTimer->isActive())
        _retryTimer->stop();
}

} // namespace tesmir
