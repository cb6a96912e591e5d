#include "app/FrontEnd.h"

#include "app/Application.h"

#include "controls/Corvalite.h"
#include "model/Logger.h"
#include "model/show/Show.h"
#include "net/stringify/Stringify.h"
#include "platform/quickflux/QuickFlux.h"
#include "platform/sortfilterproxy/SortFilterProxy.h"
#include "qml/TesmirResources.h"
#include "ui/QmlRegistration.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QtQml/qqmlprivate.h>

namespace tesmir {
namespace {

const QString FONTS_FOLDER = QStringLiteral(":/Tesmir/Fonts");

// Each ".ttf" (exactly) of each family folder, one level down.
void loadApplicationFonts()
{
    const QDir fonts(FONTS_FOLDER);
    for (const QString& family : fonts.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        const QString folder = FONTS_FOLDER + QLatin1Char('/') + family;
        for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Unsorted)) {
            if (file.mid(file.lastIndexOf(QLatin1Char('.')) + 1) != QLatin1String("ttf"))
                continue;
            const QString path = folder + QLatin1Char('/') + file;
            if (QFontDatabase::addApplicationFont(path) < 0)
                Logger::TESMIR->warn("Fail to load font \"{}\"", path.toStdString());
            else
                Logger::TESMIR->info("Load font \"{}\"", path.toStdString());
        }
    }
}

void substituteMissingFamilies()
{
    const QStringList available = QFontDatabase().families();
    for (const char* family : FRONT_END_FONT_FAMILIES) {
        if (available.contains(QLatin1String(family)))
            continue;
        Logger::TESMIR->warn("Font family \"{}\" is missing, \"{}\" shows its text", family, FRONT_END_FALLBACK_FAMILY);
        QFont::insertSubstitution(QLatin1String(family), QLatin1String(FRONT_END_FALLBACK_FAMILY));
    }
}

// An object made in QML with a parent gets that parent as its QObject parent; only items and
// Qt 3D nodes ask for more. Qt 3D calls every other parent incompatible, whatever the object, so
// that, once its QML types are loaded, every popup or plain object made with a parent is warned
// of as "not placed in the graphics scene"; this says such an object is placed.
QQmlPrivate::AutoParentResult parentPlainObject(QObject* object, QObject*)
{
    if (object->inherits("QQuickItem") || object->inherits("Qt3DCore::QNode"))
        return QQmlPrivate::IncompatibleObject;
    return QQmlPrivate::Parented;
}

void registerPlainObjectParenting()
{
    QQmlPrivate::RegisterAutoParent registration = {0, &parentPlainObject};
    QQmlPrivate::qmlregister(QQmlPrivate::AutoParentRegistration, &registration);
}

} // namespace

void registerFrontEndQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerPlainObjectParenting();
    registerCameraImageQmlTypes("Tesmir", 1, 0);
    registerSidePanelQmlType("Tesmir.Controls", 1, 0);
    stringify::registerQmlTypes(nullptr, 1, 0);
    stringify::loadQmlResources();
    quickflux::registerQmlTypes(nullptr, 1, 1);
    sortfilterproxy::registerQmlTypes();
    corvalite::loadQmlResources(true);
    corvalite::registerQmlTypes(nullptr, 1, 0);
}

void loadFrontEndResources()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    registerTesmirResourceBundles();
    loadApplicationFonts();
    substituteMissingFamilies();
}

void registerImageProviders(Application& application, QQmlEngine& engine)
{
    if (engine.imageProvider(QStringLiteral("CameraFrameMask")))
        return;
    addCameraFrameMaskImageProviders(engine, application.showObject()->lumivexDeviceList());
}

void registerFrontEnd(Application& application, QQmlEngine& engine)
{
    registerFrontEndQmlTypes();
    loadFrontEndResources();
    registerImageProviders(application, engine);
}

} // namespace tesmir
