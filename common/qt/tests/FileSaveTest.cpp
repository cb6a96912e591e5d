#include "common/qt/FileSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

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

} // namespace
