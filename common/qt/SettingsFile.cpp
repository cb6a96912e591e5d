#include "common/qt/SettingsFile.h"

#include "common/qt/FileSave.h"
#include "common/qt/IniText.h"
#include "common/qt/SystemError.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <mutex>

namespace common::qt {
namespace {

// Why the last write of this thread's failed; QSettings only says that one did.
QString& writeFailure()
{
    thread_local QString failure;
    return failure;
}

bool readSettings(QIODevice& device, QSettings::SettingsMap& settings)
{
    settings = readIniText(device.readAll());
    return true;
}

// Straight to the file Qt commits, every byte checked: the device's buffer would hand the last
// bytes to that commit, which never looks at their failure.
bool writeSettings(QIODevice& device, const QSettings::SettingsMap& settings)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    const int fd = file ? file->handle() : -1;
    if (fd < 0) {
        writeFailure() = QStringLiteral("the settings file is not open");
        return false;
    }
    qint64 written = 0;
    if (FileSave::writeAll(fd, iniText(settings), written))
        return true;
    writeFailure() = systemError();
    return false;
}

// Qt refuses a write before it asks the format, when its lock file cannot be made beside the
// settings, and tells no reason: the same first step, on a file without a name, tells it.
QString whyNotWritable(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemError();
    const bool wrote = ::write(fd, "\n", 1) == 1;
    const QString why = wrote ? QString() : systemError();
    ::close(fd);
    return why.isEmpty() ? QStringLiteral("the settings file %1 cannot be written").arg(path) : why;
}

} // namespace

void SettingsFile::install()
{
    static std::once_flag once;
    std::call_once(once, [] { QSettings::setDefaultFormat(format()); });
}

QSettings::Format SettingsFile::format()
{
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("conf"), &readSettings, &writeSettings);
    return registered;
}

// A QSettings keeps the first error it met, an empty organisation name's or an earlier write's: a
// fresh one over the same file, whose changes are the same, tells of this write alone.
QString SettingsFile::sync(QSettings& settings)
{
    QSettings file(settings.fileName(), settings.format());
    writeFailure().clear();
    file.sync();
    if (file.status() == QSettings::NoError)
        return {};
    return writeFailure().isEmpty() ? whyNotWritable(file.fileName()) : writeFailure();
}

} // namespace common::qt
