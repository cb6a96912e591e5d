/*
 * Puts the caller's ShowController instance and the ShowUserController type under one QML module
 * name, so that QML code makes its own user controllers but shares the one show controller.
 */
#include "controllers/ControllerQmlTypes.h"

#include "controllers/ShowController.h"
#include "controllers/generated/ShowUserController.h"

#include "common/qt/ModuleName.h"

#include <QtQml>

namespace tesmir {

void registerControllerQmlTypes(ShowController* controller, const char* uri, std::uint8_t major, std::uint8_t minor)
{
    static common::qt::ModuleName name("Tesmir");
    const char* module = name.use(uri);
    qmlRegisterSingletonInstance<ShowController>(module, major, minor, "ShowController", controller);
    qmlRegisterType<ShowUserController>(module, major, minor, "ShowUserController");
}

} // namespace tesmir
