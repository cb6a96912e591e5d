/*
 * Makes the library usable from QML: one function registers its types under a module name and
 * version, the other brings in the compiled resources. Both log the library version.
 */
#include "net/iface/NetIface.h"

#include "net/iface/AddressModelList.h"
#include "net/iface/AddressReference.h"
#include "net/iface/InterfaceList.h"
#include "net/iface/InterfaceReference.h"
#include "net/iface/Logger.h"
#include "net/iface/Type.h"
#include "net/iface/Version.h"

#include "common/qt/ModuleName.h"

#include <QtQml>

// Declared at global scope, where Qt's resource compiler defines it; a declaration inside the
// namespace would name a different function.
int qInitResources_NetIface();

static int NetIface_loadResources() { return qInitResources_NetIface(); }

namespace netiface {

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    // Static, so the name outlives the call and a later call with a null uri can reuse it.
    static common::qt::ModuleName moduleName("NetIface");
    const char* module = moduleName.use(uri);
    Logger::UTILS->debug("Register {} {}", module, Version::version()->readable().toStdString());
    qmlRegisterSingletonType<Version>(module, major, minor, "Version", &Version::setVersion);
    qmlRegisterType<Interface>(module, major, minor, "Interface");
    qmlRegisterType<InterfaceList>(module, major, minor, "InterfaceList");
    qmlRegisterType<InterfaceReference>(module, major, minor, "InterfaceReference");
    qmlRegisterType<Address>(module, major, minor, "Address");
    qmlRegisterType<AddressList>(module, major, minor, "AddressList");
    qmlRegisterType<AddressReference>(module, major, minor, "AddressReference");
    // Registers the pointer type under its unqualified name as well, so that look-ups by that
    // string find it.
    qRegisterMetaType<AddressList*>("AddressList*");
    // QML can name this type and read its rows but cannot create one.
    qmlRegisterUncreatableType<AddressModel>(module, major, minor, "AddressModel", QString());
    qmlRegisterType<AddressModelList>(module, major, minor, "AddressModelList");
    // The singleton entries pass a function that QML calls for the instance, in place of a
    // constructor.
    qmlRegisterSingletonType<FetchPolicy>(module, major, minor, "FetchPolicy", &FetchPolicy::setFetchPolicy);
    qmlRegisterSingletonType<Type>(module, major, minor, "Type", &Type::setType);
}

void loadQmlResources()
{
    Logger::UTILS->debug("Load NetIface.qrc {}", Version::version()->readable().toStdString());
    NetIface_loadResources();
}

} // namespace netiface
