#include "common/testing/qml/QmlWarningGuard.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QThread>
#include <QtTest/qtestcase.h>

#include <atomic>
#include <utility>

namespace common::testing {

namespace {

// The handler the guard found on its first look (Qt's own), and the test log's, which the guard
// passes every message on to.
QtMessageHandler initialHandler = nullptr;
std::atomic<QtMessageHandler> nextHandler{ nullptr };

bool isFailure(QtMsgType type)
{
    return type == QtWarningMsg || type == QtCriticalMsg;
}

} // namespace

QmlWarningGuard* QmlWarningGuard::instance()
{
    static QmlWarningGuard guard;
    return &guard;
}

QmlWarningGuard::QmlWarningGuard()
{
    initialHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(initialHandler);
    nextHandler = initialHandler;
    QCoreApplication::instance()->installEventFilter(this);
}

void QmlWarningGuard::watch(QQmlEngine* engine)
{
    // Until the handler is in place, the engine's own report is what tells of its warnings.
    connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& errors) {
        if (_handlerInPlace)
            return;
        for (const QQmlError& error : errors) {
            if (isFailure(error.messageType()))
                fail(error.toString());
        }
    });
}

void QmlWarningGuard::expect(const QString& text)
{
    _expected.append(text);
}

// The test log installs its handler when the first test case starts, without passing messages
// on; the guard then puts its own above it, from the event loop.
bool QmlWarningGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!_handlerInPlace)
        takeHandlerPlace();
    return QObject::eventFilter(watched, event);
}

void QmlWarningGuard::takeHandlerPlace()
{
    const QtMessageHandler current = qInstallMessageHandler(&QmlWarningGuard::handleMessage);
    if (current == initialHandler) {
        qInstallMessageHandler(current);
        return;
    }
    nextHandler = current;
    _handlerInPlace = true;
    const QStringList pending = std::exchange(_pending, {});
    for (const QString& message : pending)
        fail(message);
}

void QmlWarningGuard::handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    nextHandler.load()(type, context, message);
    if (!isFailure(type))
        return;
    QmlWarningGuard* guard = instance();
    if (QThread::currentThread() == guard->thread())
        guard->fail(message);
    else
        QMetaObject::invokeMethod(guard, [guard, message] { guard->fail(message); }, Qt::QueuedConnection);
}

void QmlWarningGuard::fail(const QString& message)
{
    if (_expected.removeOne(message))
        return;
    if (!_handlerInPlace) {
        _pending.append(message);
        return;
    }
    const QByteArray text = QStringLiteral("Unexpected warning (QmlWarnings.expect it if it is wanted): %1")
                                .arg(message)
                                .toUtf8();
    QTest::qFail(text.constData(), __FILE__, __LINE__);
}

} // namespace common::testing
