// Listing a temporary folder tree: order, filters, dot flags, inherited settings and names that
// a URL would otherwise cut.
#include "controls/FolderTreeModel.h"
#include "controls/Logger.h"

#include "common/testing/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using corvalite::FolderTreeModel;

// The cases share one folder tree, made once in initTestCase and left unchanged afterwards, so
// they see the same entries whatever order they run in.
class FolderTreeModelTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _root;

    static QStringList names(FolderTreeModel& node)
    {
        QStringList listed;
        for (int i = 0; i < node.count(); ++i)
            listed << node.get(i)->fileName();
        return listed;
    }

    // Folders on the way must exist already, as opening a QFile for writing makes the file alone;
    // initTestCase therefore makes sub before sub/inner.txt.
    void touch(const QString& relative, const QByteArray& content = "x")
    {
        QFile file(_root.filePath(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The node is returned unfetched so that a case can choose its settings first. The test object
    // is its parent and frees it at the end of the run.
    FolderTreeModel* rootNode()
    {
        auto* node = new FolderTreeModel(this);
        node->setPath(QUrl::fromLocalFile(_root.path()));
        return node;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_root.isValid());
        QVERIFY(QDir(_root.path()).mkpath(QStringLiteral("sub/deeper")));
        // A folder in spite of its suffix: it shows that folder order and the file filter go by
        // the kind of entry, not by its name.
        QVERIFY(QDir(_root.path()).mkpath(QStringLiteral("notes.txt")));
        touch(QStringLiteral("a.txt"));
        touch(QStringLiteral("b.png"));
        // In a URL # starts the fragment, ? the query and % an escape, so the name survives only
        // if the path is encoded. The content is 12 bytes long, which the size checks rely on.
        touch(QStringLiteral("c #1 ?50%.txt"), "twelve bytes");
        touch(QStringLiteral(".hidden"));
        touch(QStringLiteral("sub/inner.txt"));
    }

    void foldersFirstUnderANameFilter()
    {
        FolderTreeModel* node = rootNode();
        // Attached before the first fetch, the tester checks the model's signals and indexes
        // through both fetches.
        QAbstractItemModelTester tester(node);
        node->setNameFilters({ QStringLiteral("*.txt") });
        node->fetch();
        // b.png is filtered out, while sub stays without matching *.txt: the name filter applies
        // to files.
        QCOMPARE(names(*node),
            QStringList({ QStringLiteral("notes.txt"), QStringLiteral("sub"), QStringLiteral("a.txt"),
                QStringLiteral("c #1 ?50%.txt") }));
        node->setShowDirsFirst(false);
        node->fetch();
        // With folders mixed in, the names run a.txt, c #1 ?50%.txt, notes.txt, sub.
        QCOMPARE(names(*node).first(), QStringLiteral("a.txt"));
        QCOMPARE(names(*node).last(), QStringLiteral("sub"));
    }

    void onlyFoldersWithoutFiles()
    {
        FolderTreeModel* node = rootNode();
        node->setShowFiles(false);
        node->fetch();
        QCOMPARE(names(*node), QStringList({ QStringLiteral("notes.txt"), QStringLiteral("sub") }));
    }

    void aNameWithHashQuestionMarkAndPercentStaysWhole()
    {
        FolderTreeModel* node = rootNode();
        node->fetch();
        FolderTreeModel* odd = nullptr;
        for (int i = 0; i < node->count(); ++i) {
            if (node->get(i)->fileName() == QStringLiteral("c #1 ?50%.txt"))
                odd = node->get(i);
        }
        QVERIFY(odd);
        QCOMPARE(odd->path().toLocalFile(), _root.filePath(QStringLiteral("c #1 ?50%.txt")));
        QCOMPARE(odd->fileSize(), 12);
        QCOMPARE(odd->fileSuffix(), QStringLiteral("txt"));

        FolderTreeModel again;
        QVERIFY(again.setPath(odd->path()));
        QCOMPARE(again.fileSize(), 12);
        QVERIFY(!again.fileIsDir());
    }

    void childrenInheritTheSettingsOnce()
    {
        FolderTreeModel* node = rootNode();
        node->setShowHidden(true);
        node->setShowDot(true);
        node->setSortReversed(true);
        node->fetch();
        QVERIFY(names(*node).contains(QStringLiteral(".hidden")));
        QVERIFY(names(*node).contains(QStringLiteral(".")));
        // Children take their settings when fetched: hidden files and sort direction carry over,
        // the dot flag does not, and the later change on the parent leaves this child as it was.
        FolderTreeModel* child = node->get(0);
        QVERIFY(child->showHidden());
        QVERIFY(child->sortReversed());
        QVERIFY(!child->showDotAndDotDot());
        QVERIFY(!child->showDot());
        node->setShowHidden(false);
        QVERIFY(child->showHidden());
    }

    void dotFlagsFollowEachOther()
    {
        FolderTreeModel node;
        // The combined flag sets both; clearing one clears the combined flag and leaves the other
        // one set.
        node.setShowDotAndDotDot(true);
        QVERIFY(node.showDot() && node.showDotDot());
        node.setShowDot(false);
        QVERIFY(!node.showDotAndDotDot());
        QVERIFY(node.showDotDot());
    }

    void fetchingAgainReplacesTheChildren()
    {
        FolderTreeModel* node = rootNode();
        node->fetch();
        const int count = node->count();
        // Made after the first fetch, the spy sees the second one alone: two count changes, though
        // the count ends where it began.
        QSignalSpy counted(node, &FolderTreeModel::countChanged);
        node->fetch();
        QCOMPARE(node->count(), count);
        QCOMPARE(counted.count(), 2);
    }

    void aFileIsNotFetched()
    {
        FolderTreeModel node;
        node.setPath(QUrl::fromLocalFile(_root.filePath(QStringLiteral("a.txt"))));
        const common::testing::LogCapture<corvalite::Logger> log;
        node.fetch();
        QVERIFY(log.contains(QStringLiteral("warning Can't fetch folders of a file \"%1\".")
                                 .arg(_root.filePath(QStringLiteral("a.txt")))
                                 .toStdString()));
        QCOMPARE(node.count(), 0);
    }

    void writingTheSamePathChangesNothing()
    {
        FolderTreeModel* node = rootNode();
        QSignalSpy changed(node, &FolderTreeModel::pathChanged);
        QVERIFY(!node->setPath(QUrl::fromLocalFile(_root.path())));
        QCOMPARE(changed.count(), 0);
        // After a reset the path is empty, and filePath then gives the working folder.
        node->resetPath();
        QCOMPARE(node->filePath(), QDir::currentPath());
        QVERIFY(node->path().isEmpty());
    }
};

QTEST_MAIN(FolderTreeModelTest)
#include "FolderTreeModelTest.moc"
