/*
 * Runs small QML snippets against the library and compares what they yield with values expected in
 * C++. initTestCase registers the types and loads the resources once, before the first engine
 * exists. Each test then makes its own engine and gets its object through create; the formatter
 * and validator tests take their rows from the slot of the same name ending in _data. An object is
 * declared after its engine and so is destroyed before it.
 */
#include "net/stringify/Stringify.h"
#include "net/stringify/Version.h"
#include "net/stringify/VersionRegex.h"

#include <QQmlComponent>
#include <QValidator>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

// The QML side of the library: the registered "Version" singleton and the validator and
// formatter modules loaded from the library's resources.
class StringifyQmlTest : public QObject {
    Q_OBJECT

private:
    // An object of the given body, made in `engine`, which learns where the library's modules are.
    std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& body)
    {
        // Must come before setData, which resolves the imports.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.12\n"
                          "import Stringify 1.0\n"
                          "import Stringify.Validator 1.0\n"
                          "import Stringify.Formatter 1.0\n"
                          "QtObject {\n"
                + body + "\n}\n",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        // A null object means the snippet failed; the errors are logged here, and the caller's
        // QVERIFY then ends the test.
        if (!object)
            qWarning() << component.errors();
        return object;
    }

private slots:
    void initTestCase()
    {
        stringify::registerQmlTypes(nullptr, 1, 0);
        stringify::loadQmlResources();
    }

    void versionSingletonIsSharedAndOwnedByTheProgram()
    {
        // A QPointer turns null when its object is deleted, so the check after the block shows
        // that the singleton outlived the first engine.
        QPointer<QObject> first;
        {
            QQmlEngine engine;
            auto object = create(engine, "property QtObject v: Version\nproperty string text: Version.readable");
            QVERIFY(object);
            first = object->property("v").value<QObject*>();
            QCOMPARE(object->property("text").toString(), QStringLiteral("1.2.0.0x00b55ca4"));
        }
        QVERIFY(first);
        QCOMPARE(first.data(), stringify::Version::version());
        QQmlEngine second;
        auto object = create(second, "property QtObject v: Version");
        QVERIFY(object);
        QCOMPARE(object->property("v").value<QObject*>(), first.data());
        const auto* version = stringify::Version::version();
        // The readable text must also agree with the four numbers as properties, not just with a
        // fixed string.
        QCOMPARE(version->property("readable").toString(),
            stringify::VersionRegex::fullVersionToString(version->property("major").toUInt(),
                version->property("minor").toUInt(), version->property("patch").toUInt(),
                version->property("tag").toUInt()));
    }

    void formatters_data()
    {
        QTest::addColumn<QByteArray>("expression");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << QByteArray("Data.formatBytes(0)") << "0 Bytes";
        QTest::newRow("empty") << QByteArray("Data.formatBytes(\"\")") << "0 Bytes";
        // Units step by 1024, so 1000 stays in bytes; 581293 / 1024 = 567.669 is rounded to two
        // decimals.
        QTest::newRow("1000") << QByteArray("Data.formatBytes(1000)") << "1000 Bytes";
        QTest::newRow("1024") << QByteArray("Data.formatBytes(1024)") << "1 KB";
        QTest::newRow("1536") << QByteArray("Data.formatBytes(1536)") << "1.5 KB";
        QTest::newRow("581293") << QByteArray("Data.formatBytes(581293)") << "567.67 KB";
        // 581293 ms is 9 min, 41 s and 293 ms. Times below an hour show no hour part; 3723004 is
        // 3600000 + 2 * 60000 + 3 * 1000 + 4.
        QTest::newRow("ms 0") << QByteArray("Date.msToString(0)") << "00:00.000";
        QTest::newRow("ms 581293") << QByteArray("Date.msToString(581293)") << "09:41.293";
        QTest::newRow("ms 1h") << QByteArray("Date.msToString(3723004)") << "1:02:03.004";
    }

    void formatters()
    {
        QFETCH(QByteArray, expression);
        QFETCH(QString, expected);
        QQmlEngine engine;
        auto object = create(engine, "property string text: " + expression);
        QVERIFY(object);
        QCOMPARE(object->property("text").toString(), expected);
    }

    void validators_data()
    {
        QTest::addColumn<QByteArray>("validator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("ipv4 zero") << QByteArray("Ipv4") << "0.0.0.0" << true;
        QTest::newRow("ipv4 leading zeros") << QByteArray("Ipv4") << "01.02.003.4" << true;
        QTest::newRow("ipv4 256") << QByteArray("Ipv4") << "256.1.1.1" << false;
        // Ports run from 0 to 65535 but TTLs from 1 to 255, so "0" is acceptable for one and not
        // for the other.
        QTest::newRow("port 0") << QByteArray("SocketPort") << "0" << true;
        QTest::newRow("port 65535") << QByteArray("SocketPort") << "65535" << true;
        QTest::newRow("port 65536") << QByteArray("SocketPort") << "65536" << false;
        QTest::newRow("ttl 0") << QByteArray("DatagramTtl") << "0" << false;
        QTest::newRow("ttl 1") << QByteArray("DatagramTtl") << "1" << true;
        QTest::newRow("ttl 255") << QByteArray("DatagramTtl") << "255" << true;
        QTest::newRow("ttl 256") << QByteArray("DatagramTtl") << "256" << false;
    }

    void validators()
    {
        QFETCH(QByteArray, validator);
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        QQmlEngine engine;
        auto object = create(engine, "property var validator: " + validator);
        QVERIFY(object);
        // The cast gives null for anything but a QValidator, which ends the test before validate
        // is called.
        auto* qtValidator = qobject_cast<QValidator*>(object->property("validator").value<QObject*>());
        QVERIFY(qtValidator);
        int position = 0;
        // Intermediate counts as not acceptable, just like Invalid, so a false row does not tell
        // which of the two came back.
        QCOMPARE(qtValidator->validate(text, position) == QValidator::Acceptable, acceptable);
    }
};

// Supplies main. The .moc include is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(StringifyQmlTest)
#include "StringifyQmlTest.moc"
