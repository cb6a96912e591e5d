#pragma once

#include <QObject>
#include <QString>

class QClipboard;
class QJSEngine;
class QQmlEngine;

namespace corvalite {

// The system clipboard's text (never the selection or find buffers), the QML singleton
// "Clipboard". `textChanged` follows the system's report of a change; `ownsChanged` also comes
// at once when this program writes.
class Clipboard : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool owns READ owns NOTIFY ownsChanged)

public:
    Clipboard();

    // The process instance, made on first use (after the QGuiApplication) and kept until exit.
    static Clipboard* clipboard();
    // QML singleton provider: the process instance, which no engine deletes.
    static QObject* provide(QQmlEngine* engine, QJSEngine* scriptEngine);

    QString text() const;
    void setText(const QString& text);
    bool owns() const;

public slots:
    void clear();

signals:
    void textChanged();
    void ownsChanged();

private:
    void onDataChanged();

    QClipboard* const _clipboard;
};

} // namespace corvalite
