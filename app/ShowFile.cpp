/*
 * Turns the live show into one binary tree on disk and back, and reports each refusal through an
 * error text and `false`. A save builds the tree in memory, stores the secrets in the settings,
 * then writes and commits the file; an open checks the bytes, reads them into a fresh show, copies
 * that into the live one, sanitizes it and puts the secrets back. `setShow` must come first, since
 * both paths work on the manager's root.
 */
#include "app/ShowFile.h"

#include "app/LocalFiles.h"

#include "common/qt/FileSave.h"
#include "common/qt/RegularFile.h"
#include "app/StationFileSuffix.h"

#include "model/show/ActionParamList.h"
#include "model/Logger.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "model/Timestamp.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

namespace tesmir {
namespace {

using netrep::obj::Manager;

// Empty when the manager writes no root. The 1024 bytes are only the builder's first size, and the
// returned array is a copy, so it outlives the builder.
QByteArray writeTree(const Manager& manager, netrep::Flags flags)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    const auto root = manager.flatbuffersWrite(builder, flags);
    if (root == 0)
        return {};
    builder.Finish(flatbuffers::Offset<void>(root), Manager::flatbuffersIdentifier());
    return QByteArray(reinterpret_cast<const char*>(builder.GetBufferPointer()), int(builder.GetSize()));
}

// The file a save of `path` names: the show's suffix is added to a name without one.
QString savedPath(const QString& path)
{
    // "a" becomes "a.tesmir", while "a.v2" has the suffix "v2" and stays as it is.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + StationFileSuffix::SHOW : path;
}

// The temporary files of shows, and of `fileName` when it is not empty.
int removeTemporaries(const QString& folder, const QString& fileName)
{
    // The name a save gives its temporary file (QSaveFile's too): the final name, a dot and six characters.
    QString finalName = QStringLiteral(".+\\.") + QRegularExpression::escape(StationFileSuffix::SHOW);
    if (!fileName.isEmpty())
        finalName += QLatin1Char('|') + QRegularExpression::escape(fileName);
    // The group keeps both anchors on each alternative. "a.tesmir.Xy12Zq" matches, "a.tesmir" and
    // "a.tesmir.bak" do not; with `fileName` "old.show", "old.show.Xy12Zq" matches too.
    const QRegularExpression temporary(QStringLiteral("^(?:%1)\\.[A-Za-z0-9]{6}$").arg(finalName));
    int removed = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!temporary.match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        // lstat does not follow links, so a link with a matching name is no regular file and
        // stays, as does a file of another user.
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)
            || status.st_uid != ::getuid())
            continue;
        if (QFile::remove(path)) {
            Logger::STATION->info("Removed {}, left by a save that did not finish", path.toStdString());
            ++removed;
        }
    }
    return removed;
}

