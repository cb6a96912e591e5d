/*
 * Lists a folder of the file system into child nodes, one level at a time. Setting the path only
 * reads the facts of that one file or folder; `fetch()` then reads the folder with the node's
 * filter and sort settings, builds a node for each entry and appends them all. On insertion a
 * child receives its parent's settings, so a later `fetch()` on the child lists the next level in
 * the same way. Signal reactions keep the three dot flags in step. Changing a setting does not
 * list again.
 */
#include "controls/FolderTreeModel.h"

#include "controls/Logger.h"

#include "common/Assign.h"

#include <QDir>
#include <QFileInfo>

namespace corvalite {

// Signals stay blocked until the constructor ends, so describing the start folder notifies nobody;
// connections made meanwhile work afterwards. The setters are virtual, but during construction the
// versions of this class run, not those of a subclass.
FolderTreeModel::FolderTreeModel(QObject* parent)
    : ivra::Ivra<FolderTreeModel>(parent)
    , _path(QUrl::fromLocalFile(QDir::currentPath()))
{
    const QSignalBlocker quiet(this);
    describe(QFileInfo(QDir::currentPath()));
    installReactions();
}

// Stores the facts the listing already gathered, without going through the setters or reading the
// disk again. The filter and sort settings keep their defaults until the node is inserted into its
// parent.
FolderTreeModel::FolderTreeModel(const QUrl& path, const QString& fileName, const QString& filePath,
    const QString& baseName, const QString& completeBaseName, const QString& suffix, const QString& completeSuffix,
    qint64 size, const QDateTime& lastModified, const QDateTime& lastRead, bool isDir, QObject* parent)
    : ivra::Ivra<FolderTreeModel>(parent)
    , _path(path)
    , _fileName(fileName)
    , _filePath(filePath)
    , _fileBaseName(baseName)
    , _fileCompleteBaseName(completeBaseName)
    , _fileSuffix(suffix)
    , _fileCompleteSuffix(completeSuffix)
    , _fileSize(size)
    , _fileModified(lastModified)
    , _fileAccessed(lastRead)
    , _fileIsDir(isDir)
{
    installReactions();
}

// Keeps `showDotAndDotDot` equal to `showDot && showDotDot`, whichever of the three is set. The
// guard stops one reaction from starting the other. With all three true, setting showDot to false
// makes the pair flag false; unguarded, that would then clear showDotDot too.
void FolderTreeModel::installReactions()
{
    const auto followSingleFlags = [this] {
        if (_followingDotFlags)
            return;
        _followingDotFlags = true;
        setShowDotAndDotDot(_showDot && _showDotDot);
        _followingDotFlags = false;
    };
    connect(this, &FolderTreeModel::showDotChanged, this, followSingleFlags);
    connect(this, &FolderTreeModel::showDotDotChanged, this, followSingleFlags);
    connect(this, &FolderTreeModel::showDotAndDotDotChanged, this, [this](bool both) {
        if (_followingDotFlags)
            return;
        // Needed before the first setter: when the pair flag turns true, showDot becomes true
        // while showDotDot is still false, and an unguarded reaction would set the pair flag back
        // to false.
        _followingDotFlags = true;
        setShowDot(both);
        setShowDotDot(both);
        _followingDotFlags = false;
    });
    // A child takes its parent's settings once, when it enters the list.
    onInserted(this, [this](FolderTreeModel* child) { inheritSettings(child); });
}

// Runs after the child has entered the list, so it goes through the setters and listeners on the
// child are told. Later changes on the parent do not reach the child; a new `fetch()` creates new
// children with the settings of that moment. The expanded state and status are not handed down.
void FolderTreeModel::inheritSettings(FolderTreeModel* child) const
{
    child->setCaseSensitive(_caseSensitive);
    child->setNameFilters(_nameFilters);
    child->setShowDrives(_showDrives);
    child->setShowDirs(_showDirs);
    child->setShowDirsFirst(_showDirsFirst);
    // When true, the child's own reaction also turns on its two single flags.
    child->setShowDotAndDotDot(_showDotAndDotDot);
    child->setShowFiles(_showFiles);
    child->setShowHidden(_showHidden);
    child->setShowOnlyReadable(_showOnlyReadable);
    child->setSortCaseSensitive(_sortCaseSensitive);
    child->setSortField(_sortField);
    child->setSortReversed(_sortReversed);
}

QString FolderTreeModel::localPath(const QUrl& url)
{
    // A URL without scheme is a plain path.
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path(QUrl::FullyDecoded);
    return path.isEmpty() ? QDir::currentPath() : path;
}

// Goes through the setters so that bindings follow. For "archive.tar.gz" the base name is
// "archive", the complete base name "archive.tar", the suffix "gz" and the complete suffix
// "tar.gz". A file that does not exist gets size 0 and is no folder.
void FolderTreeModel::describe(const QFileInfo& info)
{
    setFileName(info.fileName());
    setFilePath(info.absoluteFilePath());
    setFileBaseName(info.baseName());
    setFileCompleteBaseName(info.completeBaseName());
    setFileSuffix(info.suffix());
    setFileCompleteSuffix(info.completeSuffix());
    setFileSize(info.size());
    setFileModified(info.lastModified());
    setFileAccessed(info.lastRead());
    setFileIsDir(info.isDir());
}

// Setting an equal URL returns early and does not read the file again. Children listed for the
// previous path stay until the next `fetch()`.
bool FolderTreeModel::setPath(const QUrl& value)
{
    if (_path == value)
        return false;
    _path = value;
    // Comes after the assignment, since it reads the new path, and before pathChanged, so that
    // listeners of that signal find the file fields already up to date.
    describe(QFileInfo(localPath(_path)));
    emit pathChanged(_path);
    return true;
}

void FolderTreeModel::fetch()
{
    // Relies on what was read when the node was described, not on the disk as it is now. On a
    // file, or a path that did not exist then, the present children are left alone.
    if (!_fileIsDir) {
        Logger::FOLDER_TREE_MODEL->warn("Can't fetch folders of a file \"{}\".", _path.path(QUrl::FullyDecoded).toStdString());
        return;
    }
    // Cleared before listing, so a folder that is now empty or gone ends up without children.
    clear();
    const QList<FolderTreeModel*> entries = listEntries();
    if (!entries.isEmpty())
        append(entries);
}

// The new nodes have this node as QObject parent but are not in the list yet; `fetch()` puts them
// there.
QList<FolderTreeModel*> FolderTreeModel::listEntries()
{
    QDir::Filters filters;
    filters.setFlag(QDir::Hidden, _showHidden);
    filters.setFlag(QDir::Readable, _showOnlyReadable);
    filters.setFlag(QDir::CaseSensitive, _caseSensitive);
    // QDir's flags exclude these entries, so the show flags are inverted.
    filters.setFlag(QDir::NoDot, !_showDot);
    filters.setFlag(QDir::NoDotDot, !_showDotDot);
    // QDir::Name has the value 0, so adding Time, Size or Type below replaces it. Any other sort
    // field leaves the order by name.
    QDir::SortFlags sort = QDir::Name;
    sort.setFlag(QDir::DirsFirst, _showDirsFirst);
    sort.setFlag(QDir::Reversed, _sortReversed);
    sort.setFlag(QDir::IgnoreCase, !_sortCaseSensitive);
    if (_sortField == Time)
        sort |= QDir::Time;
    else if (_sortField == Size)
        sort |= QDir::Size;
    else if (_sortField == Type)
        sort |= QDir::Type;

    const QDir folder(localPath(_path));
    const QDir::Filters folderFilter = filters | QDir::Dirs;
    // Under name filters the folders come from a listing of their own, so that they stay
    // visible; the main listing then holds the files only, and no folder comes twice.
    const bool foldersApart = !_nameFilters.isEmpty() && _showDirs;
    // With the name filter "*.txt" and a folder holding docs, a.txt and b.png, the main listing
    // gives a.txt and the separate one gives docs.
    QDir::Filters mainFilter = filters;
    mainFilter.setFlag(QDir::Dirs, _showDirs && !foldersApart);
    mainFilter.setFlag(QDir::Files, _showFiles);
    QFileInfoList main;
    // With neither folders nor files wanted here, the main listing stays empty; that is so when
    // name filters are set and only folders are shown.
    if (mainFilter & (QDir::Dirs | QDir::Files))
        main = folder.entryInfoList(_nameFilters, mainFilter, sort);
    QFileInfoList entries;
    if (foldersApart) {
        const QFileInfoList folders = folder.entryInfoList({}, folderFilter, sort);
        // Each part is sorted on its own, so without folders first the files come before the
        // folders instead of mixing with them.
        entries = _showDirsFirst ? folders + main : main + folders;
    } else {
        entries = main;
    }

    QList<FolderTreeModel*> children;
    children.reserve(entries.size());
    // `entries` may share its data with `main`; qAsConst keeps the loop from detaching it into a
    // copy.
    for (const QFileInfo& entry : qAsConst(entries)) {
        children.append(new FolderTreeModel(QUrl::fromLocalFile(entry.absoluteFilePath()), entry.fileName(),
            entry.absoluteFilePath(), entry.baseName(), entry.completeBaseName(), entry.suffix(),
            entry.completeSuffix(), entry.size(), entry.lastModified(), entry.lastRead(), entry.isDir(), this));
    }
    return children;
}

// Records the state only; listing the folder is left to a call of `fetch()`.
bool FolderTreeModel::setExpanded(const bool& value)
{
    return common::assignAndNotify(this, _expanded, value, &FolderTreeModel::expandedChanged);
}

// Takes effect at the next `fetch()`, like the other filter and sort settings; children already
// listed stay as they are.
bool FolderTreeModel::setNameFilters(const QStringList& value)
{
    return common::assignAndNotify(this, _nameFilters, value, &FolderTreeModel::nameFiltersChanged);
}

bool FolderTreeModel::setCaseSensitive(const bool& value)
{
    return common::assignAndNotify(this, _caseSensitive, value, &FolderTreeModel::caseSensitiveChanged);
}

bool FolderTreeModel::setShowDrives(const bool& value)
{
    return common::assignAndNotify(this, _showDrives, value, &FolderTreeModel::showDrivesChanged);
}

bool FolderTreeModel::setShowDirs(const bool& value)
{
    return common::assignAndNotify(this, _showDirs, value, &FolderTreeModel::showDirsChanged);
}

bool FolderTreeModel::setShowFiles(const bool& value)
{
    return common::assignAndNotify(this, _showFiles, value, &FolderTreeModel::showFilesChanged);
}

bool FolderTreeModel::setShowDirsFirst(const bool& value)
{
    return common::assignAndNotify(this, _showDirsFirst, value, &FolderTreeModel::showDirsFirstChanged);
}

// The change signal leads to the reaction that recomputes the pair flag.
bool FolderTreeModel::setShowDot(const bool& value)
{
    return common::assignAndNotify(this, _showDot, value, &FolderTreeModel::showDotChanged);
}

bool FolderTreeModel::setShowDotDot(const bool& value)
{
    return common::assignAndNotify(this, _showDotDot, value, &FolderTreeModel::showDotDotChanged);
}

bool FolderTreeModel::setShowDotAndDotDot(const bool& value)
{
    return common::assignAndNotify(this, _showDotAndDotDot, value, &FolderTreeModel::showDotAndDotDotChanged);
}

bool FolderTreeModel::setShowHidden(const bool& value)
{
    return common::assignAndNotify(this, _showHidden, value, &FolderTreeModel::showHiddenChanged);
}

bool FolderTreeModel::setShowOnlyReadable(const bool& value)
{
    return common::assignAndNotify(this, _showOnlyReadable, value, &FolderTreeModel::showOnlyReadableChanged);
}

bool FolderTreeModel::setSortCaseSensitive(const bool& value)
{
    return common::assignAndNotify(this, _sortCaseSensitive, value, &FolderTreeModel::sortCaseSensitiveChanged);
}

bool FolderTreeModel::setSortReversed(const bool& value)
{
    return common::assignAndNotify(this, _sortReversed, value, &FolderTreeModel::sortReversedChanged);
}

// The number is not checked against the enum; a value such as 9 lists by name.
bool FolderTreeModel::setSortField(const int& value)
{
    return common::assignAndNotify(this, _sortField, value, &FolderTreeModel::sortFieldChanged);
}

bool FolderTreeModel::setStatus(const int& value)
{
    return common::assignAndNotify(this, _status, value, &FolderTreeModel::statusChanged);
}

// This and the setters below record what was read from disk; calling them renames or alters no
// file.
bool FolderTreeModel::setFileName(const QString& value)
{
    return common::assignAndNotify(this, _fileName, value, &FolderTreeModel::fileNameChanged);
}

bool FolderTreeModel::setFilePath(const QString& value)
{
    return common::assignAndNotify(this, _filePath, value, &FolderTreeModel::filePathChanged);
}

bool FolderTreeModel::setFileBaseName(const QString& value)
{
    return common::assignAndNotify(this, _fileBaseName, value, &FolderTreeModel::fileBaseNameChanged);
}

bool FolderTreeModel::setFileCompleteBaseName(const QString& value)
{
    return common::assignAndNotify(this, _fileCompleteBaseName, value, &FolderTreeModel::fileCompleteBaseNameChanged);
}

bool FolderTreeModel::setFileSuffix(const QString& value)
{
    return common::assignAndNotify(this, _fileSuffix, value, &FolderTreeModel::fileSuffixChanged);
}

bool FolderTreeModel::setFileCompleteSuffix(const QString& value)
{
    return common::assignAndNotify(this, _fileCompleteSuffix, value, &FolderTreeModel::fileCompleteSuffixChanged);
}

bool FolderTreeModel::setFileSize(const qlonglong& value)
{
    return common::assignAndNotify(this, _fileSize, value, &FolderTreeModel::fileSizeChanged);
}

bool FolderTreeModel::setFileModified(const QDateTime& value)
{
    return common::assignAndNotify(this, _fileModified, value, &FolderTreeModel::fileModifiedChanged);
}

bool FolderTreeModel::setFileAccessed(const QDateTime& value)
{
    return common::assignAndNotify(this, _fileAccessed, value, &FolderTreeModel::fileAccessedChanged);
}

// Also decides whether `fetch()` lists the node or refuses.
bool FolderTreeModel::setFileIsDir(const bool& value)
{
    return common::assignAndNotify(this, _fileIsDir, value, &FolderTreeModel::fileIsDirChanged);
}

} // namespace corvalite
