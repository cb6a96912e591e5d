#pragma once

#include "app/ShowFile.h"
#include "app/ShowLibrary.h"
#include "controllers/IShowFileStation.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

class QTimer;

namespace netsession {
class Session;
}

namespace lumivex {
class Device;
}

namespace tesmir {

class Show;
class ShowFileInfoList;
class UserReference;

// The station of this running program: it creates, opens, saves, backs up and caches the show,
// lists the internal shows, keeps the settings between runs, announces itself on the LAN and
// writes a backup every auto-save period. The show's file (atomic save, verified open, secrets
// kept on this machine) is a ShowFile, its folders (internal shows, backups, cache) a
// ShowLibrary; the station holds both, keeps the show path and the open flag, and reports what
// the operator asked for through snackBarFeedback. Main thread, except the scan of the shows
// folder.
//
// The sources follow the concerns: Station.cpp properties, settings, session, auto-save and
// reports; StationFiles.cpp the show's file; StationFolders.cpp internal shows, backups, cache
// and the calibration JSON files.
// It is the station of the show controller's command stacks: its master flag is their authority.
class Station : public IShowFileStation {
    Q_OBJECT
    Q_PROPERTY(bool standby READ standby WRITE setStandby RESET resetStandby NOTIFY standbyChanged)
    Q_PROPERTY(uchar priority READ priority WRITE setPriority RESET resetPriority NOTIFY priorityChanged)
    Q_PROPERTY(QString sessionName READ sessionName WRITE setSessionName RESET resetSessionName NOTIFY sessionNameChanged)
    // isMaster is the interface's property, written by the program only.
    Q_PROPERTY(QString masterAddress READ masterAddress WRITE setMasterAddress RESET resetMasterAddress NOTIFY
            masterAddressChanged)
    Q_PROPERTY(ushort masterPort READ masterPort WRITE setMasterPort RESET resetMasterPort NOTIFY masterPortChanged)
    Q_PROPERTY(QObject* userRef READ userRef NOTIFY userRefChanged)
    Q_PROPERTY(QObject* session READ session NOTIFY sessionChanged)
    Q_PROPERTY(QObject* showsList READ showsList CONSTANT)
    Q_PROPERTY(bool fetchingShows READ fetchingShows NOTIFY fetchingShowsChanged)
    Q_PROPERTY(bool showOpened READ showOpened NOTIFY showOpenedChanged)
    Q_PROPERTY(bool showShouldBeOpened READ showShouldBeOpened NOTIFY showShouldBeOpenedChanged)
    Q_PROPERTY(QString showPath READ showPath NOTIFY showPathChanged)
    Q_PROPERTY(QString cachedShowPath READ cachedShowPath NOTIFY cachedShowPathChanged)
    Q_PROPERTY(QString internalShowsLocation READ internalShowsLocation CONSTANT)
    // The longest show name; the name fields of the show's objects take no more either.
    Q_PROPERTY(int maximumShowNameLength READ maximumShowNameLength CONSTANT)
    Q_PROPERTY(bool isShowInternal READ isShowInternal NOTIFY showPathChanged)
    Q_PROPERTY(bool autoSaveEnabled READ autoSaveEnabled WRITE setAutoSaveEnabled RESET resetAutoSaveEnabled NOTIFY
            autoSaveEnabledChanged)
    Q_PROPERTY(int autoSavePeriod READ autoSavePeriod WRITE setAutoSavePeriod RESET resetAutoSavePeriod NOTIFY
            autoSavePeriodChanged)

public:
    static constexpr ushort DEFAULT_MASTER_PORT = 1234;
    static constexpr uchar DEFAULT_PRIORITY = 1;
    static constexpr int DEFAULT_AUTO_SAVE_PERIOD = 600000;
    static constexpr int DEFAULT_BACKUPS_KEPT = ShowLibrary::DEFAULT_BACKUPS_KEPT;
    static constexpr int MAX_SHOW_NAME_LENGTH = ShowLibrary::MAX_SHOW_NAME_LENGTH;
    static constexpr const char* DEMO_SHOW_PATH = ":/Tesmir/Data/show.tesmir";
    static constexpr const char* APP_IDENTIFIER = "com.brelvane.tesmir";
    static constexpr const char* NOTIFY_ADDRESS = "239.231.1.2";
    static constexpr ushort NOTIFY_PORT = 9983;
    static constexpr const char* SHOW_OPENED_KEY = "station/showOpened";
    static constexpr const char* SHOW_PATH_KEY = "station/showPath";
    // The cache holds edits that no show file holds.
    static constexpr const char* CACHE_UNSAVED_KEY = "station/cacheUnsaved";
    static constexpr const char* BACKUPS_KEPT_KEY = ShowLibrary::BACKUPS_KEPT_KEY;

    explicit Station(QObject* parent = nullptr);
    ~Station() override;

