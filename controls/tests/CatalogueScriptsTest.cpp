// The build's icon scripts refuse what would make a wrong catalogue: a stem list out of order,
// with a repeat, a malformed stem or two stems of one property name; and they name the stems
// that none of the releases given holds.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

// The scripts run as child processes and are judged by exit code and error text. The build must
// define the paths used here (PYTHON_EXECUTABLE, CATALOGUE_GENERATOR and the rest) as string
// literals, since QStringLiteral takes nothing else.
class CatalogueScriptsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _folder;

    // The script's exit code and its error text.
    static std::pair<int, QString> run(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral(PYTHON_EXECUTABLE), arguments);
        // Covers a program that cannot be started as well as one still running after two minutes.
        // The -1 alone would pass for a refusal, as callers test for non-zero; the text is what
        // then fails their message check.
        if (!process.waitForFinished(120000))
            return { -1, QStringLiteral("did not finish") };
        return { process.exitCode(), QString::fromUtf8(process.readAllStandardError()) };
    }

private slots:
    void refusedStemLists_data()
    {
        QTest::addColumn<QByteArray>("stems");
        QTest::addColumn<QString>("error");
        // A stem that begins another comes after it, so account-box has to precede account.
        QTest::newRow("shorter before the longer") << QByteArray("account\naccount-box\n")
                                                   << "stems.txt:2: 'account-box' is out of order";
        QTest::newRow("repeat") << QByteArray("abacus\nabacus\n")
                                << "stems.txt:2: 'abacus' is out of order or repeated";
        QTest::newRow("upper case") << QByteArray("Abacus\n") << "stems.txt:1: 'Abacus' is not a stem";
        QTest::newRow("double hyphen") << QByteArray("ab--testing\n") << "stems.txt:1: 'ab--testing' is not a stem";
        QTest::newRow("digit first") << QByteArray("1-box\n") << "stems.txt:1: '1-box' is not a stem";
        // A digit has no upper case to mark the dropped hyphen, so ab-1c and ab1c both give ab1c.
        QTest::newRow("one name for two stems") << QByteArray("ab-1c\nab1c\n")
                                                << "stems.txt:2: 'ab1c' gives the property 'ab1c' of line 1";
    }

    void refusedStemLists()
    {
        QFETCH(QByteArray, stems);
        QFETCH(QString, error);
        const QString list = _folder.filePath(QStringLiteral("stems.txt"));
        QFile file(list);
        // The rows share one folder, so Truncate clears the previous row's list; the file is
        // closed before the run so that the script finds the text written out.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(stems);
        file.close();
        const auto result = run({ QStringLiteral(CATALOGUE_GENERATOR), list, _folder.filePath(QStringLiteral("out")) });
        QVERIFY(result.first != 0);
        QVERIFY2(result.second.contains(error), qPrintable(result.second));
    }

    void stemsNoReleaseHoldsAreNamed()
    {
        const QString check = QStringLiteral(ICON_DRAWINGS);
        const QString stems = QStringLiteral(ICON_STEMS);
        const auto newestOnly = run({ check, QStringLiteral("check"), stems, QStringLiteral(MDI_NEWEST) });
        QVERIFY(newestOnly.first != 0);
        QVERIFY2(newestOnly.second.startsWith(
                     QStringLiteral("86 of 6074 icon stems are in none of mdi-svg-6.1.95.tgz: adobe-acrobat, adobe,")),
            qPrintable(newestOnly.second));
        // The retired release fills the gap: with it the 86 stems are found too, and success
        // leaves the error text empty.
        const auto both =
            run({ check, QStringLiteral("check"), stems, QStringLiteral(MDI_NEWEST), QStringLiteral(MDI_RETIRED) });
        QCOMPARE(both.first, 0);
        QCOMPARE(both.second, QString());
    }
};

QTEST_GUILESS_MAIN(CatalogueScriptsTest)
#include "CatalogueScriptsTest.moc"
