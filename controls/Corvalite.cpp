/*
 * Prepares the library for use from QML in two steps: loading its bundled resources and fonts, and
 * registering its native types. In the first step the resources come before the fonts, because the
 * font files are read out of those resources. The second step takes the module name and version
 * from the caller, except where a type is tied to the fixed module.
 */
#include "controls/Corvalite.h"

#include "controls/Clipboard.h"
#include "controls/ColorTheme.h"
#include "controls/FileUrls.h"
#include "controls/FolderTreeModel.h"
#include "controls/IconDescription.h"
#include "controls/IconLabelImpl.h"
#include "controls/IconLabelPositioner.h"
#include "controls/IconsSingleton.h"
#include "controls/Layout.h"
#include "controls/LayoutAttached.h"
#include "controls/Logger.h"
#include "controls/StepperElement.h"
#include "controls/StepperModel.h"
#include "controls/TextFile.h"
#include "controls/TextTheme.h"
#include "controls/Theme.h"
#include "controls/ThemeAttached.h"
#include "controls/TreeElement.h"
#include "controls/TreeModel.h"
#include "controls/Version.h"

#include "common/qt/ModuleName.h"

#include <QDir>
#include <QFontDatabase>
#include <QQuickStyle>
#include <qqml.h>

// Registering a bundle that is already registered changes nothing.
static void registerCorvaliteResources()
{
    // Q_INIT_RESOURCE declares a function where it is used, so it must stand outside any
    // namespace; moved into `corvalite` it would not link.
    Q_INIT_RESOURCE(Corvalite);
    Q_INIT_RESOURCE(CorvaliteFonts);
    Q_INIT_RESOURCE(CorvaliteIcons);
}

namespace corvalite {

namespace {

const char* const FIXED_MODULE = "Corvalite";

// Every file of every family folder right under the fonts folder.
void loadFonts()
{
    const QString fonts = QStringLiteral(":/Corvalite/Fonts");
    const QStringList families = QDir(fonts).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& family : families) {
        const QString folder = fonts + QLatin1Char('/') + family;
        for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Unsorted)) {
            const QString path = folder + QLatin1Char('/') + file;
            // A font that can't be loaded gives -1; it is logged and the loop goes on with the
            // next file.
            if (QFontDatabase::addApplicationFont(path) < 0)
                Logger::UTILS->warn("Fail to load font \"{}\"", path.toStdString());
            else
                Logger::UTILS->info("Load font \"{}\"", path.toStdString());
        }
    }
}

} // namespace

void loadQmlResources(bool selectStyle)
{
    Logger::UTILS->debug("Load Corvalite v{}", Version::version()->readable().toStdString());
    registerCorvaliteResources();
    loadFonts();
    if (selectStyle) {
        // The style must be set before QML imports Qt Quick Controls; the fallback serves controls
        // that the style does not provide.
        QQuickStyle::setStyle(QStringLiteral("Corvalite"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Material"));
    }
}

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    // Static, so that the name chosen in one call is still known in the next.
    static common::qt::ModuleName moduleName(FIXED_MODULE);
    const char* module = moduleName.use(uri);
    Version::version();
    qmlRegisterSingletonType<Version>(module, major, minor, "Version", &Version::setVersion);
    qmlRegisterType<TextTheme>(module, major, minor, "TextTheme");
    qmlRegisterType<ColorTheme>(module, major, minor, "ColorTheme");
    qmlRegisterType<Theme>(module, major, minor, "Theme");
    // Anonymous types can be used through properties, but QML code can't create them by name.
    qmlRegisterAnonymousType<ThemeAttached>(module, major);
    __Corvalite_registerIconsSingleton();
    qmlRegisterType<IconDescription>(module, major, minor, "IconDescription");
    qmlRegisterType<IconLabelPositioner>(module, major, minor, "IconLabelPositioner");
    qmlRegisterType<IconLabelImpl>(module, major, minor, "IconLabelImpl");
    qmlRegisterType<StepperElement>(module, major, minor, "StepperElement");
    qmlRegisterType<StepperModel>(module, major, minor, "StepperModel");
    qmlRegisterType<TreeElement>(module, major, minor, "TreeElement");
    qmlRegisterType<TreeModel>(module, major, minor, "TreeModel");
    qmlRegisterType<TextFile>(module, major, minor, "TextFile");
    qmlRegisterSingletonType<Clipboard>(module, major, minor, "Clipboard", &Clipboard::provide);
    qmlRegisterType<FolderTreeModel>(module, major, minor, "FolderTreeModel");
    qmlRegisterAnonymousType<LayoutAttached>(module, major);
    // Takes the fixed module, not `module`: with the URI "My.Ui" and version 2.3, TreeModel is
    // imported from My.Ui 2.3 but Layout from Corvalite 1.0.
    qmlRegisterType<Layout>(FIXED_MODULE, 1, 0, "Layout");
    // The engine calls the lambda on first use and owns the object returned, so it needs no
    // parent.
    qmlRegisterSingletonType<FileUrls>(module, major, minor, "FileUrls",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new FileUrls; });
}

} // namespace corvalite
