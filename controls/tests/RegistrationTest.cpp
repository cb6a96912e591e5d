// Bringing the library up: resources, fonts and style, the registrations and their order, and
// the version.
#include "controls/Corvalite.h"
#include "controls/Version.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QQuickStyle>
#include <QtTest>
#include <qqml.h>

#include <cstring>

// Checks what the library's start-up calls leave behind in the process: resource files, font
// families, the selected style and the QML type ids. This state is global and is not undone
// between cases, and QtTest runs the slots in the order of their declaration. The case that
// expects no style therefore has to stay ahead of the one that selects it.
class RegistrationTest : public QObject {
    Q_OBJECT

private slots:
    void resourcesAndFonts()
    {
        corvalite::loadQmlResources(false);
        QVERIFY(QFile::exists(QStringLiteral(":/Corvalite/qmldir")));
        QVERIFY(QFile::exists(QStringLiteral(":/Corvalite/Icons/rocket.svg")));
        QCOMPARE(QQuickStyle::name(), QString());
        const QStringList families = QFontDatabase().families();
        for (const char* family : { "Lato", "Roboto", "Roboto Mono" })
            QVERIFY2(families.contains(QLatin1String(family)), family);
        // Counts folders alone, without "." and ".."; three matches the number of families checked
        // above.
        QCOMPARE(QDir(QStringLiteral(":/Corvalite/Fonts")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
    }

    // Qt looks for a style under QtQuick/Controls.2 of its import paths; the QML bench checks
    // that controls then load without a warning.
    void styleIsSelectedAndFound()
    {
        corvalite::loadQmlResources(true);
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Corvalite"));
        QVERIFY(QQuickStyle::availableStyles().contains(QStringLiteral("Corvalite")));
        QVERIFY(QFile::exists(QStringLiteral(":/qt-project.org/imports/QtQuick/Controls.2/Corvalite")));
    }

    // "Icons" and "Layout" stay in "Corvalite" 1.0 whatever the module.
    void registrationOrderUnderAnotherModule()
    {
        corvalite::registerQmlTypes("CorvaliteOther", 2, 3);
        const char* named[] = { "Version", "TextTheme", "ColorTheme", "Theme", "IconDescription",
            "IconLabelPositioner", "IconLabelImpl", "StepperElement", "StepperModel", "TreeElement", "TreeModel",
            "TextFile", "Clipboard", "FolderTreeModel" };
        // Ids grow in the order of registration, and an unknown type gives -1. A missing name thus
        // fails the same check as a misplaced one, even at the start, since -1 > -1 is false.
        int previous = -1;
        for (const char* name : named) {
            const int id = qmlTypeId("CorvaliteOther", 2, 3, name);
            QVERIFY2(id > previous, name);
            previous = id;
            if (std::strcmp(name, "Theme") == 0) {
                const int icons = qmlTypeId("Corvalite", 1, 0, "Icons");
                QVERIFY(icons > id);
                // Moves the mark on, so that the next name, IconDescription, has to come after
                // Icons and not merely after Theme.
                previous = icons;
            }
        }
        const int layout = qmlTypeId("Corvalite", 1, 0, "Layout");
        QVERIFY(layout > previous);
        QVERIFY(qmlTypeId("CorvaliteOther", 2, 3, "FileUrls") > layout);
        QCOMPARE(qmlTypeId("CorvaliteOther", 2, 3, "Icons"), -1);
        QCOMPARE(qmlTypeId("CorvaliteOther", 2, 3, "Layout"), -1);

        // A null module name keeps the module of the call before: version 1.0 of the types lands
        // in CorvaliteOther and not in Corvalite.
        corvalite::registerQmlTypes(nullptr, 1, 0);
        QVERIFY(qmlTypeId("CorvaliteOther", 1, 0, "Version") > previous);
        QCOMPARE(qmlTypeId("Corvalite", 1, 0, "Version"), -1);
    }

    void version()
    {
        const auto* version = corvalite::Version::version();
        QCOMPARE(version->readable(), QStringLiteral("1.4.9"));
        // The tag is written as eight lower-case hex digits, so the leading zero of 0x0CF5A5EF
        // stays.
        QCOMPARE(version->readableWithTag(), QStringLiteral("1.4.9.0x0cf5a5ef"));
        QCOMPARE(version->tag(), 0x0CF5A5EFu);
        QCOMPARE(corvalite::versionMajor(), 1u);
        QCOMPARE(corvalite::versionMinor(), 4u);
        QCOMPARE(corvalite::versionPatch(), 9u);
        QCOMPARE(corvalite::versionTag(), 0x0CF5A5EFu);
    }
};

QTEST_MAIN(RegistrationTest)
#include "RegistrationTest.moc"
