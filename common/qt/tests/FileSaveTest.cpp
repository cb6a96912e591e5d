#include "common/qt/FileSave.h"

#include "common/testing/PrivateTmpfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using common::qt::FileSave;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool save(const QString& path, const QByteArray& bytes)
{
    FileSave file(path, 0600);
    return file.write(bytes) && file.commit();
}

// As with QSaveFile: the file a link leads to takes the bytes, and the link stays a link.
TEST(FileSave, ASaveThroughALinkReplacesTheFileItLeadsTo)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(save(folder.filePath("show"), "old"));
    ASSERT_TRUE(QFile::link(folder.filePath("show"), folder.filePath("link")));
    ASSERT_TRUE(save(folder.filePath("link"), "new"));
    EXPECT_EQ(readAll(folder.filePath("show")), "new");
    EXPECT_EQ(QFile::symLinkTarget(folder.filePath("link")), folder.filePath("show"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System).size(), 2);
}

// A commit that cannot rename leaves what was there and nothing beside it.
TEST(FileSave, ACommitThatFailsLeavesNothingBeside)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("taken/inside"));
    FileSave file(folder.filePath("taken"), 0600);
    ASSERT_TRUE(file.write("bytes"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.error(), QString::fromLocal8Bit(std::strerror(EISDIR)));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"taken"});
    EXPECT_TRUE(QDir(folder.filePath("taken/inside")).exists());
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// As QSaveFile refuses it: a file its owner made read-only is not replaced, whoever saves (root
// too, whom the system lets write anything), and stays as it was.
TEST(FileSave, AFileItsOwnerMadeReadOnlyIsRefusedAndStaysAsItWas)
{
    const QTemporaryDir folder;
    const QString show = folder.filePath("show");
    ASSERT_TRUE(save(show, "old"));
    ASSERT_TRUE(QFile::link(show, folder.filePath("link")));
    ASSERT_EQ(::chmod(QFile::encodeName(show).constData(), 0444), 0);
    for (const QString& path : {show, folder.filePath("link")}) {
        SCOPED_TRACE(path.toStdString());
        FileSave file(path, 0600);
        EXPECT_FALSE(file.isOpen());
        EXPECT_FALSE(file.write("new"));
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.error().toStdString(), QStringLiteral("Existing file %1 is not writable").arg(path).toStdString());
        EXPECT_EQ(readAll(show), "old");
        EXPECT_EQ(modeOf(show), mode_t(0444));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System).size(), 2);
    }
}

// Where no file can be made beside it, the file is written over in place, as QSaveFile's
// direct-write fallback does: its new content whole and nothing past it; on a disk without the
// room the new content takes, the file as it was and the system's reason; a file its owner made
// read-only, refused there too.
TEST(FileSave, WhereNothingCanBeMadeBesideTheFileItIsWrittenInPlace)
{
    enum class Outcome { Saved, NoRoom, ReadOnly };
    struct Case {
        const char* label;
        int before;
        int after;
        // Left on the disk; none: not filled.
        std::optional<qint64> room;
        Outcome outcome;
        mode_t mode = 0644;
    };
    const std::vector<Case> cases = {
        {"longer", 3000, 9000, {}, Outcome::Saved},
        {"shorter", 9000, 3000, {}, Outcome::Saved},
        {"emptied", 9000, 0, {}, Outcome::Saved},
        {"shorter, on a full disk", 9000, 3000, 0, Outcome::Saved},
        {"longer, on a full disk", 3000, 9000, 0, Outcome::NoRoom},
        {"longer, 4 KiB left", 3000, 9000, 4096, Outcome::NoRoom},
        {"longer, 8 KiB left", 3000, 9000, 8192, Outcome::Saved},
        {"read-only", 3000, 9000, {}, Outcome::ReadOnly, 0444},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QTemporaryDir root;
        const common::testing::PrivateTmpfs disk(root.path(), 256 << 10);
        if (!disk.isValid())
            GTEST_SKIP() << "no tmpfs of the test's own: " << disk.why();
        ASSERT_TRUE(QDir(root.path()).mkdir("locked"));
        const QString path = root.filePath("locked/show");
        const QByteArray before(c.before, 'o');
        ASSERT_TRUE(save(path, before));
        // A mode wider than the save's own is narrowed to it, as a file put in its place would be.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        ASSERT_TRUE(disk.freezeFolderOf(path));
        if (c.room) {
            ASSERT_TRUE(disk.fillLeaving(*c.room));
        }
        const QByteArray after(c.after, 'n');
        FileSave file(path, 0600);
        EXPECT_EQ(file.isOpen(), c.outcome != Outcome::ReadOnly) << file.error().toStdString();
        EXPECT_EQ(file.write(after) && file.commit(), c.outcome == Outcome::Saved);
        EXPECT_EQ(readAll(path), c.outcome == Outcome::Saved ? after : before);
        if (c.outcome == Outcome::NoRoom) {
            EXPECT_EQ(file.error().toStdString(), std::strerror(ENOSPC));
        }
        if (c.outcome == Outcome::ReadOnly) {
            EXPECT_EQ(file.error().toStdString(), QStringLiteral("Existing file %1 is not writable").arg(path).toStdString());
        }
        EXPECT_EQ(modeOf(path), c.outcome == Outcome::ReadOnly ? mode_t(0444) : mode_t(0600));
        EXPECT_EQ(QDir(root.filePath("locked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList{"show"});
    }
}

} // namespace
