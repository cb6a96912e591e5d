/*
 * Registers the QML version singleton and makes the module's resource files available.
 */
#include "net/stringify/Stringify.h"

#include "net/stringify/Version.h"

#include "common/qt/ModuleName.h"

#include <QtQml>

// Stays outside the namespace because Q_INIT_RESOURCE does not work inside one.
static void initStringifyResources()
{
    Q_INIT_RESOURCE(Stringify);
}

namespace stringify {

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    static common::qt::ModuleName module("Stringify");
    qmlRegisterSingletonType<Version>(module.use(uri), major, minor, "Version", &Version::setVersion);
}

void loadQmlResources()
{
    initStringifyResources();
}

} // namespace stringify
