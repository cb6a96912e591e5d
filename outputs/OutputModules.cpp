#include "outputs/OutputModules.h"

#include "outputs/grandma2/GrandMa2TelnetEngine.h"
#include "outputs/osc/OscEngine.h"
#include "outputs/psn/PsnEngine.h"
#include "scripting/BuiltInModuleEngineFactory.h"
#include "scripting/TBuiltInModuleEngineFactoryEntry.h"

namespace tesmir {

namespace {

template <class T>
void add(fbs::ModuleBuiltInUid uid)
{
    BuiltInModuleEngineFactory::registerEntry(uid, std::make_unique<TBuiltInModuleEngineFactoryEntry<T>>());
}

} // namespace

void registerOutputModules()
{
    add<GrandMa2TelnetEngine>(fbs::ModuleBuiltInUid::GrandMa2Telnet);
    add<OscEngine>(fbs::ModuleBuiltInUid::Osc);
    add<PsnEngine>(fbs::ModuleBuiltInUid::Psn);
}

} // namespace tesmir