    bool standby() const { return _standby; }
    uchar priority() const { return _priority; }
    QString sessionName() const { return _sessionName; }
    bool isMaster() const override { return _isMaster; }
    QString masterAddress() const { return _masterAddress; }
    ushort masterPort() const { return _masterPort; }
    UserReference* userReference() const { return _userRef; }
    QObject* userRef() const;
    netsession::Session* lanSession() const { return _session; }
    QObject* session() const;
    ShowFileInfoList* showFileInfoList() const { return _library->list(); }
    QObject* showsList() const;
    bool fetchingShows() const { return _library->fetching(); }
    bool showOpened() const { return _showOpened; }
    bool showShouldBeOpened() const { return _showShouldBeOpened; }
    QString showPath() const { return _showPath; }
    QString cachedShowPath() const { return _cachedShowPath; }
    bool openedWithUnsavedEdits() const override { return _openedWithUnsavedEdits; }
    bool autoSaveEnabled() const { return _autoSaveEnabled; }
    int autoSavePeriod() const { return _autoSavePeriod; }
    bool isShowInternal() const;
    QTimer* autoSaveTimer() const { return _autoSaveTimer; }

    virtual bool setStandby(const bool& value);
    virtual bool setPriority(const uchar& value);
    virtual bool setSessionName(const QString& value);
    virtual bool setIsMaster(const bool& value);
    virtual bool setMasterAddress(const QString& value);
    virtual bool setMasterPort(const ushort& value);
    virtual bool setFetchingShows(const bool& value);
    virtual bool setShowOpened(const bool& value);
    virtual bool setShowShouldBeOpened(const bool& value);
    virtual bool setShowPath(const QString& value);
    virtual bool setCachedShowPath(const QString& value);
    // Off, the cache no longer holds unsaved edits of its own: they are in a file, or let go.
    virtual bool setOpenedWithUnsavedEdits(const bool& value);
    // Until a show controller tells otherwise, every edit counts as unsaved.
    void setEditsUnsaved(bool unsaved) override { _editsUnsaved = unsaved; }
    virtual bool setAutoSaveEnabled(const bool& value);
    virtual bool setAutoSavePeriod(const int& value);
    void resetStandby() { setStandby(false); }
    void resetPriority() { setPriority(DEFAULT_PRIORITY); }
    void resetSessionName() { setSessionName({}); }
    void resetMasterAddress() { setMasterAddress({}); }
    void resetMasterPort() { setMasterPort(DEFAULT_MASTER_PORT); }
    void resetAutoSaveEnabled() { setAutoSaveEnabled(true); }
    void resetAutoSavePeriod() { setAutoSavePeriod(DEFAULT_AUTO_SAVE_PERIOD); }

    Show* show() const { return _file.show(); }
    void setShow(Show* show);
    void sanitize();

    // Folders and names: the show library's.
    static QString internalShowsLocation() { return ShowLibrary::internalShowsLocation(); }
    static QString backupShowsLocation() { return ShowLibrary::backupShowsLocation(); }
    static QString getInternalShowPath(const QString& name) { return ShowLibrary::internalShowPath(name); }
    static QString getBackupShowPath(const QString& name) { return ShowLibrary::backupShowPath(name); }
    static bool isSafeShowName(const QString& name) { return ShowLibrary::isSafeShowName(name); }
    static int maximumShowNameLength() { return ShowLibrary::MAX_SHOW_NAME_LENGTH; }
    static QString backupShowName(const QString& name) { return ShowLibrary::backupShowName(name); }
    static bool makeLocation(const QString& path) { return ShowLibrary::makeLocation(path); }
    void makeInternalShowsLocation() { makeLocation(internalShowsLocation()); }
    void makeBackupShowsLocation() { makeLocation(backupShowsLocation()); }

    // Show files: the show file's, and an opened one marks the show opened.
    bool openShowFromFile(const QString& path);
    bool saveShowToFile(const QString& path) { return _file.save(path); }
    bool openShowFromBytes(const QByteArray& bytes, const QString& origin);
    QByteArray showBytes() const { return _file.bytes(); }
    // Why the last open the operator asked for (openShow, openInternalShow) failed, as the log
    // says.
    const QString& openRefusal() const { return _openRefusal; }

    // What became of the edits an earlier run left in the cache: the backup that keeps them, or
    // why none does; both empty when there was nothing to keep.
    struct KeptCache {
        QString backup;
        QString failure;
    };
    // For a run that does not open the cache: edits it holds that no show file holds are copied
    // into the backups before anything writes over the cache. Where they cannot be, the cache
    // stays as it is.
    KeptCache keepUnsavedCache();

    void fetchInternalShowsBlocking();
    bool exportJsonFile(const QString& path, const QJsonObject& object);
    QJsonObject importJsonFile(const QString& path);

public slots:
    void start();
    void stop();
    void loadSettings();
    void saveSettings();
    void loadShowSettings();
    void saveShowSettings();
    // Points userRef at the user of that name when the password matches; changes nothing else.
    bool login(const QString& user, const QString& password);

