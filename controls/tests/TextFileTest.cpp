// Reading and atomically writing text files, and the errors on the way.
#include "controls/Logger.h"
#include "controls/TextFile.h"

#include "common/testing/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using corvalite::TextFile;
using Log = common::testing::LogCapture<corvalite::Logger>;

// Writes and reads files in temporary folders through a TextFile, and compares the bytes on disk,
// the error text, the signals and the captured log. Written text stays apart from the target until
// close() commits it, so the write cases look at the target around that call. The helpers
// contentOf and write use a plain QFile, which keeps the expected bytes independent of the class
// under test. Failing commits are provoked through a process limit or folder permissions, which
// have to be put back before later cases run.
class TextFileTest : public QObject {
    Q_OBJECT

private:
    // Shared by the cases, which therefore use different paths in it.
    QTemporaryDir _folder;

    // The marker tells a file that cannot be opened from an empty one, which gives an empty array.
    QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A failed QVERIFY returns from this helper alone: the calling case is marked as failed but
    // runs on. The file closes at the end of the scope, so the content is written out before the
    // caller goes on.
    void write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    void roundTripThroughAPlainPath()
    {
        const QString path = _folder.filePath(QStringLiteral("round trip.txt"));
        write(path, "old");
        TextFile file;
        // The URL is made from a bare path and has no scheme; the second open below uses a proper
        // file URL for the same file.
        QVERIFY(file.open(QUrl(path), TextFile::Write));
        QCOMPARE(file.fileName(), QStringLiteral("round trip.txt"));
        QCOMPARE(file.fileType(), QStringLiteral("txt"));
        QVERIFY(file.write(QStringLiteral("Grüße\n")));
        // Writing a null string succeeds and adds nothing to the text.
        QVERIFY(file.write(QString()));
        QCOMPARE(contentOf(path), QByteArray("old"));
        QVERIFY(file.close());
        QVERIFY(!file.isOpen());
        // The six characters become eight bytes, because "ü" and "ß" take two each in UTF-8.
        QCOMPARE(contentOf(path), QStringLiteral("Grüße\n").toUtf8());

        QVERIFY(file.open(QUrl::fromLocalFile(path), TextFile::Read));
        QCOMPARE(file.readAll(), QStringLiteral("Grüße\n"));
        QVERIFY(file.close());
    }

