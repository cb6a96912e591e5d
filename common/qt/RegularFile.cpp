/*
 * Loads a file whole, with its type and size settled before any content is read. A path starting
 * with ':' goes through Qt alone; any other is checked by name, opened, checked again through the
 * descriptor and only then handed to QFile. Each refusal sets `error` and returns nothing.
 */
#include "common/qt/RegularFile.h"

#include "common/qt/SystemError.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common::qt {
namespace {

QString tooLarge(qint64 maxSize) { return QStringLiteral("larger than %1 bytes").arg(maxSize); }

} // namespace

std::optional<QByteArray> readRegularFile(const QString& path, QString& error, qint64 maxSize)
{
    QFile file(path);
    if (path.startsWith(QLatin1Char(':'))) {
        if (!file.open(QIODevice::ReadOnly)) {
            error = file.errorString();
            return std::nullopt;
        }
        if (file.size() > maxSize) {
            error = tooLarge(maxSize);
            return std::nullopt;
        }
        return file.readAll();
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        error = systemError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    if (status.st_size > maxSize) {
        error = tooLarge(maxSize);
        return std::nullopt;
    }
    // Not blocking: the path may have become a FIFO since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = systemError();
        return std::nullopt;
    }
    // The name may lead to another file since the `stat`, so type and size are taken anew from the
    // descriptor.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = QStringLiteral("not a regular file");
        ::close(fd);
        return std::nullopt;
    }
    if (status.st_size > maxSize) {
        error = tooLarge(maxSize);
        ::close(fd);
        return std::nullopt;
    }
    // Once this succeeds `file` closes the descriptor; up to here each failing branch closes it
    // itself.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return std::nullopt;
    }
    // One byte past the size it had: a file that grows while it is read is refused.
    QByteArray bytes = file.read(qint64(status.st_size) + 1);
    // With a size of 10, 11 bytes are asked for, and getting all 11 refuses the file. One that
    // reports size 0 yet has content is refused too.
    if (bytes.size() > status.st_size) {
        error = QStringLiteral("changed while it was read");
        return std::nullopt;
    }
    return bytes;
}

} // namespace common::qt
