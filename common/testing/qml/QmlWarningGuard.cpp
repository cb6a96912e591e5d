#include "common/testing/qml/QmlWarningGuard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QThread>
#include <QtTest/qtestcase.h>

#include <atomic>
#include <memory>

namespace common::testing {

namespace {

// The test log's handler, which the guard passes every message on to.
std::atomic<QtMessageHandler> testLogHandler{ nullptr };

// Qt Quick Test destroys each test file's engine once its last case is done, while the window may
// still be incubating something asynchronously (a loader, a view's delegates); Qt says so from
// the engine's destructor, where no case is running and none is at fault.
bool isTeardownOfAnEngine(const QString& message)
{
    // Qt quotes the text as a string, escaping its own quotes.
    static const QRegularExpression pending(QStringLiteral(
        R"(^"?There are still \\?"\d+\\?" items in the process of being created at engine destruction\."?$)"));
    return pending.match(message).hasMatch();
}

} // namespace

QmlWarningGuard* QmlWarningGuard::instance()
{
    static QmlWarningGuard guard;
    return &guard;
}

void QmlWarningGuard::watch(QQmlEngine* engine)
{
    if (_inPlace)
        return;
    const QtMessageHandler initial = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(initial);
    startTestLog(engine);
    testLogHandler = qInstallMessageHandler(&QmlWarningGuard::handleMessage);
    if (testLogHandler == initial)
        qFatal("The QML bench could not start Qt's test log, so warnings would pass unseen");
    _inPlace = true;
}

// The first test case would start the log later; started here, it is not started twice.
void QmlWarningGuard::startTestLog(QQmlEngine* engine)
{
    QQmlComponent component(engine);
    component.setData("import QtTest 1.2\nTestResult {}", QUrl());
    const std::unique_ptr<QObject> result(component.create());
    if (!result || !QMetaObject::invokeMethod(result.get(), "startLogging"))
        qFatal("The QML bench found no TestResult to start Qt's test log with");
}

void QmlWarningGuard::expect(const QString& text)
{
    _expected.append(text);
}

void QmlWarningGuard::expectStart(const QString& text)
{
    _expectedStarts.append(text);
}

void QmlWarningGuard::handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    testLogHandler.load()(type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return;
    QmlWarningGuard* guard = instance();
    if (QThread::currentThread() == guard->thread())
        guard->fail(message);
    else
        QMetaObject::invokeMethod(guard, [guard, message] { guard->fail(message); }, Qt::QueuedConnection);
}

void QmlWarningGuard::fail(const QString& message)
{
    if (_expected.removeOne(message) || isTeardownOfAnEngine(message))
        return;
    for (int i = 0; i < _expectedStarts.size(); ++i) {
        if (message.startsWith(_expectedStarts.at(i))) {
            _expectedStarts.removeAt(i);
            return;
        }
    }
    const QByteArray text =
        QStringLiteral("Unexpected warning (QmlWarnings.expect it if it is wanted): %1").arg(message).toUtf8();
    QTest::qFail(text.constData(), __FILE__, __LINE__);
}

} // namespace common::testing