    // A path as QML hands it over, a string: a '#', '?' or "%XX" in it is part of the name, and
    // a URL string keeps its own decoding.
    void plainPathsAreNotUrls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asUrlText");
        // Read as URLs these names would change: "100%41.txt" would decode to "100A.txt", and
        // "notes #1.txt" would lose everything from the '#' on as a fragment.
        for (const char* name : {"notes #1.txt", "what?.txt", "100%41.txt", "a%20b.txt", "#?%.txt"}) {
            QTest::newRow(name) << QString::fromUtf8(name) << false;
            QTest::newRow((std::string(name) + " as URL text").c_str()) << QString::fromUtf8(name) << true;
        }
    }

    void plainPathsAreNotUrls()
    {
        QFETCH(QString, name);
        QFETCH(bool, asUrlText);
        // A folder of its own for each row lets the listing below prove that exactly one file
        // exists, under the exact name and with no temporary file beside it.
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // Encoding escapes the percent sign too: "100%41.txt" becomes "100%2541.txt", which
        // decodes once to the original name.
        const QString location = asUrlText ? QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) : path;
        TextFile file;
        QVERIFY(file.open(location, TextFile::Write));
        QCOMPARE(file.fileName(), name);
        QVERIFY(file.write(QStringLiteral("content")));
        QVERIFY(file.close());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
        QCOMPARE(contentOf(path), QByteArray("content"));
        QVERIFY(file.open(location, TextFile::Read));
        QCOMPARE(file.readAll(), QStringLiteral("content"));
        QVERIFY(file.close());
    }

    void destroyingWithoutClosingLeavesTheTarget()
    {
        const QString path = _folder.filePath(QStringLiteral("kept.txt"));
        write(path, "kept");
        {
            // The inner scope destroys the object while its write is still uncommitted, before the
            // target is checked.
            TextFile file;
            QVERIFY(file.open(QUrl::fromLocalFile(path), TextFile::Write));
            QVERIFY(file.write(QStringLiteral("lost")));
        }
        QCOMPARE(contentOf(path), QByteArray("kept"));
    }

    // A file-size limit makes the save file's flush fail at commit, for root as for anyone.
    void aFailedCommitIsReportedAndTheTargetStays()
    {
        const QString path = _folder.filePath(QStringLiteral("limited.txt"));
        write(path, "before");
        TextFile file;
        QSignalSpy errors(&file, &TextFile::errorChanged);
        QVERIFY(file.open(QUrl::fromLocalFile(path), TextFile::Write));
        // This succeeds because the limit is not yet in force; its 64 bytes are well over the 8
        // allowed at commit.
        QVERIFY(file.write(QString(64, QLatin1Char('x'))));

        // By default this signal ends the process when a write passes the limit. Ignored, it
        // leaves the write to fail with an error.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft one
        // again without privileges.
        const rlimit small{ 8, limit.rlim_max };
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const Log log;
        const bool closed = file.close();
        // Limit and signal handler are put back before the result is checked, since a failing
        // QVERIFY returns at once and would leave them to the following cases.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
        QVERIFY(log.contains("warning File Error : "));

        QVERIFY(!closed);
        QVERIFY(!file.error().isEmpty());
        QCOMPARE(errors.count(), 1);
        QVERIFY(!file.isOpen());
        QCOMPARE(contentOf(path), QByteArray("before"));
    }

    // A folder made read-only after opening refuses the commit's rename, except to root, whom
    // the file-size case above covers.
    void aCommitIntoAReadOnlyFolderFails()
    {
        if (geteuid() == 0)
            QSKIP("root renames into read-only folders");
        const QString folder = _folder.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/kept.txt");
        write(path, "before");
        TextFile file;
        QVERIFY(file.open(QUrl::fromLocalFile(path), TextFile::Write));
        QVERIFY(file.write(QStringLiteral("after")));
        // The owner may still list and enter the folder, but not create, rename or remove entries
        // in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const Log log;
        const bool closed = file.close();
        // Restored ahead of the checks, so that the temporary folder can be removed even if one of
        // them fails.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(log.contains("warning File Error : "));
        QVERIFY(!closed);
        QCOMPARE(contentOf(path), QByteArray("before"));
    }

    void errors_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QUrl() << QStringLiteral("filename is empty");
        QTest::newRow("resource") << QUrl(QStringLiteral("qrc:/a.txt"))
                                  << QStringLiteral("Filename qrc:/a.txtisn't a valid file url");
    }

    void errors()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, error);
        TextFile file;
        const Log log;
        QVERIFY(!file.open(url, TextFile::Read));
        // The log shows the message in double quotes, while error() returns it without them.
        QVERIFY(log.contains(QStringLiteral("warning File Error : \"%1\"").arg(error).toStdString()));
        QCOMPARE(file.error(), error);
    }

    void emptyUrlIsUntitled()
    {
        TextFile file;
        // Nothing was opened, so there is no path to take a name from and the default name
        // supplies the type as well.
        QCOMPARE(file.fileName(), QStringLiteral("untitled.txt"));
        QCOMPARE(file.fileType(), QStringLiteral("txt"));
    }

    void readingAClosedFileAndClosingTwice()
    {
        const QString path = _folder.filePath(QStringLiteral("nul.txt"));
        // The length has to be given: 6 + 1 + 5 = 12 bytes. Without it the array would end at the
        // zero byte.
        write(path, QByteArray("before\0after", 12));
        TextFile file;
        QSignalSpy errors(&file, &TextFile::errorChanged);
        Log log;
        QCOMPARE(file.readAll(), QString());
        QVERIFY(log.contains("warning File Error : \"File is close\""));
        QCOMPARE(file.error(), QStringLiteral("File is close"));
        QVERIFY(file.open(QUrl::fromLocalFile(path), TextFile::Read));
        // Reading stops at the zero byte, so "after" is not returned.
        QCOMPARE(file.readAll(), QStringLiteral("before"));
        QVERIFY(file.error().isEmpty());
        // The one signal came from the failed read; the error has been cleared since without
        // another.
        QCOMPARE(errors.count(), 1);
        QVERIFY(file.close());
        // Drops the earlier messages, so that the warning below must come from the second close.
        log.clear();
        QVERIFY(!file.close());
        QVERIFY(log.contains("warning Fail to close file that is not opened"));
    }

    void aMissingFileFailsToOpen()
    {
        TextFile file;
        const Log log;
        // The folder "none" is not created by the test, so the path cannot exist.
        QVERIFY(!file.open(QUrl::fromLocalFile(_folder.filePath(QStringLiteral("none/x.txt"))), TextFile::Read));
        QVERIFY(log.contains("warning File Error : "));
        QVERIFY(!file.isOpen());
    }
};

QTEST_MAIN(TextFileTest)
#include "TextFileTest.moc"