    QString defaultShowName() const;
    bool isShowNameAccepted(const QString& name) const { return isSafeShowName(name); }
    void fetchInternalShows();
    bool isInternalShowPresent(const QString& name) const;
    bool newInternalShow(const QString& name);
    bool newInternalDemoShow(const QString& name);
    bool saveInternalShow(const QString& name);
    void deleteInternalShow(const QString& name);
    bool openInternalShow(const QString& name);
    void closeShow();
    bool saveBackup();
    // False only without a show.
    bool newShow() override;
    bool newDemoShow();
    bool openShow(const QString& path) override;
    bool saveShow() override;
    bool saveShowAs(const QString& path) override;
    bool generateCacheLocation();
    // The show takes over the edits the cache holds unsaved.
    bool openShowFromCache();
    // What saves ended before their commit left beside this station's shows: in the folders of
    // the internal shows, the backups and the cache, and beside the files the saves of the last
    // show path and of `showPath` write (a link followed, whatever their suffix).
    void removeUnfinishedSaves(const QString& showPath) const;
    // The cache records whether the show holds unsaved edits, as the show controller last told.
    // Refused while the cache holds edits of an earlier run that could not be kept.
    bool saveShowToCache() override;
    bool exportDeviceCalibrationToJson(const QVariant& devicePath, const QString& filePath);
    bool importDeviceCalibrationFromJson(const QVariant& devicePath, const QString& filePath);

signals:
    void standbyChanged(bool standby);
    void priorityChanged(uchar priority);
    void sessionNameChanged(QString sessionName);
    void masterAddressChanged(QString masterAddress);
    void masterPortChanged(ushort masterPort);
    void userRefChanged();
    void sessionChanged();
    void fetchingShowsChanged(bool fetchingShows);
    void showOpenedChanged(bool showOpened);
    void showShouldBeOpenedChanged(bool showShouldBeOpened);
    void showPathChanged(QString showPath);
    void cachedShowPathChanged(QString cachedShowPath);
    void autoSaveEnabledChanged(bool autoSaveEnabled);
    void autoSavePeriodChanged(int autoSavePeriod);
    void snackBarFeedback(int level, QString message);
    // Declared for those who listen to a station; the station itself emits none of them.
    void showSaved(QString path);
    void showLoaded(QString path);
    void loggingFailed();

private slots:
    bool load();

private:
    static constexpr int INFO_LEVEL = 1;
    static constexpr int ERROR_LEVEL = 3;

    // What the operator is told of an operation: its text on success and on failure, where "%1"
    // stands for the operation's argument.
    struct Report {
        const char* success;
        const char* failure;
    };
    static constexpr Report OPENED{"Successfully open show %1", "Fail to open show %1"};
    static constexpr Report SAVED_AS{"Successfully saved show %1", "Fail to save show %1"};
    static constexpr Report SAVED{"Successfully saved show", "Fail to save show"};
    static constexpr Report CREATED{"New show created %1", "Fail to save new show %1"};

    const void* address() const { return this; }
    void initSession();
    void connectTo(Show* show);
    void disconnectFrom(Show* show);
    // Tells the operator how the operation went; returns `done`.
    bool reported(bool done, const Report& report, const QString& argument = {}, const QString& reason = {});
    // The same for a save or an open, a failed one with its reason.
    bool reportedSave(bool done, const Report& report, const QString& argument = {});
    bool reportedOpen(bool done, const QString& argument);
    // Keeps why a save or an open the operator asked for failed, for its report; returns false.
    bool refuseSave(const QString& reason);
    bool refuseOpen(const QString& reason);
    // Sets showOpened after a successful open; returns `opened`.
    bool markOpened(bool opened);
    // The operations the public ones report: each logs its failures and tells the operator nothing.
    bool openFile(const QString& path);
    bool saveFileAs(const QString& path);
    // saveShowSettings: empty once the settings hold it, else why not.
    QString writeShowSettings();
    bool saveFile();
    bool openInternal(const QString& name);
    bool saveInternal(const QString& name);
    bool mayCreateInternalShow(const QString& name) const;
    lumivex::Device* deviceAt(const QVariant& devicePath) const;

    bool _standby = false;
    uchar _priority = DEFAULT_PRIORITY;
    QString _sessionName;
    bool _isMaster = true;
    QString _masterAddress;
    ushort _masterPort = DEFAULT_MASTER_PORT;
    UserReference* _userRef;
    netsession::Session* _session;
    bool _showOpened = false;
    bool _showShouldBeOpened = false;
    QString _showPath;
    QString _cachedShowPath;
    bool _openedWithUnsavedEdits = false;
    bool _editsUnsaved = true;
    // Why the last save, and the last open, the operator asked for failed.
    QString _saveRefusal;
    QString _openRefusal;
    // The cache holds unsaved edits of an earlier run that no backup holds.
    bool _cacheUnkept = false;
    bool _autoSaveEnabled = true;
    int _autoSavePeriod = DEFAULT_AUTO_SAVE_PERIOD;
    ShowFile _file;
    ShowLibrary* _library;
    QTimer* _autoSaveTimer;
};

} // namespace tesmir
