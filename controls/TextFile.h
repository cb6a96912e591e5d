#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

class QFileDevice;

namespace corvalite {

// One text file at a time for QML: open a URL or a path in a mode, read it all or write a string, close.
// A file opened to write goes through a save file: the target changes only when `close` commits,
// and a failed commit is an error that leaves the target as it was. Every error is logged.
class TextFile : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY fileUrlChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileUrlChanged)
    Q_PROPERTY(QString fileType READ fileType NOTIFY fileUrlChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    enum OpenMode { Read = 0, Write = 1, ReadWrite = 2 };
    Q_ENUM(OpenMode)

    explicit TextFile(QObject* parent = nullptr);

    QUrl fileUrl() const { return _fileUrl; }
    bool isOpen() const { return _open; }
    // The file name of `fileUrl`, "untitled.txt" when there is none.
    QString fileName() const;
    QString fileType() const;
    QString error() const { return _error; }

    virtual bool setFileUrl(const QUrl& value);
    virtual bool setOpen(const bool& value);
    virtual bool setError(const QString& value);

public slots:
    // `location`: a URL ("file:" or "qrc:"), or a local path as a string, taken as it is.
    bool open(const QVariant& location, int mode);
    // Commits a file opened to write; false, with `error` set, when the commit fails.
    bool close();
    bool write(const QString& string);
    QString readAll();

signals:
    void fileUrlChanged(const QUrl& fileUrl);
    void isOpenChanged(bool isOpen);
    void errorChanged(const QString& error);

private:
    bool createAndOpenFile(const QString& path, int flags);
    void closeAndDeleteFile();

    QUrl _fileUrl;
    bool _open = false;
    QString _error;
    // A QFile to read, a QSaveFile to write; a child of this object.
    QPointer<QFileDevice> _device;
};

} // namespace corvalite
