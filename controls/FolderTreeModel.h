/*
 * Declares a tree node that is at once a list model of its children and a description of one file
 * or folder. Its properties fall into two groups: settings that QML may write, which steer the
 * next `fetch()`, and file facts that QML can only read, which are filled when the path is set or
 * when a parent lists the node. A typical use sets the path and settings on a root, calls
 * `fetch()`, and calls it again on a child when that child is opened.
 */
#pragma once

#include "listmodel/Ivra.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

// A forward declaration is enough, since QFileInfo appears here only as a reference parameter.
class QFileInfo;

namespace corvalite {

// One file or folder of a lazily listed file-system tree, and the list of its entries: `fetch()`
// lists the folder into child nodes, each inheriting the node's filter and sort settings. Paths
// are local-file URLs, so names holding '#', '?', '%' or spaces stay whole. GUI thread only;
// the listing blocks.
class FolderTreeModel : public ivra::Ivra<FolderTreeModel> {
    Q_OBJECT
    Q_PROPERTY(corvalite::FolderTreeModel* children READ children CONSTANT)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded RESET resetExpanded NOTIFY expandedChanged)
    Q_PROPERTY(QUrl path READ path WRITE setPath RESET resetPath NOTIFY pathChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters RESET resetNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(bool caseSensitive READ caseSensitive WRITE setCaseSensitive RESET resetCaseSensitive NOTIFY caseSensitiveChanged)
    Q_PROPERTY(bool showDrives READ showDrives WRITE setShowDrives RESET resetShowDrives NOTIFY showDrivesChanged)
    Q_PROPERTY(bool showDirs READ showDirs WRITE setShowDirs RESET resetShowDirs NOTIFY showDirsChanged)
    Q_PROPERTY(bool showFiles READ showFiles WRITE setShowFiles RESET resetShowFiles NOTIFY showFilesChanged)
    Q_PROPERTY(bool showDirsFirst READ showDirsFirst WRITE setShowDirsFirst RESET resetShowDirsFirst NOTIFY showDirsFirstChanged)
    Q_PROPERTY(bool showDot READ showDot WRITE setShowDot RESET resetShowDot NOTIFY showDotChanged)
    Q_PROPERTY(bool showDotDot READ showDotDot WRITE setShowDotDot RESET resetShowDotDot NOTIFY showDotDotChanged)
    Q_PROPERTY(bool showDotAndDotDot READ showDotAndDotDot WRITE setShowDotAndDotDot RESET resetShowDotAndDotDot NOTIFY showDotAndDotDotChanged)
    Q_PROPERTY(bool showHidden READ showHidden WRITE setShowHidden RESET resetShowHidden NOTIFY showHiddenChanged)
    Q_PROPERTY(bool showOnlyReadable READ showOnlyReadable WRITE setShowOnlyReadable RESET resetShowOnlyReadable NOTIFY showOnlyReadableChanged)
    Q_PROPERTY(bool sortCaseSensitive READ sortCaseSensitive WRITE setSortCaseSensitive RESET resetSortCaseSensitive NOTIFY sortCaseSensitiveChanged)
    Q_PROPERTY(bool sortReversed READ sortReversed WRITE setSortReversed RESET resetSortReversed NOTIFY sortReversedChanged)
    Q_PROPERTY(int sortField READ sortField WRITE setSortField RESET resetSortField NOTIFY sortFieldChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString filePath READ filePath NOTIFY filePathChanged)
    Q_PROPERTY(QString fileBaseName READ fileBaseName NOTIFY fileBaseNameChanged)
    Q_PROPERTY(QString fileCompleteBaseName READ fileCompleteBaseName NOTIFY fileCompleteBaseNameChanged)
    Q_PROPERTY(QString fileSuffix READ fileSuffix NOTIFY fileSuffixChanged)
    Q_PROPERTY(QString fileCompleteSuffix READ fileCompleteSuffix NOTIFY fileCompleteSuffixChanged)
    Q_PROPERTY(qlonglong fileSize READ fileSize NOTIFY fileSizeChanged)
    Q_PROPERTY(QDateTime fileModified READ fileModified NOTIFY fileModifiedChanged)
    Q_PROPERTY(QDateTime lastModified READ fileModified NOTIFY fileModifiedChanged)
    Q_PROPERTY(QDateTime fileAccessed READ fileAccessed NOTIFY fileAccessedChanged)
    Q_PROPERTY(QDateTime lastRead READ fileAccessed NOTIFY fileAccessedChanged)
    Q_PROPERTY(bool fileIsDir READ fileIsDir NOTIFY fileIsDirChanged)
    Q_PROPERTY(bool isDir READ fileIsDir NOTIFY fileIsDirChanged)

public:
    // A node starts as Null.
    enum Status { Null = 0, Ready = 1, Loading = 2 };
    // Makes the values available to QML by name, such as FolderTreeModel.Loading.
    Q_ENUM(Status)
    enum SortField { Unsorted = 0, Name = 1, Time = 2, Size = 3, Type = 4 };
    // The property itself is an int, so QML can assign either a name from this enum or its number.
    Q_ENUM(SortField)

    // A root node on the process's current directory; it lists nothing until fetched.
    explicit FolderTreeModel(QObject* parent = nullptr);
    // A child node, described by its parent's listing.
    FolderTreeModel(const QUrl& path, const QString& fileName, const QString& filePath, const QString& baseName,
        const QString& completeBaseName, const QString& suffix, const QString& completeSuffix, qint64 size,
        const QDateTime& lastModified, const QDateTime& lastRead, bool isDir, QObject* parent);

    // The node is its own list of children, so a delegate can hand `children` to a nested view.
    // The pointer never changes, hence CONSTANT, even though the rows do. This hides
    // QObject::children(), which must be called with its class name to get the QObject children.
    FolderTreeModel* children() { return this; }
    bool expanded() const { return _expanded; }
    // The URL as it was set, which may be empty; `filePath()` gives the absolute path that it
    // stands for.
    QUrl path() const { return _path; }
    QStringList nameFilters() const { return _nameFilters; }
    bool caseSensitive() const { return _caseSensitive; }
    bool showDrives() const { return _showDrives; }
    bool showDirs() const { return _showDirs; }
    bool showFiles() const { return _showFiles; }
    bool showDirsFirst() const { return _showDirsFirst; }
    bool showDot() const { return _showDot; }
    bool showDotDot() const { return _showDotDot; }
    // True only when both single flags are true; with just one of them set it reads false.
    bool showDotAndDotDot() const { return _showDotAndDotDot; }
    bool showHidden() const { return _showHidden; }
    bool showOnlyReadable() const { return _showOnlyReadable; }
    bool sortCaseSensitive() const { return _sortCaseSensitive; }
    bool sortReversed() const { return _sortReversed; }
    int sortField() const { return _sortField; }
    int status() const { return _status; }
    // This and the getters below return facts stored at the last description of the file; later
    // changes on disk do not show up here.
    QString fileName() const { return _fileName; }
    QString filePath() const { return _filePath; }
    QString fileBaseName() const { return _fileBaseName; }
    QString fileCompleteBaseName() const { return _fileCompleteBaseName; }
    QString fileSuffix() const { return _fileSuffix; }
    QString fileCompleteSuffix() const { return _fileCompleteSuffix; }
    qlonglong fileSize() const { return _fileSize; }
    // Serves two QML properties, fileModified and lastModified, which share one change signal.
    QDateTime fileModified() const { return _fileModified; }
    QDateTime fileAccessed() const { return _fileAccessed; }
    // Also read by QML as isDir.
    bool fileIsDir() const { return _fileIsDir; }

    // The setters are virtual, so a subclass can step in, and they take their argument by const
    // reference even for bool and int; an override must repeat that signature. QML ignores the
    // returned bool.
    virtual bool setExpanded(const bool& value);
    // Describes the file the URL names (the current directory for an empty one); lists nothing.
    virtual bool setPath(const QUrl& value);
    // Wildcards such as "*.txt"; an empty list lets every name through. They restrict files only,
    // as folders stay visible while showDirs is on.
    virtual bool setNameFilters(const QStringList& value);
    // Concerns the matching of name filters, not the order: when true, "*.TXT" does not match
    // a.txt.
    virtual bool setCaseSensitive(const bool& value);
    virtual bool setShowDrives(const bool& value);
    virtual bool setShowDirs(const bool& value);
    virtual bool setShowFiles(const bool& value);
    // When false and name filters are set, folders come after the files.
    virtual bool setShowDirsFirst(const bool& value);
    virtual bool setShowDot(const bool& value);
    virtual bool setShowDotDot(const bool& value);
    // Sets both single flags along with it when its value changes.
    virtual bool setShowDotAndDotDot(const bool& value);
    // On Unix, hidden entries are those whose names start with a dot; "." and ".." have flags of
    // their own.
    virtual bool setShowHidden(const bool& value);
    virtual bool setShowOnlyReadable(const bool& value);
    // Concerns the order only: when true, "B.txt" comes before "a.txt", because capitals have
    // lower character codes.
    virtual bool setSortCaseSensitive(const bool& value);
    virtual bool setSortReversed(const bool& value);
    virtual bool setSortField(const int& value);
    // This and the setters below are for C++ code; the matching properties have no WRITE, so QML
    // can't assign them.
    virtual bool setStatus(const int& value);
    virtual bool setFileName(const QString& value);
    virtual bool setFilePath(const QString& value);
    virtual bool setFileBaseName(const QString& value);
    virtual bool setFileCompleteBaseName(const QString& value);
    virtual bool setFileSuffix(const QString& value);
    virtual bool setFileCompleteSuffix(const QString& value);
    virtual bool setFileSize(const qlonglong& value);
    virtual bool setFileModified(const QDateTime& value);
    virtual bool setFileAccessed(const QDateTime& value);
    virtual bool setFileIsDir(const bool& value);

    void resetExpanded() { setExpanded(false); }
    // Leaves `path` empty while the file fields describe the process's current directory.
    void resetPath() { setPath({}); }
    void resetNameFilters() { setNameFilters({}); }
    void resetCaseSensitive() { setCaseSensitive(false); }
    void resetShowDrives() { setShowDrives(false); }
    void resetShowDirs() { setShowDirs(false); }
    void resetShowFiles() { setShowFiles(false); }
    void resetShowDirsFirst() { setShowDirsFirst(false); }
    void resetShowDot() { setShowDot(false); }
    void resetShowDotDot() { setShowDotDot(false); }
    void resetShowDotAndDotDot() { setShowDotAndDotDot(false); }
    void resetShowHidden() { setShowHidden(false); }
    void resetShowOnlyReadable() { setShowOnlyReadable(false); }
    void resetSortCaseSensitive() { setSortCaseSensitive(false); }
    void resetSortReversed() { setSortReversed(false); }
    // 0 is Unsorted, which the listing treats as order by name.
    void resetSortField() { setSortField(0); }

public slots:
    // Replaces the children by the folder's entries, listed with this node's settings.
    void fetch();

signals:
    // Each signal carries the new value, so a handler need not read the property again.
    void expandedChanged(bool expanded);
    // Comes last in a change of path: signals for the file fields are sent before it, while
    // `path()` already returns the new URL.
    void pathChanged(const QUrl& path);
    void nameFiltersChanged(const QStringList& nameFilters);
    void caseSensitiveChanged(bool caseSensitive);
    void showDrivesChanged(bool showDrives);
    void showDirsChanged(bool showDirs);
    void showFilesChanged(bool showFiles);
    void showDirsFirstChanged(bool showDirsFirst);
    void showDotChanged(bool showDot);
    void showDotDotChanged(bool showDotDot);
    // Also sent when a change of a single flag alters the pair flag.
    void showDotAndDotDotChanged(bool showDotAndDotDot);
    void showHiddenChanged(bool showHidden);
    void showOnlyReadableChanged(bool showOnlyReadable);
    void sortCaseSensitiveChanged(bool sortCaseSensitive);
    void sortReversedChanged(bool sortReversed);
    void sortFieldChanged(int sortField);
    void statusChanged(int status);
    void fileNameChanged(const QString& fileName);
    void filePathChanged(const QString& filePath);
    void fileBaseNameChanged(const QString& fileBaseName);
    void fileCompleteBaseNameChanged(const QString& fileCompleteBaseName);
    void fileSuffixChanged(const QString& fileSuffix);
    void fileCompleteSuffixChanged(const QString& fileCompleteSuffix);
    void fileSizeChanged(qlonglong fileSize);
    // Notifies for lastModified as well.
    void fileModifiedChanged(const QDateTime& fileModified);
    void fileAccessedChanged(const QDateTime& fileAccessed);
    // Notifies for isDir as well.
    void fileIsDirChanged(bool fileIsDir);

private:
    // Used both to describe the node and to list it, so the two work from the same reading of a
    // URL.
    static QString localPath(const QUrl& url);
    // To be called once per object, at the end of each constructor; a second call would connect
    // every reaction twice.
    void installReactions();
    // Overwrites all the file fields together, so they belong to the same file.
    void describe(const QFileInfo& info);
    // Const because it changes the child only, never this node.
    void inheritSettings(FolderTreeModel* child) const;
    // Reads the disk and creates nodes but leaves the rows alone; the caller must append the
    // result.
    QList<FolderTreeModel*> listEntries();

    bool _expanded = false;
    // Both constructors set it, so it has no default here.
    QUrl _path;
    QStringList _nameFilters;
    bool _caseSensitive = false;
    // The defaults from here on show folders first, then files, without hidden entries or the two
    // dot entries.
    bool _showDrives = true;
    bool _showDirs = true;
    bool _showFiles = true;
    bool _showDirsFirst = true;
    bool _showDot = false;
    bool _showDotDot = false;
    // Invariant: equals `_showDot && _showDotDot`. Changing one of the three fields directly,
    // without its setter, would skip the reaction that keeps this true.
    bool _showDotAndDotDot = false;
    bool _showHidden = false;
    bool _showOnlyReadable = false;
    bool _sortCaseSensitive = true;
    bool _sortReversed = false;
    // An int like its property, so it can hold numbers outside the enum.
    int _sortField = Unsorted;
    int _status = Null;
    // From here to `_fileIsDir` the fields are a snapshot of one file, filled by `describe()` or
    // directly by the child constructor.
    QString _fileName;
    QString _filePath;
    QString _fileBaseName;
    QString _fileCompleteBaseName;
    QString _fileSuffix;
    QString _fileCompleteSuffix;
    qlonglong _fileSize = 0;
    QDateTime _fileModified;
    QDateTime _fileAccessed;
    // While false, `fetch()` only logs a warning.
    bool _fileIsDir = false;
    // Set while one dot flag follows another, so the reactions do not set each other off.
    bool _followingDotFlags = false;
};

} // namespace corvalite
