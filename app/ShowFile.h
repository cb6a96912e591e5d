#pragma once

#include "replication/obj/Manager.h"

#include <QByteArray>
#include <QString>

namespace tesmir {

class Show;

// The live show's file: its whole tree as one finished "Objs" buffer, written atomically for
// the owner alone, and read into a fresh show first, so that a failed save or open never
// touches the previous file or the live show. The secrets of the show's modules (a console
// password) never reach a file: they stay in the settings of this machine, under the show's
// uuid and the module's uid, and come back when a file opens. Main thread.
class ShowFile {
public:
    // Files past this size are refused before a byte is read, and a show past it is never
    // saved. The demo show takes 48 kB and a show of 10,000 scripts 1.4 MB (about 150 bytes an
    // object); the reader verifies at most 1,000,000 tables, about 150 MB at that rate: a larger
    // file is no show of this program.
    static constexpr qint64 MAX_FILE_SIZE = qint64(256) << 20;

    ShowFile() = default;
    ShowFile(const ShowFile&) = delete;
    ShowFile& operator=(const ShowFile&) = delete;

    Show* show() const { return _show; }
    // The tree the file is written from and read into; null, nothing is.
    void setShow(Show* show);

    // Empty without a show, or when the tree cannot be written.
    QByteArray bytes() const;
    // The suffix "tesmir" is added to a path without one. A show larger than MAX_FILE_SIZE is
    // refused before anything is written.
    bool save(const QString& path);
    // Why the last save failed, as its log line says; empty after one that worked.
    const QString& saveError() const { return _saveError; }
    // A path naming anything but a regular file (a FIFO, a folder) or a file larger than
    // MAX_FILE_SIZE is refused before it is read.
    bool open(const QString& path);
    // A refused buffer leaves the show as it was; `origin` names it in the log.
    bool openBytes(const QByteArray& bytes, const QString& origin);
    // Why the last open failed, as its log line says; empty after one that worked.
    const QString& openError() const { return _openError; }

    // Removes, from `folder` alone, what saves ended before their commit left: this user's
    // regular files named as a save's temporary file ("<name>.tesmir." and six letters or
    // digits). Anything else stays. The count removed.
    static int removeUnfinishedSaves(const QString& folder);
    // The same beside the file a save of `path` writes (the suffix added as a save adds it, a
    // link followed to the file it leads to), where the temporary files of that file's own name
    // go too, whatever its suffix.
    static int removeUnfinishedSavesOf(const QString& path);

private:
    const void* address() const { return this; }
    bool refuseSave(const QString& reason);
    bool refuseOpen(const QString& reason);
    QString secretsGroup() const;
    // Empty once the settings hold them, else why not.
    QString storeSecrets() const;
    void restoreSecrets() const;

    Show* _show = nullptr;
    netrep::obj::Manager _manager;
    QString _saveError;
    QString _openError;
};

} // namespace tesmir
