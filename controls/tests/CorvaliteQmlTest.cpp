// The library's QML cases, with its resources, style and types in place as at start-up.
#include "controls/Corvalite.h"

#include "PlatformDialogs.h"

#include "common/testing/qml/QmlTestSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>
#include <QtQuickTest>

#include <memory>
#include <vector>

namespace {

// What the module's qmldir declares, for the cases that go through every component.
class ModuleComponents : public QObject {
    Q_OBJECT

public:
    // One map per component: its "name" and whether it is a "singleton". The module's internal
    // types are no components of it.
    Q_INVOKABLE QVariantList components() const
    {
        QFile qmldir(QStringLiteral(":/Corvalite/qmldir"));
        if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QVariantList found;
        while (!qmldir.atEnd()) {
            QStringList words = QString::fromUtf8(qmldir.readLine()).simplified().split(QLatin1Char(' '));
            if (words.first() == QLatin1String("internal"))
                continue;
            const bool singleton = words.first() == QLatin1String("singleton");
            if (singleton)
                words.removeFirst();
            if (words.size() == 3 && words.at(2).endsWith(QLatin1String(".qml")))
                found.append(QVariantMap{ { QStringLiteral("name"), words.first() },
                    { QStringLiteral("singleton"), singleton } });
        }
        return found;
    }
};

// Folder trees for the folder views and the file dialogs, removed with the test program.
class TemporaryFolders : public QObject {
    Q_OBJECT

public:
    // A new folder holding the files named (relative paths, folders made on the way; a name
    // ending in '/' is an empty folder), as a local-file URL.
    Q_INVOKABLE QUrl make(const QStringList& paths)
    {
        auto& folder = _folders.emplace_back(std::make_unique<QTemporaryDir>());
        const QDir root(folder->path());
        for (const QString& path : paths) {
            if (path.endsWith(QLatin1Char('/'))) {
                root.mkpath(path);
                continue;
            }
            root.mkpath(QFileInfo(root.filePath(path)).path());
            QFile file(root.filePath(path));
            if (!file.open(QIODevice::WriteOnly))
                return {};
        }
        return QUrl::fromLocalFile(folder->path());
    }

private:
    std::vector<std::unique_ptr<QTemporaryDir>> _folders;
};

} // namespace

class CorvaliteQmlSetup : public common::testing::QmlTestSetup {
    void registerTypes() override
    {
        // Saved settings (window layouts) go to a folder of this run only.
        QCoreApplication::setOrganizationName(QStringLiteral("TesmirTests"));
        QCoreApplication::setApplicationName(QStringLiteral("corvalite_qml_tests"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, _settings.path());
        corvalite::loadQmlResources(true);
        corvalite::registerQmlTypes();
        qmlRegisterSingletonType<ModuleComponents>("CorvaliteTesting", 1, 0, "ModuleComponents",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new ModuleComponents; });
        qmlRegisterSingletonType<TemporaryFolders>("CorvaliteTesting", 1, 0, "TemporaryFolders",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new TemporaryFolders; });
        qmlRegisterSingletonType<PlatformDialogs>("CorvaliteTesting", 1, 0, "PlatformDialogs",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new PlatformDialogs; });
    }

    // As the program does: the library's module folder is found under "qrc:/".
    void prepareEngine(QQmlEngine* engine) override { engine->addImportPath(QStringLiteral("qrc:/")); }

    QTemporaryDir _settings;
};

QUICK_TEST_MAIN_WITH_SETUP(corvalite, CorvaliteQmlSetup)

#include "CorvaliteQmlTest.moc"
