// The program's registration of its front end, over a QML engine set up as the program sets it.
#include "app/Application.h"
#include "app/FrontEnd.h"
#include "app/tests/TemporaryHome.h"
#include "ui/EnumPropertyModel.h"
#include "ui/ModuleInfoModel.h"
#include "ui/ViewCategoryModelList.h"

#include "common/testing/QtWarningRecorder.h"

#include <QCursor>
#include <QDirIterator>
#include <QGuiApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace tesmir {
namespace {

// Registers the front end on a QML engine and checks what QML and the program can then reach:
// modules, singletons, image providers, catalogue entries, fonts and the pointer. The fixture
// builds a fresh Application and registers it before each test. resourceModules() lists what the
// resources declare, and readSingletons() turns such a list into a small QML component whose
// properties s0, s1 and so on hold the singletons. The recorder exists before the registration, so
// the warnings a test takes at its end can come from the registration as well as from its own
// steps.
struct ModuleEntry {
    QString uri;
    QStringList singletons;
};

// Every module of the tree, read from the qmldir files of the resources.
std::vector<ModuleEntry> resourceModules()
{
    std::vector<ModuleEntry> modules;
    QDirIterator it(QStringLiteral(":/Tesmir"), {QStringLiteral("qmldir")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile qmldir(it.next());
        EXPECT_TRUE(qmldir.open(QIODevice::ReadOnly));
        ModuleEntry module;
        for (const QString& line : QString::fromUtf8(qmldir.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // The words must be parted by exactly one space: "singleton Version 1.0 Version.qml"
            // gives "Version" at index 1, while a doubled space would put an empty word there.
            const QStringList words = line.split(QLatin1Char(' '));
            if (words.first() == QLatin1String("module"))
                module.uri = words.at(1);
            else if (words.first() == QLatin1String("singleton"))
                module.singletons << words.at(1);
        }
        modules.push_back(module);
    }
    return modules;
}

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application = std::make_unique<Application>(EngineSlots{});
        application->registerToQml();
        // This replaces the engine's default import paths. With "qrc:/" in the list, an import of
        // Tesmir.Stores finds its qmldir under qrc:/Tesmir/Stores.
        engine.setImportPathList({QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath), QStringLiteral("qrc:/"),
            QStringLiteral("qrc:/qt-project.org/imports")});
        registerFrontEnd(*application, engine);
    }

