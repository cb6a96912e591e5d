#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QQmlEngine;

namespace common::testing {

// Fails the running Qt Quick Test on every warning or critical message, the QML engine's or any
// other, unless the test announced it first through `expect` (QML: `QmlWarnings.expect(text)`).
// Qt's test log takes every message without passing it on once it starts, so the guard starts
// the log itself, before the first file loads, and puts its handler above the log's.
class QmlWarningGuard : public QObject {
    Q_OBJECT

public:
    static QmlWarningGuard* instance();

    // Called with each test file's engine, before the file loads.
    void watch(QQmlEngine* engine);

public slots:
    // The next message with exactly this text fails nothing.
    void expect(const QString& text);
    // The next message that begins with this text fails nothing (console.exception adds the stack).
    void expectStart(const QString& text);

private:
    QmlWarningGuard() = default;
    static void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void startTestLog(QQmlEngine* engine);
    // Fails the test for a message that was not expected; on the GUI thread.
    void fail(const QString& message);

    QStringList _expected;
    QStringList _expectedStarts;
    bool _inPlace = false;
};

} // namespace common::testing
