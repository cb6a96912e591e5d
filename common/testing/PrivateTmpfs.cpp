/*
 * Moves the calling thread into its own mount namespace and mounts a size-limited tmpfs over the
 * folder there. The constructor stops at the first step that fails and keeps the reason, and an
 * empty reason is what marks the object valid. Filling and freezing then work on that mount
 * through paths, so they have to run on a thread that shares the namespace.
 */
#include "common/testing/PrivateTmpfs.h"

#include <QFile>
#include <QFileInfo>

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

namespace common::testing {
namespace {

std::string failure(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// Counts the blocks left in bytes, or gives -1 on failure, which makes the filler size negative
// for any `free` from zero up.
qint64 available(const QByteArray& folder)
{
    struct statvfs status {};
    return ::statvfs(folder.constData(), &status) == 0 ? qint64(status.f_bavail) * qint64(status.f_frsize) : -1;
}

} // namespace

PrivateTmpfs::PrivateTmpfs(const QString& folder, qint64 size)
    : _folder(folder)
{
    const QByteArray path = QFile::encodeName(folder);
    const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0700";
    if (::unshare(CLONE_NEWNS) != 0)
        _why = failure("unshare(CLONE_NEWNS)");
    // Private, so that the mount reaches no other namespace.
    else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        _why = failure("make the mounts private");
    else if (::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
        _why = failure("mount a tmpfs");
}

PrivateTmpfs::~PrivateTmpfs()
{
    // Unmounts in the namespace of the thread that runs the destructor. MNT_DETACH lets this
    // succeed while files in the tmpfs are still open.
    if (isValid())
        ::umount2(QFile::encodeName(_folder).constData(), MNT_DETACH);
}

bool PrivateTmpfs::fillLeaving(qint64 free) const
{
    const QByteArray folder = QFile::encodeName(_folder);
    // With 1048576 bytes available and 4096 to leave, the filler grows by 1044480.
    const qint64 filler = available(folder) - free;
    if (filler < 0)
        return false;
    // Append mode lets a second call add to the filler already there. The flush matters because
    // QFile buffers writes, and the space is measured again right after it.
    QFile file(_folder + QStringLiteral("/filler"));
    return file.open(QIODevice::Append) && file.write(QByteArray(int(filler), '\0')) == filler && file.flush()
        && available(folder) == free;
}

bool PrivateTmpfs::freezeFolderOf(const QString& file) const
{
    const QByteArray path = QFile::encodeName(file);
    // The order counts: the file is bound first, then MS_REC takes that mount along when the
    // folder is bound over itself. The last remount makes just the folder's own mount read-only,
    // so the file's mount stays writable.
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    // The file a mount of its own, which the folder's read-only mount carries over as it is.
    return ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
        && ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND | MS_REC, nullptr) == 0
        && ::mount(nullptr, folder.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace common::testing