// The root points into `bytes`, which must therefore outlive it; null means the check failed.
const netrep::obj::fbs::Manager* verifiedTree(const QByteArray& bytes)
{
    return Manager::flatbuffersReadRoot(
        netrep::Buffer{reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
}

} // namespace

void ShowFile::setShow(Show* show)
{
    if (show == _show)
        return;
    // The old root is taken out before the new one is set; a null `show` leaves the manager
    // without one.
    if (_show)
        _manager.clearRoot();
    _show = show;
    if (_show)
        _manager.setRoot(_show);
}

QByteArray ShowFile::bytes() const
{
    return _show ? writeTree(_manager, netrep::FILE_FLAG) : QByteArray();
}

bool ShowFile::refuseSave(const QString& reason)
{
    _saveError = reason;
    return false;
}

bool ShowFile::save(const QString& requestedPath)
{
    _saveError.clear();
    // Tested before the suffix is added, which would turn an empty path into ".tesmir".
    if (requestedPath.isEmpty()) {
        Logger::STATION->error("[{}] Fail to save show to empty path", address());
        return refuseSave(QStringLiteral("no path"));
    }
    const QString path = savedPath(requestedPath);
    const auto t0 = Timestamp::now();
    const QByteArray tree = bytes();
    if (tree.isEmpty())
        return refuseSave(QStringLiteral("the show cannot be written"));
    // What open would refuse is never written: the file there stays as it was.
    if (tree.size() > MAX_FILE_SIZE) {
        // The limit is 256 << 20, or 268,435,456 bytes; a tree of exactly that size still passes.
        const QString reason =
            QStringLiteral("it takes %1 bytes, more than the %2 bytes a show file may hold").arg(tree.size()).arg(MAX_FILE_SIZE);
        Logger::STATION->error("[{}] Fail to save show in {}: {}", address(), path.toStdString(), reason.toStdString());
        return refuseSave(reason);
    }
    // A file never goes ahead of its secrets.
    const QString unkept = storeSecrets();
    // An empty answer means that the settings hold the secrets; otherwise the save stops before
    // the target is opened.
    if (!unkept.isEmpty()) {
        const QString reason = QStringLiteral("the settings file %1 cannot keep the show's secrets: %2")
                                   .arg(QSettings().fileName(), unkept);
        Logger::STATION->error("[{}] Fail to save show in {}: {}", address(), path.toStdString(), reason.toStdString());
        return refuseSave(reason);
    }
    const auto t1 = Timestamp::now();
    // Owner only, whatever the file's mode was: a show holds its users' password hashes.
    common::qt::FileSave file(path, S_IRUSR | S_IWUSR);
    if (!file.isOpen()) {
        Logger::STATION->error(
            "[{}] Fail to open file {} for save. Error : {}", address(), path.toStdString(), file.error().toStdString());
        return refuseSave(QStringLiteral("the file cannot be opened for writing: %1").arg(file.error()));
    }
    if (!file.write(tree)) {
        Logger::STATION->error("[{}] Fail to save show in {}, only {} bytes written on {}. Error : {}", address(),
            path.toStdString(), file.written(), tree.size(), file.error().toStdString());
        return refuseSave(QStringLiteral("only %1 bytes written on %2: %3").arg(file.written()).arg(tree.size()).arg(file.error()));
    }
    const auto t2 = Timestamp::now();
    // Until the commit the previous file is still in place; a return above leaves it untouched.
    if (!file.commit()) {
        Logger::STATION->error(
            "[{}] Fail to commit in file {}. Error : {}", address(), path.toStdString(), file.error().toStdString());
        return refuseSave(QStringLiteral("the file cannot be committed: %1").arg(file.error()));
    }
    const auto t3 = Timestamp::now();
    Logger::STATION->info("[{}] Success Save Show to path {}\nSave Total Time : {} ms\nFlatbuffers creation : {} ms\n"
                          "Write to file : {} ms\nCommit to file : {} ms\n",
        address(), path.toStdString(), t3 - t0, t1 - t0, t2 - t1, t3 - t2);
    return true;
}

int ShowFile::removeUnfinishedSaves(const QString& folder)
{
    return removeTemporaries(folder, QString());
}

int ShowFile::removeUnfinishedSavesOf(const QString& path)
{
    // Goes the way of a save: suffix first, then the link. Where no link is involved, "/a/b"
    // becomes "/a/b.tesmir", which gives the folder "/a" and the name "b.tesmir".
    const QFileInfo written(common::qt::FileSave::finalPath(savedPath(path)));
    return removeTemporaries(written.absolutePath(), written.fileName());
}

bool ShowFile::refuseOpen(const QString& reason)
{
    _openError = reason;
    return false;
}

bool ShowFile::open(const QString& path)
{
    Logger::STATION->info("[{}] Clear Show", address());
    QString error;
    const auto fileBytes = common::qt::readRegularFile(path, error, MAX_FILE_SIZE);
    if (!fileBytes) {
        Logger::STATION->error(
            "[{}] Couldn't open show file {}. Error : {}", address(), path.toStdString(), error.toStdString());
        return refuseOpen(error);
    }
    return openBytes(*fileBytes, path);
}

bool ShowFile::openBytes(const QByteArray& fileBytes, const QString& origin)
{
    _openError.clear();
    if (!_show)
        return refuseOpen(QStringLiteral("no show"));
    const auto t0 = Timestamp::now();
    const auto* tree = verifiedTree(fileBytes);
    if (!tree) {
        Logger::STATION->error("[{}] Project file {} seems to be corrupted", address(), origin.toStdString());
        return refuseOpen(QStringLiteral("the file seems to be corrupted"));
    }
    // A fresh show takes the file over the defaults; only a complete read reaches the live show.
    Show fresh;
    // A second manager does the first read, so a tree that breaks off halfway spoils only `fresh`.
    Manager reader;
    reader.setRoot(&fresh);
    const bool read = reader.flatbuffersRead(tree, 0);
    // The flag is 0 here, not FILE_FLAG as in `bytes`: the copy goes to the live show and never to
    // disk.
    const QByteArray copy = read ? writeTree(reader, 0) : QByteArray();
    reader.clearRoot();
    const auto* copyTree = copy.isEmpty() ? nullptr : verifiedTree(copy);
    // The live show is read into only when the copy exists and passes the same check as the file.
    if (!copyTree || !_manager.flatbuffersRead(copyTree, 0)) {
        Logger::STATION->error("[{}] Fail to read binary show {}", address(), origin.toStdString());
        return refuseOpen(QStringLiteral("the show in the file cannot be read"));
    }
    const auto t1 = Timestamp::now();
    Logger::STATION->info("[{}] Success Load Show from path {}\nTotal Time : {} ms\n", address(), origin.toStdString(), t1 - t0);
    // Sanitizing runs on the tree as read; the secrets come last, since the module rows they
    // belong to are there only after the read.
    _show->sanitize();
    restoreSecrets();
    return true;
}

QString ShowFile::secretsGroup() const
{
    // The uuid comes from the show itself, so a file opened on the same machine finds the group
    // its save wrote.
    return _show->showUuidString() + QStringLiteral("/secrets");
}

QString ShowFile::storeSecrets() const
{
    localfiles::keepSettingsPrivate();
    QSettings settings;
    settings.beginGroup(secretsGroup());
    // Empties the show's group first, so that no entry stays behind for a module that has left the
    // show.
    settings.remove(QString());
    for (const auto& module : _show->moduleList()->rows()) {
        for (const auto& param : module.item->properties()->rows()) {
            // A parameter "password" of module 7 is kept as "<uuid>/secrets/7/password", the key
            // `restoreSecrets` looks up.
            if (param.item->secret())
                settings.setValue(QStringLiteral("%1/%2").arg(module.uid).arg(param.item->name()), param.item->value());
        }
    }
    return localfiles::syncSettings(settings);
}

// A secret this machine does not hold stays empty, whatever the show held before.
void ShowFile::restoreSecrets() const
{
    if (!_show)
        return;
    QSettings settings;
    settings.beginGroup(secretsGroup());
    for (const auto& module : _show->moduleList()->rows()) {
        for (const auto& param : module.item->properties()->rows()) {
            // A missing key gives an invalid QVariant, and setValue is still called with it.
            if (param.item->secret())
                param.item->setValue(settings.value(QStringLiteral("%1/%2").arg(module.uid).arg(param.item->name())));
        }
    }
}

} // namespace tesmir
