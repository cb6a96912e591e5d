#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace common::testing {

// Records, in order, the warnings and critical messages Qt writes while it lives (the QML
// engine's among them), for tests that fail on any warning they do not expect; every message
// still reaches the handler before it. Safe for the
// scene-graph render thread. One recorder at a time.
class QtWarningRecorder {
public:
    QtWarningRecorder()
    {
        _current = this;
        _previous = qInstallMessageHandler(&QtWarningRecorder::handler);
    }
    ~QtWarningRecorder()
    {
        qInstallMessageHandler(_previous);
        _current = nullptr;
    }
    QtWarningRecorder(const QtWarningRecorder&) = delete;
    QtWarningRecorder& operator=(const QtWarningRecorder&) = delete;

    // The messages recorded since the last call.
    QStringList take()
    {
        QMutexLocker lock(&_mutex);
        QStringList messages;
        messages.swap(_messages);
        return messages;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg) {
            QMutexLocker lock(&_current->_mutex);
            _current->_messages.append(message);
        }
        if (_current->_previous)
            _current->_previous(type, context, message);
    }

    static inline QtWarningRecorder* _current = nullptr;
    QtMessageHandler _previous = nullptr;
    QMutex _mutex;
    QStringList _messages;
};

} // namespace common::testing
