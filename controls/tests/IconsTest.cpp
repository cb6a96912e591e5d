// The icon catalogue: its properties against the stem list, the drawings its URLs name, and its
// singleton in several engines.
#include "controls/Corvalite.h"
#include "controls/Icons.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

using corvalite::Icons;

// The stem list is the measure of the catalogue: property i of Icons belongs to stem i of the
// list, so a new or moved stem shifts the fixed indexes and the count of 6074 used below.
class IconsTest : public QObject {
    Q_OBJECT

private:
    QStringList _stems;

    static QString urlOf(const QString& stem)
    {
        return QStringLiteral("qrc:/Corvalite/Icons/") + stem + QStringLiteral(".svg");
    }

    // A fresh engine for one expression, gone again on return. If the QML does not compile, the
    // errors are logged and the result is an invalid QVariant, whose text is empty.
    QVariant readInNewEngine(const QByteArray& expression)
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml 2.15\nimport Corvalite 1.0\nQtObject { property var value: " + expression + " }", QUrl());
        // Declared after the engine, so the object is destroyed before it.
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            qWarning() << component.errors();
            return {};
        }
        return object->property("value");
    }

private slots:
    void initTestCase()
    {
        corvalite::loadQmlResources(false);
        corvalite::registerQmlTypes();
        QFile list(QStringLiteral(ICON_STEMS));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        // Skipping empty parts keeps a newline at the end of the file from counting as a stem.
        _stems = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(_stems.size(), 6074);
    }

    void propertiesFollowTheStemList()
    {
        const QMetaObject* meta = Icons::icons()->metaObject();
        QCOMPARE(meta->className(), "corvalite::Icons");
        // The offset leaves out what Icons inherits, such as objectName, so these are its own
        // properties; it must add no methods or signals of its own.
        QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 6074);
        QCOMPARE(meta->methodCount(), meta->methodOffset());
        for (int i = 0; i < _stems.size(); ++i) {
            const QMetaProperty property = meta->property(meta->propertyOffset() + i);
            QVERIFY(property.isReadable() && property.isConstant() && !property.isWritable());
            QVERIFY(!property.isResettable() && !property.hasNotifySignal() && !property.isUser());
            QCOMPARE(property.read(Icons::icons()).toString(), urlOf(_stems.at(i)));
        }
    }

    void names_data()
    {
        // The index is the place in the stem list, or -1 where the row does not test it.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem");
        QTest::newRow("first") << 0 << "abTesting" << "ab-testing";
        // A longer stem comes ahead of the one it begins with, hence 8 before 9 here, and
        // account-box at 23 long before account at 106.
        QTest::newRow("hyphenated before the shorter") << 8 << "accessPointNetworkOff" << "access-point-network-off";
        QTest::newRow("then the shorter") << 9 << "accessPointNetwork" << "access-point-network";
        QTest::newRow("account box") << 23 << "accountBox" << "account-box";
        QTest::newRow("account") << 106 << "account" << "account";
        QTest::newRow("digits keep their place") << 4051 << "numeric1Box" << "numeric-1-box";
        QTest::newRow("signal") << 5001 << "signal" << "signal";
        QTest::newRow("signal 3g") << 4989 << "signal3g" << "signal-3g";
        // Hyphens go and a letter after one is capitalised; digits have no upper case, so 5-1-2
        // becomes 512.
        QTest::newRow("surround sound") << 5301 << "surroundSound512" << "surround-sound-5-1-2";
        QTest::newRow("last") << 6073 << "zodiacVirgo" << "zodiac-virgo";
        const QStringList reserved{ "console", "delete", "export", "function", "import", "linux", "null", "package",
            "switch" };
        // These words take an underscore at the end, delete becoming delete_, and the plain word
        // must then be no property.
        for (const QString& word : reserved)
            QTest::newRow(qPrintable(word)) << -1 << word + QLatin1Char('_') << word;
    }

    void names()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, stem);
        const QMetaObject* meta = Icons::icons()->metaObject();
        const int found = meta->indexOfProperty(name.toLatin1().constData());
        // Rules out an unknown name, for which the index is -1, as well as an inherited property.
        QVERIFY(found >= meta->propertyOffset());
        if (index >= 0)
            QCOMPARE(found - meta->propertyOffset(), index);
        QCOMPARE(Icons::icons()->property(name.toLatin1().constData()).toString(), urlOf(stem));
        if (name.endsWith(QLatin1Char('_')))
            QCOMPARE(meta->indexOfProperty(stem.toLatin1().constData()), -1);
    }

    void onlyTheNineReservedNamesEndWithAnUnderscore()
    {
        const QMetaObject* meta = Icons::icons()->metaObject();
        int underscored = 0;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            underscored += QByteArray(meta->property(i).name()).endsWith('_') ? 1 : 0;
        QCOMPARE(underscored, 9);
        QCOMPARE(meta->indexOfProperty("languageHtml"), -1);
        // The names differ in the case of one letter and have to stay two properties.
        QVERIFY(meta->indexOfProperty("checkBoxOutline") != meta->indexOfProperty("checkboxOutline"));
    }

    void writesChangeNothing()
    {
        // setProperty also returns false when it adds a dynamic property, so the value is read
        // back too.
        QVERIFY(!Icons::icons()->setProperty("rocket", QStringLiteral("elsewhere")));
        QCOMPARE(Icons::icons()->property("rocket").toString(), urlOf(QStringLiteral("rocket")));
        QCOMPARE(Icons::icons(), Icons::icons());
    }

    // Every URL names a drawing of the catalogue's form, and the folder holds nothing else.
    void everyUrlNamesANormalisedDrawing()
    {
        const QDir folder(QStringLiteral(":/Corvalite/Icons"));
        // Equal counts, together with each stem opening below, leave no room for a stray file.
        QCOMPARE(folder.entryList(QDir::Files).size(), _stems.size());
        for (const QString& stem : qAsConst(_stems)) {
            QFile file(QStringLiteral(":/Corvalite/Icons/") + stem + QStringLiteral(".svg"));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(stem));
            QDomDocument drawing;
            // The true turns on namespace processing, without which namespaceURI would be empty.
            QVERIFY2(drawing.setContent(&file, true), qPrintable(stem));
            const QDomElement root = drawing.documentElement();
            QCOMPARE(root.namespaceURI(), QStringLiteral("http://www.w3.org/2000/svg"));
            QCOMPARE(root.tagName(), QStringLiteral("svg"));
            QCOMPARE(root.attribute(QStringLiteral("width")), QStringLiteral("24"));
            QCOMPARE(root.attribute(QStringLiteral("height")), QStringLiteral("24"));
            QVERIFY(!root.hasAttribute(QStringLiteral("viewBox")));
            // A comment or a second shape beside the path would raise this count.
            QCOMPARE(root.childNodes().size(), 1);
            QCOMPARE(root.firstChildElement().tagName(), QStringLiteral("path"));
            QVERIFY(!root.firstChildElement().attribute(QStringLiteral("d")).isEmpty());
        }
    }

    void everyEngineReadsTheSameCatalogue()
    {
        QCOMPARE(readInNewEngine("Icons.abTesting").toString(), urlOf(QStringLiteral("ab-testing")));
        // The same read in a second engine, after the first has been destroyed: the one Icons
        // object has to outlive each engine that shows it, and the C++ read at the end confirms
        // it.
        QCOMPARE(readInNewEngine("Icons.abTesting").toString(), urlOf(QStringLiteral("ab-testing")));
        QCOMPARE(readInNewEngine("Icons.delete_").toString(), urlOf(QStringLiteral("delete")));
        QCOMPARE(readInNewEngine("Icons.signal").toString(), urlOf(QStringLiteral("signal")));
        QVERIFY(readInNewEngine("Icons.languageHtml").toString().isEmpty());
        QCOMPARE(Icons::icons()->property("zodiacVirgo").toString(), urlOf(QStringLiteral("zodiac-virgo")));
    }
};

QTEST_MAIN(IconsTest)
#include "IconsTest.moc"