    // A component importing `uri` that reads each named singleton; null when it does not load.
    std::unique_ptr<QObject> readSingletons(const QString& uri, const QStringList& singletons)
    {
        // The names are read through the qualifier M, so they cannot clash with those of QtQml.
        // For {"ViewDescriptions"} the body becomes "property var s0: M.ViewDescriptions", and
        // creating the object evaluates that binding, which instantiates the singleton. An empty
        // list still tests the import itself.
        QString text = QStringLiteral("import QtQml 2.15\nimport %1 1.0 as M\nQtObject {\n").arg(uri);
        for (int i = 0; i < singletons.size(); ++i)
            text += QStringLiteral("    property var s%1: M.%2\n").arg(i).arg(singletons.at(i));
        text += QStringLiteral("}\n");
        QQmlComponent component(&engine);
        component.setData(text.toUtf8(), QUrl(QStringLiteral("qrc:/FrontEndTest.qml")));
        // create() returns null when the text did not compile, and the reason is then in
        // errorString(). The caller owns the object it returns.
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << uri.toStdString() << ": " << component.errorString().toStdString();
        return object;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // engine, with the singletons it holds, goes before the Application it was registered with,
    // and the home outlasts both.
    testing::TemporaryHome home;
    common::testing::QtWarningRecorder warnings;
    std::unique_ptr<Application> application;
    QQmlEngine engine;
};

TEST_F(FrontEndTest, EveryModuleAndSingletonResolvesWithoutWarnings)
{
    const auto modules = resourceModules();
    QStringList uris;
    for (const auto& module : modules) {
        uris << module.uri;
        const auto object = readSingletons(module.uri, module.singletons);
        // A module that did not load has already been reported by readSingletons(), so the null
        // check just keeps the loop from dereferencing it. A name that resolves to nothing reads
        // as a null QObject pointer here.
        for (int i = 0; object && i < module.singletons.size(); ++i)
            EXPECT_NE(object->property(qPrintable(QStringLiteral("s%1").arg(i))).value<QObject*>(), nullptr)
                << module.uri.toStdString() << " " << module.singletons.at(i).toStdString();
    }
    // Without these names a scan that found no qmldir at all would pass, as the loop above would
    // have nothing to check.
    for (const char* expected : {"Tesmir.Actions", "Tesmir.Actions.Impl", "Tesmir.Stores", "Tesmir.Stores.Impl"})
        EXPECT_TRUE(uris.contains(QLatin1String(expected))) << expected;
    EXPECT_NE(readSingletons(QStringLiteral("Tesmir"), {QStringLiteral("Application"), QStringLiteral("Version")}), nullptr);
    EXPECT_NE(engine.imageProvider(QStringLiteral("CameraFrameMask")), nullptr);
    EXPECT_NE(engine.imageProvider(QStringLiteral("CameraFrameMaskGray")), nullptr);
    const QStringList left = warnings.take();
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FrontEndTest, TheCataloguesHoldTheirEntries)
{
    const auto stores = readSingletons(QStringLiteral("Tesmir.Stores"),
        {QStringLiteral("ViewDescriptions"), QStringLiteral("ActionAreaTypes"), QStringLiteral("BuiltInModuleInfos")});
    ASSERT_TRUE(stores);
    auto* views = qobject_cast<ViewCategoryModelList*>(stores->property("s0").value<QObject*>());
    auto* types = qobject_cast<EnumPropertyModel*>(stores->property("s1").value<QObject*>());
    auto* modules = qobject_cast<ModuleInfoModel*>(stores->property("s2").value<QObject*>());
    // A cast gives null when the singleton is of another type, so the test must stop here, before
    // the pointers are used.
    ASSERT_TRUE(views && types && modules);
    EXPECT_EQ(views->objectName(), "viewDescriptionsStore");
    EXPECT_EQ(modules->objectName(), "builtInModulesInfoStore");
    EXPECT_EQ(views->getName(1), "Ossel");
    // The argument is a view's id and not a row: 203 is valid although the model's count is 3.
    EXPECT_EQ(views->getName(203), "Wayfell");
    EXPECT_TRUE(views->getViewDescriptionModel(203)->isBeta());
    EXPECT_EQ(views->getIcon(101), QUrl(QStringLiteral("qrc:/Corvalite/Icons/file-tree.svg")));
    EXPECT_TRUE(views->getIcon(106).isEmpty());
    EXPECT_EQ(types->getIconColor(0), QColor(QStringLiteral("#FFCA28")));
    EXPECT_EQ(types->getIconColor(3), QColor(QStringLiteral("#F44336")));
    // A type without a colour gives an invalid QColor, not a default one.
    EXPECT_FALSE(types->getIconColor(7).isValid());
    EXPECT_EQ(types->getEnumPropertyElement(2)->description(), "Tracking Area");
    EXPECT_EQ(modules->get(3)->uid(), 1001u);
    EXPECT_EQ(modules->property("count").toInt(), 4);
    EXPECT_EQ(views->property("count").toInt(), 3);
}

TEST_F(FrontEndTest, TheTextThemeFamiliesAreLoaded)
{
    // The database lists the system's fonts too, so the test looks for each family and does not
    // compare whole lists.
    const QStringList families = QFontDatabase().families();
    for (const char* family : FRONT_END_FONT_FAMILIES)
        EXPECT_TRUE(families.contains(QLatin1String(family))) << family;
    int files = 0;
    // The iterator advances in the loop's last clause; the body just counts. Adding or removing a
    // file under Fonts changes the sum expected below, which is 19.
    for (QDirIterator it(QStringLiteral(":/Tesmir/Fonts"), QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    EXPECT_EQ(files, 5 + 10 + 4);
}

TEST_F(FrontEndTest, ASecondRegistrationChangesNothing)
{
    // SetUp has already registered once. Adding a provider under an id in use would replace the
    // first one, which the pointer comparison is there to show.
    QQmlImageProviderBase* provider = engine.imageProvider(QStringLiteral("CameraFrameMask"));
    const int families = QFontDatabase().families().size();
    registerFrontEnd(*application, engine);
    EXPECT_EQ(engine.imageProvider(QStringLiteral("CameraFrameMask")), provider);
    EXPECT_EQ(QFontDatabase().families().size(), families);
    const QStringList left = warnings.take();
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
}

// On an X server the pointer goes where the page sends it, and the call says so: what the mouse
// moving a target relies on before it brings the pointer back again.
TEST_F(FrontEndTest, ThePointerGoesWhereItIsSent)
{
    // Other platform plugins, such as offscreen, need not move a real pointer, so the test insists
    // on X.
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb"));
    // Two points one pixel apart: even if the pointer already stood on the first, the second needs
    // a real move, and a small one.
    for (const QPoint target : {QPoint(300, 200), QPoint(301, 200)}) {
        EXPECT_TRUE(application->setCursorPosition(target.x(), target.y()));
        EXPECT_EQ(QCursor::pos(), target);
    }
}

} // namespace
} // namespace tesmir
