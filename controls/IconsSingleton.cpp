/*
 * Provides the one Icons object to both sides: icons() returns the process-wide instance to C++,
 * and the registered callback supplies it to QML engines.
 */
#include "controls/IconsSingleton.h"

#include "controls/Icons.h"

#include "common/qt/QmlSingleton.h"

#include <qqml.h>

namespace corvalite {

Icons* Icons::icons()
{
    return common::qt::processInstance<Icons>();
}

} // namespace corvalite

void __Corvalite_registerIconsSingleton()
{
    qmlRegisterSingletonType<corvalite::Icons>("Corvalite", 1, 0, "Icons",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return common::qt::qmlSingleton<corvalite::Icons>(); });
}
