#pragma once

#include <QObject>
#include <QPair>
#include <QString>

class QTimer;

namespace common::qt {
class SignalMerger;
}

namespace tesmir {

// The dialogue with a grandMA2 console's command line: logs in when the console asks, checks
// its answer, retries a failed login on a timer, sends the show's commands and reads the
// console's error and echo lines. It sees lines, not the connection: `handleString` takes what
// the console sends, `requestSendString` asks for a string to go out. No credential is built
// in: the module hands in the user name and password. The password never reaches a log line
// or a message. Main thread.
class GrandMa2TelnetController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString userPassword READ userPassword WRITE setUserPassword NOTIFY userPasswordChanged)
    Q_PROPERTY(int infoType READ infoType NOTIFY infoTypeChanged)
    Q_PROPERTY(QString infoMessage READ infoMessage NOTIFY infoMessageChanged)
    Q_PROPERTY(int lastErrorId READ lastErrorId NOTIFY lastErrorIdChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(int loginErrorPeriodMs READ loginErrorPeriodMs NOTIFY loginErrorPeriodMsChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool logIncoming READ logIncoming WRITE setLogIncoming NOTIFY logIncomingChanged)
    Q_PROPERTY(bool logOutgoing READ logOutgoing WRITE setLogOutgoing NOTIFY logOutgoingChanged)

public:
    enum State {
        WaitPleaseLogin = 0,
        WaitLoginSuccess = 1,
        WaitMessage = 2,
        LoginError = 3,
        WaitForError = 4,
    };
    Q_ENUM(State)

    // Levels of `infoType`, as the module's messages have them.
    enum Level {
        Debug = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
    };

    static constexpr int DEFAULT_LOGIN_ERROR_PERIOD_MS = 10000;
    static inline const QString MASK = QStringLiteral("***");

    explicit GrandMa2TelnetController(QObject* parent = nullptr);

    QString userName() const { return _userName; }
    QString userPassword() const { return _userPassword; }
    int infoType() const { return _infoType; }
    QString infoMessage() const { return _infoMessage; }
    int lastErrorId() const { return _lastErrorId; }
    QString lastError() const { return _lastError; }
    int loginErrorPeriodMs() const { return _loginErrorPeriodMs; }
    State state() const { return _state; }
    bool logIncoming() const { return _logIncoming; }
    bool logOutgoing() const { return _logOutgoing; }
    const QTimer* retryTimer() const { return _retryTimer; }

    // Each compares, stores, emits its change signal and returns true only on a change.
    virtual bool setUserName(const QString& value);
    virtual bool setUserPassword(const QString& value);
    virtual bool setInfoType(const int& value);
    virtual bool setInfoMessage(const QString& value);
    virtual bool setLastErrorId(const int& value);
    virtual bool setLastError(const QString& value);
    virtual bool setLoginErrorPeriodMs(const int& value);
    virtual bool setState(const State& value);
    virtual bool setLogIncoming(const bool& value);
    virtual bool setLogOutgoing(const bool& value);

    void login();
    // The message first, then its level.
    void setInfo(int level, const QString& message);

    static bool isStringMatchingPleaseLogin(const QString& line);
    static bool isStringMatchingLoginIncorrect(const QString& line);
    static QString getErrorFromMessage(const QString& line);
    static QString getExecutingFromMessage(const QString& line);
    // The number and text of a numbered console error, else (-1, empty).
    static QPair<int, QString> getGma2ErrorFromMessage(const QString& line);
    static QString getLoggedInAsUserName(const QString& line);
    // A user name or password that would change the login command's meaning.
    static bool isCredentialUnsafe(const QString& value);

public slots:
    void handleString(QString message);
    // The command with its white space simplified.
    void sendCommand(QString message);
    void clear();
    void onRetryLogging();
    void onLoggingError();

signals:
    void userNameChanged(QString value);
    void userPasswordChanged(QString value);
    void infoTypeChanged(int value);
    void infoMessageChanged(QString value);
    void lastErrorIdChanged(int value);
    void lastErrorChanged(QString value);
    void loginErrorPeriodMsChanged(int value);
    void stateChanged(tesmir::GrandMa2TelnetController::State value);
    void logIncomingChanged(bool value);
    void logOutgoingChanged(bool value);
    void requestSendString(QString message);
    void logInfo(QString message);
    void logError(QString message);

private:
    void handleGma2Error(int number, const QString& text);
    void handleLoginAnswer(const QString& line);
    void sendLogout();
    // `text` with every occurrence of the password replaced by MASK.
    QString masked(const QString& text) const;
    void stopRetryTimer();

    QString _userName;
    QString _userPassword;
    int _infoType = Info;
    QString _infoMessage;
    int _lastErrorId = 0;
    QString _lastError;
    int _loginErrorPeriodMs = DEFAULT_LOGIN_ERROR_PERIOD_MS;
    State _state = WaitPleaseLogin;
    bool _logIncoming = true;
    bool _logOutgoing = true;
    common::qt::SignalMerger* _merger;
    QTimer* _retryTimer;
};

} // namespace tesmir
