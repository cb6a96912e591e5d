/*
 * Opens, reads, writes and closes one local text file, and reports failures through the `error`
 * property instead of exceptions. `open` turns its argument into a URL, publishes it and creates a
 * device; `readAll`, `write` and `close` need that device and fail without it. A failed read or
 * write lets the device go, so the file must then be opened again.
 */
#include "controls/TextFile.h"

#include "controls/Logger.h"

#include "common/Assign.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVariant>

namespace corvalite {

TextFile::TextFile(QObject* parent)
    : QObject(parent)
{
    // Logging hangs on the signal, so code that sets an error need not log it too. An empty text
    // is skipped.
    connect(this, &TextFile::errorChanged, this, [](const QString& error) {
        if (!error.isEmpty())
            Logger::TEXT_FILE->warn("File Error : \"{}\"", error.toStdString());
    });
}

QString TextFile::fileName() const
{
    // `toLocalFile` is empty for a URL that is not a "file:" one, so a resource URL gives its name
    // through its path.
    const QString path = _fileUrl.scheme() == QLatin1String("qrc") ? _fileUrl.path() : _fileUrl.toLocalFile();
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? QStringLiteral("untitled.txt") : name;
}

QString TextFile::fileType() const
{
    // What follows the last dot: "a.tar.gz" gives "gz". With no URL the fallback name makes it
    // "txt".
    return QFileInfo(fileName()).suffix();
}

namespace {

// A URL stays one; a string is a local path, unless it names one of the schemes served here. A
// path made into a URL would lose what follows a '#' or '?' and decode its "%XX".
QUrl fileUrlOf(const QVariant& location)
{
    if (location.userType() == QMetaType::QUrl) {
        const QUrl url = location.toUrl();
        // A URL without a scheme, such as "notes/a.txt", is taken as a local path. The empty URL
        // also counts as relative and is kept empty, so that `open` can report it.
        return url.isRelative() && !url.isEmpty() ? QUrl::fromLocalFile(url.toString()) : url;
    }
    const QString text = location.toString();
    if (text.isEmpty())
        return {};
    // Only these two prefixes make a string a URL, so "C:/a.txt" stays a path and is not read as
    // scheme "c".
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) || text.startsWith(QLatin1String("qrc:"), Qt::CaseInsensitive))
        return QUrl(text);
    return QUrl::fromLocalFile(text);
}

} // namespace

bool TextFile::open(const QVariant& location, int mode)
{
    const QUrl fileUrl = fileUrlOf(location);
    Logger::TEXT_FILE->debug("open file : QUrl(\"{}\")", fileUrl.toDisplayString().toStdString());
    // Set before any check, so after a failed `open` the URL and file name still tell which
    // location was tried.
    setFileUrl(fileUrl);
    // Clears the field without a signal. The same failure twice in a row is then a change from the
    // stored text again.
    _error.clear();
    const QString path = fileUrl.toLocalFile();
    if (path.isEmpty()) {
        setError(fileUrl.isEmpty()
                ? QStringLiteral("filename is empty")
                : QStringLiteral("Filename ") + fileUrl.toString() + QStringLiteral("isn't a valid file url"));
        return false;
    }
    // The fallback for any mode other than `Read` and `Write`. `Text` converts line ends on
    // platforms that use "\r\n".
    QIODevice::OpenMode flags = QIODevice::ReadWrite | QIODevice::Text;
    if (mode == Read)
        flags = QIODevice::ReadOnly | QIODevice::Text;
    else if (mode == Write)
        flags = QIODevice::WriteOnly | QIODevice::Text;
    return createAndOpenFile(path, int(flags));
}

bool TextFile::createAndOpenFile(const QString& path, int flags)
{
    const QIODevice::OpenMode mode(flags);
    if (_device) {
        Logger::TEXT_FILE->warn("Close file \"{}\" before opening \"{}\"", _device->fileName().toStdString(), path.toStdString());
        // Does not commit: what was written to an earlier save file is dropped unless `close` was
        // called first.
        closeAndDeleteFile();
    }
    // Read-write includes the read bit, so it gets a plain file changed in place. A save file does
    // not support reading and serves write-only mode.
    if (mode & QIODevice::ReadOnly)
        _device = new QFile(path, this);
    else
        _device = new QSaveFile(path, this);
    if (_device->open(mode)) {
        setOpen(true);
        return true;
    }
    setError(_device->errorString());
    closeAndDeleteFile();
    return false;
}

void TextFile::closeAndDeleteFile()
{
    setOpen(false);
    // Deletion waits for the event loop, so a caller still holding the raw pointer is not left
    // with a dead object at once.
    if (_device)
        _device->deleteLater();
    _device = nullptr;
}

QString TextFile::readAll()
{
    _error.clear();
    if (!_device) {
        setError(QStringLiteral("File is close"));
        return {};
    }
    const QByteArray bytes = _device->readAll();
    // An empty result can mean an empty file or a failure; only the error code tells them apart.
    if (_device->error() != QFileDevice::NoError) {
        setError(_device->errorString());
        closeAndDeleteFile();
        return {};
    }
    // Text ends at the first NUL byte.
    return QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
}

bool TextFile::write(const QString& string)
{
    _error.clear();
    if (!_device) {
        setError(QStringLiteral("File is close"));
        return false;
    }
    const QByteArray bytes = string.toUtf8();
    // A failed write returns -1, which also counts as short; an empty string writes 0 of 0 bytes
    // and succeeds. Dropping a save file here leaves its target unchanged.
    if (_device->write(bytes) < bytes.size()) {
        setError(_device->errorString());
        closeAndDeleteFile();
        return false;
    }
    return true;
}

bool TextFile::close()
{
    _error.clear();
    if (!_device) {
        Logger::TEXT_FILE->warn("Fail to close file that is not opened");
        return false;
    }
    // Null for a plain file, which has nothing to commit.
    auto* saveFile = qobject_cast<QSaveFile*>(_device.data());
    // Flushed first: a commit that fails to write out its buffer still replaces the target.
    const bool committed = !saveFile || (saveFile->flush() && saveFile->commit());
    // Copied while the save file is still held, and reported after `isOpen` has gone false.
    const QString failure = committed ? QString() : saveFile->errorString();
    closeAndDeleteFile();
    if (!committed)
        setError(failure);
    return committed;
}

bool TextFile::setFileUrl(const QUrl& value)
{
    return common::assignAndNotify(this, _fileUrl, value, &TextFile::fileUrlChanged);
}

// Records and announces the state only; the device is opened and released elsewhere.
bool TextFile::setOpen(const bool& value)
{
    return common::assignAndNotify(this, _open, value, &TextFile::isOpenChanged);
}

bool TextFile::setError(const QString& value)
{
    return common::assignAndNotify(this, _error, value, &TextFile::errorChanged);
}

} // namespace corvalite
