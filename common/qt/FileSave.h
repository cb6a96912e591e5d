#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace common::qt {

// A file's whole content replaced at once or not at all, as QSaveFile does, with every write
// checked: the bytes go to a temporary file beside it, named as QSaveFile names its own (the
// final name, a dot and six letters or digits); the commit syncs it, renames it over the previous
// file and syncs the folder. A full disk or a file-size limit (with SIGXFSZ not ending the
// process) stops it with the system's reason, and the previous file stays as it was. An existing
// file that may not be written is refused, as QSaveFile refuses it.
//
// Where nothing can be made beside it (a folder of somebody else's, a read-only one) but the
// file itself may be written, it is written in place, as QSaveFile's direct-write fallback does:
// the room each write takes is reserved before a byte of it goes, so that a disk without it
// leaves the file as it was, and the commit cuts what lies past the new end.
class FileSave {
public:
    // A new file takes `mode` less the umask, a file written in place loses the permissions
    // `mode` lacks; a link is followed to the file it leads to.
    FileSave(const QString& path, mode_t mode);
    // A save not committed leaves nothing behind (in place, what it wrote stays written).
    ~FileSave();
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;

    // The file a save of `path` writes: a link is followed to the file it leads to.
    static QString finalPath(const QString& path);
    // Every byte to `fd`, `written` counting those that went; false with errno set when the rest
    // did not.
    static bool writeAll(int fd, const QByteArray& bytes, qint64& written);

    bool isOpen() const { return _fd >= 0; }
    // True once every byte is in the temporary file (or in place).
    bool write(const QByteArray& bytes);
    // True once the file holds what was written.
    bool commit();

    // The bytes the file took so far.
    qint64 written() const { return _written; }
    // The system's reason when a step failed.
    const QString& error() const { return _error; }

private:
    bool fail();
    void cancel();

    QString _path;
    QByteArray _temporary;
    int _fd = -1;
    bool _inPlace = false;
    qint64 _written = 0;
    bool _failed = false;
    QString _error;
};

} // namespace common::qt
