/*
 * Creates and narrows files and folders so that only their owner can use them, and writes settings
 * with failures logged. Making a file private first makes its folder, and the settings file goes
 * through that same path. The system calls are used directly because the mode has to be right from
 * the moment of creation.
 */
#include "app/LocalFiles.h"

#include "common/qt/SettingsFile.h"
#include "model/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tesmir::localfiles {

bool makeOwnerOnlyFolder(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    // With only "/a" there, "/a/b/c" gives "/a/b", then "/a/b/c": parents come first.
    for (QString folder = absolute; !QFileInfo::exists(folder); folder = QFileInfo(folder).path())
        missing.prepend(folder);
    for (const QString& folder : missing) {
        const QByteArray name = QFile::encodeName(folder);
        if (::mkdir(name.constData(), 0700) != 0) {
            // Another process may have made it meanwhile; its mode is then left alone.
            if (errno != EEXIST)
                return false;
        } else if (::chmod(name.constData(), 0700) != 0) {
            return false;
        }
    }
    return QFileInfo(absolute).isDir();
}

bool makeOwnerOnlyFile(const QString& path)
{
    if (!makeOwnerOnlyFolder(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so a FIFO without a reader fails instead of waiting.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat status {};
    // Checked and narrowed through the descriptor, so both concern the same file even if the path
    // changes.
    const bool narrowed = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return narrowed;
}

void keepSettingsPrivate()
{
    const QString path = QSettings().fileName();
    if (!makeOwnerOnlyFile(path))
        Logger::STATION->warn("Fail to make the settings file {} private", path.toStdString());
}

QString syncSettings(QSettings& settings)
{
    const QString why = common::qt::SettingsFile::sync(settings);
    if (!why.isEmpty())
        Logger::STATION->error("Fail to write the settings file {}: {}", settings.fileName().toStdString(), why.toStdString());
    return why;
}

} // namespace tesmir::localfiles
