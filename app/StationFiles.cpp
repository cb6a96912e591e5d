// The station's show files: one "Objs" buffer per file, written atomically and read into a
// fresh show first, so that a failed save or open never touches the previous file or show.
#include "app/LocalFiles.h"
#include "app/Station.h"
#include "app/StationFileSuffix.h"

#include "model/Logger.h"
#include "model/Show.h"
#include "model/Timestamp.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace tesmir {
namespace {

using netrep::obj::Manager;

QByteArray writeTree(const Manager& manager, netrep::Flags flags)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    const auto root = manager.flatbuffersWrite(builder, flags);
    if (root == 0)
        return {};
    builder.Finish(flatbuffers::Offset<void>(root), Manager::flatbuffersIdentifier());
    return QByteArray(reinterpret_cast<const char*>(builder.GetBufferPointer()), int(builder.GetSize()));
}

const netrep::obj::fbs::Manager* verifiedTree(const QByteArray& bytes)
{
    return Manager::flatbuffersReadRoot(
        netrep::Buffer{reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
}

// The rename of a save is durable only once its folder is synced too.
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

QByteArray Station::showBytes() const
{
    return _show ? writeTree(_manager, netrep::FILE_FLAG) : QByteArray();
}

bool Station::saveShowToFile(const QString& requestedPath)
{
    if (requestedPath.isEmpty()) {
        Logger::STATION->error("[{}] Fail to save show to empty path", address());
        return false;
    }
    QString path = requestedPath;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + StationFileSuffix::SHOW;
    const auto t0 = Timestamp::now();
    const QByteArray bytes = showBytes();
    if (bytes.isEmpty())
        return false;
    storeSecrets();
    const auto t1 = Timestamp::now();
    QSaveFile file(path);
    // Owner only, whatever the file's mode was: a show holds its users' password hashes.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        Logger::STATION->error(
            "[{}] Fail to open file {} for save. Error : {}", address(), path.toStdString(), file.errorString().toStdString());
        file.cancelWriting();
        return false;
    }
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        Logger::STATION->error("[{}] Fail to save show in {}, only {} bytes written on {}. Error : {}", address(),
            path.toStdString(), written, bytes.size(), file.errorString().toStdString());
        file.cancelWriting();
        return false;
    }
    const auto t2 = Timestamp::now();
    if (!file.commit()) {
        Logger::STATION->error("[{}] Fail to commit in file {}. Error : {}", address(), path.toStdString(), file.errorString().toStdString());
        return false;
    }
    syncFolder(path);
    const auto t3 = Timestamp::now();
    Logger::STATION->info("[{}] Success Save Show to path {}\nSave Total Time : {} ms\nFlatbuffers creation : {} ms\n"
                          "Write to file : {} ms\nCommit to file : {} ms\n",
        address(), path.toStdString(), t3 - t0, t1 - t0, t2 - t1, t3 - t2);
    return true;
}

bool Station::openShowFromFile(const QString& path)
{
    Logger::STATION->info("[{}] Clear Show", address());
    QString error;
    const auto bytes = localfiles::readRegularFile(path, error);
    if (!bytes) {
        Logger::STATION->error(
            "[{}] Couldn't open show file {}. Error : {}", address(), path.toStdString(), error.toStdString());
        return false;
    }
    return openShowFromBytes(*bytes, path);
}

bool Station::openShowFromBytes(const QByteArray& bytes, const QString& origin)
{
    if (!_show)
        return false;
    const auto t0 = Timestamp::now();
    const auto* tree = verifiedTree(bytes);
    if (!tree) {
        Logger::STATION->error("[{}] Project file {} seems to be corrupted", address(), origin.toStdString());
        return false;
    }
    // A fresh show takes the file over the defaults; only a complete read reaches the live show.
    Show fresh;
    Manager reader;
    reader.setRoot(&fresh);
    const bool read = reader.flatbuffersRead(tree, 0);
    const QByteArray copy = read ? writeTree(reader, 0) : QByteArray();
    reader.clearRoot();
    const auto* copyTree = copy.isEmpty() ? nullptr : verifiedTree(copy);
    if (!copyTree || !_manager.flatbuffersRead(copyTree, 0)) {
        Logger::STATION->error("[{}] Fail to read binary show {}", address(), origin.toStdString());
        return false;
    }
    const auto t1 = Timestamp::now();
    Logger::STATION->info("[{}] Success Load Show from path {}\nTotal Time : {} ms\n", address(), origin.toStdString(), t1 - t0);
    _show->sanitize();
    restoreSecrets();
    setShowOpened(true);
    return true;
}

bool Station::_openShow(const QString& path)
{
    if (!openShowFromFile(path))
        return false;
    setShowPath(path);
    loadShowSettings();
    return true;
}

bool Station::openShow(const QString& path)
{
    const bool opened = _openShow(path);
    feedback(opened, "Successfully open show %1", "Fail to open show %1", path);
    return opened;
}

bool Station::newDemoShow()
{
    if (!openShow(QString::fromLatin1(DEMO_SHOW_PATH)))
        return false;
    _show->generateShowUuid();
    return true;
}

bool Station::_saveShowAs(const QString& path)
{
    if (!saveShowToFile(path))
        return false;
    setShowPath(path);
    saveShowSettings();
    return true;
}

bool Station::saveShowAs(const QString& path)
{
    const bool saved = _saveShowAs(path);
    feedback(saved, "Successfully saved show %1", "Fail to save show %1", path);
    return saved;
}

bool Station::_saveShow()
{
    if (!_showOpened) {
        Logger::STATION->error("[{}] Fail to save show, no show opened", address());
        return false;
    }
    if (_showPath.isEmpty()) {
        Logger::STATION->error("[{}] Fail to save show to unknown location", address());
        return false;
    }
    return _saveShowAs(_showPath);
}

bool Station::saveShow()
{
    const bool saved = _saveShow();
    feedback(saved, "Successfully saved show", "Fail to save show");
    return saved;
}

bool Station::newShow()
{
    if (!_show)
        return false;
    Logger::STATION->info("[{}] Clear Show", address());
    _show->clear();
    _show->generateShowUuid();
    setShowPath({});
    Logger::STATION->info("[{}] Sanitize Show", address());
    _show->sanitize();
    return true;
}

void Station::closeShow()
{
    Logger::STATION->info("[{}] Close show {}", address(), _showPath.toStdString());
    setShowOpened(false);
    newShow();
    emit snackBarFeedback(INFO_LEVEL, tr("Show closed"));
}

bool Station::openShowFromCache()
{
    generateCacheLocation();
    if (!openShowFromFile(_cachedShowPath))
        return false;
    loadShowSettings();
    return true;
}

bool Station::saveShowToCache()
{
    generateCacheLocation();
    if (!saveShowToFile(_cachedShowPath))
        return false;
    saveShowSettings();
    return true;
}

namespace fuzz {

bool openShowBytes(Station& station, const std::uint8_t* data, std::size_t size)
{
    if (size > std::size_t(std::numeric_limits<int>::max()))
        return false;
    return station.openShowFromBytes(QByteArray(reinterpret_cast<const char*>(data), int(size)), QStringLiteral("bytes"));
}

} // namespace fuzz

} // namespace tesmir
