#pragma once

#include <QString>

#include <string>

namespace common::testing {

// A small tmpfs over a folder, for tests that fill a disk: the calling thread (and the threads it
// starts later) moves into a mount namespace of its own, where the tmpfs is mounted; nobody else
// sees it. Unmounted when it goes. Needs root.
class PrivateTmpfs {
public:
    PrivateTmpfs(const QString& folder, qint64 size);
    ~PrivateTmpfs();
    PrivateTmpfs(const PrivateTmpfs&) = delete;
    PrivateTmpfs& operator=(const PrivateTmpfs&) = delete;

    bool isValid() const { return _why.empty(); }
    // Why it could not be mounted.
    const std::string& why() const { return _why; }

    // Fills it, with a file named "filler", until exactly `free` bytes are left (a multiple of
    // the page size); false when that is not what is left.
    bool fillLeaving(qint64 free) const;

    // The folder of `file`, inside the tmpfs, made read-only while the file itself stays
    // writable: nothing can be made beside the file, as in a folder of somebody else's, even for
    // root. False when a mount fails.
    bool freezeFolderOf(const QString& file) const;

private:
    QString _folder;
    std::string _why;
};

} // namespace common::testing
