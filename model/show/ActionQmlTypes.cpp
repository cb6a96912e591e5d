#include "model/show/ActionQmlTypes.h"

#include "model/show/ActionGroupReference.h"
#include "model/show/ActionParamReference.h"
#include "model/show/ActionParamType.h"
#include "model/show/ActionReference.h"
#include "model/show/ActionScriptReference.h"
#include "model/show/ConnectionState.h"
#include "model/show/MessageLevel.h"
#include "model/show/ModuleBuiltInUid.h"
#include "model/show/ModuleReference.h"
#include "model/show/Vorn.h"

#include <QtQml>

namespace tesmir {

namespace {

const QString ONLY_ENUMS = QStringLiteral("Error: only enums");

} // namespace

void registerActionQmlTypes(const char* module, std::uint8_t major, std::uint8_t minor)
{
    qmlRegisterUncreatableType<Vorn>(module, major, minor, "Vorn", QString());
    qmlRegisterType<Module>(module, major, minor, "Module");
    qmlRegisterType<ModuleList>(module, major, minor, "ModuleList");
    qmlRegisterType<ModuleReference>(module, major, minor, "ModuleReference");
    qmlRegisterType<Action>(module, major, minor, "Action");
    qmlRegisterType<ActionList>(module, major, minor, "ActionList");
    qmlRegisterType<ActionReference>(module, major, minor, "ActionReference");
    qmlRegisterType<ActionGroup>(module, major, minor, "ActionGroup");
    qmlRegisterType<ActionGroupList>(module, major, minor, "ActionGroupList");
    qmlRegisterType<ActionGroupReference>(module, major, minor, "ActionGroupReference");
    qmlRegisterType<ActionParam>(module, major, minor, "ActionParam");
    qmlRegisterType<ActionParamList>(module, major, minor, "ActionParamList");
    qmlRegisterType<ActionParamReference>(module, major, minor, "ActionParamReference");
    qmlRegisterType<ActionScript>(module, major, minor, "ActionScript");
    qmlRegisterType<ActionScriptList>(module, major, minor, "ActionScriptList");
    qmlRegisterType<ActionScriptReference>(module, major, minor, "ActionScriptReference");
    qmlRegisterUncreatableMetaObject(ActionParamType::staticMetaObject, module, major, minor, "ActionParamType", ONLY_ENUMS);
    qmlRegisterUncreatableMetaObject(ConnectionState::staticMetaObject, module, major, minor, "ConnectionState", ONLY_ENUMS);
    qmlRegisterUncreatableMetaObject(MessageLevel::staticMetaObject, module, major, minor, "MessageLevel", ONLY_ENUMS);
    qmlRegisterUncreatableMetaObject(
        ModuleBuiltInUid::staticMetaObject, module, major, minor, "ModuleBuiltInUid", ONLY_ENUMS);
}

} // namespace tesmir
