#include "scripting/BuiltInModuleEngineFactory.h"

#include "scripting/HelloWorldModuleEngine.h"
#include "scripting/TBuiltInModuleEngineFactoryEntry.h"

namespace tesmir {

BuiltInModuleEngineFactory::Table& BuiltInModuleEngineFactory::table()
{
    static Table entries = [] {
        Table made;
        made.emplace(fbs::ModuleBuiltInUid::HelloWorld,
            std::make_unique<TBuiltInModuleEngineFactoryEntry<HelloWorldModuleEngine>>());
        return made;
    }();
    return entries;
}

const BuiltInModuleEngineFactory::Table& BuiltInModuleEngineFactory::factory() { return table(); }

bool BuiltInModuleEngineFactory::isAvailable(fbs::ModuleBuiltInUid uid) { return table().count(uid) != 0; }

BuiltInModuleEngine* BuiltInModuleEngineFactory::createBuiltInModuleEngine(fbs::ModuleBuiltInUid uid, QObject* parent)
{
    const auto found = table().find(uid);
    return found == table().end() || !found->second ? nullptr : found->second->createBuiltInModuleEngine(parent);
}

bool BuiltInModuleEngineFactory::registerEntry(
    fbs::ModuleBuiltInUid uid, std::unique_ptr<IBuiltInModuleEngineFactoryEntry> entry)
{
    return table().emplace(uid, std::move(entry)).second;
}

} // namespace tesmir
