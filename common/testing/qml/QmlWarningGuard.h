#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QQmlEngine;

namespace common::testing {

// Fails the running Qt Quick Test on every warning or critical message, QML's or any other,
// unless the test announced it first through `expect` (QML: `QmlWarnings.expect(text)`).
// Warnings of the QML engine are caught from the first file on; every other message once the
// test log has started, as the guard's handler then takes its place above the log's.
class QmlWarningGuard : public QObject {
    Q_OBJECT

public:
    static QmlWarningGuard* instance();

    // Watches one more engine (the bench makes one per test file).
    void watch(QQmlEngine* engine);

public slots:
    // The next message with exactly this text fails nothing.
    void expect(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QmlWarningGuard();
    static void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void takeHandlerPlace();
    // Fails the test for a message that was not expected; on the GUI thread.
    void fail(const QString& message);

    QStringList _expected;
    bool _handlerInPlace = false;
    QStringList _pending;
};

} // namespace common::testing
