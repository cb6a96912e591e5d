#include "common/qt/FileSave.h"

#include "common/qt/SystemError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common::qt {
namespace {

// As QFileInfo::isWritable answers QSaveFile; root, whom access(2) lets write anything, gets the
// owner's answer, so that a file its owner made read-only stays so.
bool mayWrite(const QByteArray& path, const struct stat& status)
{
    return ::access(path.constData(), W_OK) == 0 && (::geteuid() != 0 || (status.st_mode & S_IWUSR) != 0);
}

// What creating a file beside the target answers when the folder takes none.
bool noFileBeside(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// A new file beside `target`, named as QSaveFile names its temporary file, so that what a killed
// save leaves is known for what it is.
int createBeside(const QByteArray& target, mode_t mode, QByteArray& name)
{
    static constexpr char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.';
        for (int i = 0; i < 6; ++i)
            name += LETTERS[QRandomGenerator::global()->bounded(int(sizeof(LETTERS)) - 1)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    // Not ours: nothing to remove.
    name.clear();
    return -1;
}

// The target itself, for writing over from its first byte; its permissions narrowed to `mode`, as
// the file a rename puts in its place would have them.
int openInPlace(const QByteArray& target, mode_t mode)
{
    // Not blocking on a FIFO put there in the meantime: it is no regular file, and is refused.
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    struct stat status {};
    bool usable = ::fstat(fd, &status) == 0;
    if (usable && !S_ISREG(status.st_mode)) {
        errno = EINVAL;
        usable = false;
    }
    const mode_t permissions = status.st_mode & 07777;
    if (usable && (permissions & ~mode) != 0)
        usable = ::fchmod(fd, permissions & mode) == 0;
    if (usable)
        return fd;
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// Room for `length` bytes at `offset`, taken before they are written, so that a disk without it
// refuses them while the file is still as it was. A file system that reserves nothing lets the
// writes find out.
bool reserve(int fd, qint64 offset, qint64 length)
{
    while (::fallocate(fd, FALLOC_FL_KEEP_SIZE, off_t(offset), off_t(length)) != 0) {
        if (errno == EOPNOTSUPP || errno == ENOSYS)
            return true;
        if (errno != EINTR)
            return false;
    }
    return true;
}

// The rename is durable only once its folder is synced too; the file is in place by then, so a
// failure here refuses nothing.
void syncFolder(const QString& filePath)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

// As QSaveFile does: the file a link leads to is replaced, not the link.
QString FileSave::finalPath(const QString& path)
{
    QFileInfo info(path);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

FileSave::FileSave(const QString& path, mode_t mode)
    : _path(finalPath(path))
{
    const QByteArray target = QFile::encodeName(_path);
    struct stat status {};
    const bool exists = ::stat(target.constData(), &status) == 0;
    if (exists && !mayWrite(target, status)) {
        _error = QStringLiteral("Existing file %1 is not writable").arg(path);
        _failed = true;
        return;
    }
    _fd = createBeside(target, mode, _temporary);
    if (_fd < 0 && noFileBeside(errno) && (!exists || S_ISREG(status.st_mode))) {
        _fd = openInPlace(target, mode);
        _inPlace = _fd >= 0;
    }
    if (_fd < 0)
        fail();
}

FileSave::~FileSave()
{
    cancel();
}

bool FileSave::write(const QByteArray& bytes)
{
    if (_failed)
        return false;
    if (_inPlace && !bytes.isEmpty() && !reserve(_fd, _written, bytes.size()))
        return fail();
    return writeAll(_fd, bytes, _written) || fail();
}

bool FileSave::writeAll(int fd, const QByteArray& bytes, qint64& written)
{
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing, and says nothing, has no room.
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        done += n;
        written += n;
    }
    return true;
}

bool FileSave::commit()
{
    if (_failed)
        return false;
    // In place, what the previous content had past the new end goes, and only that.
    if ((_inPlace && ::ftruncate(_fd, off_t(_written)) != 0) || ::fsync(_fd) != 0)
        return fail();
    const int fd = _fd;
    _fd = -1;
    // Closed even when it fails.
    if (::close(fd) != 0)
        return fail();
    if (_inPlace)
        return true;
    if (::rename(_temporary.constData(), QFile::encodeName(_path).constData()) != 0)
        return fail();
    _temporary.clear();
    syncFolder(_path);
    return true;
}

// The reason first: the clean-up may change errno.
bool FileSave::fail()
{
    _error = systemError();
    _failed = true;
    cancel();
    return false;
}

void FileSave::cancel()
{
    if (_fd >= 0)
        ::close(_fd);
    _fd = -1;
    if (!_temporary.isEmpty())
        ::unlink(_temporary.constData());
    _temporary.clear();
}

} // namespace common::qt
