#pragma once

#include "scripting/IBuiltInModuleEngineFactoryEntry.h"
#include "tesmir/fbs/Module_generated.h"

#include <map>
#include <memory>

class QObject;

namespace tesmir {

// The native engine of each module kind. This folder registers the sample module; the output
// modules come from `registerOutputModules` (outputs/), which the application calls, so the
// runtime never includes the drivers. The first registration of a kind wins. Main thread only.
class BuiltInModuleEngineFactory {
public:
    using Table = std::map<fbs::ModuleBuiltInUid, std::unique_ptr<IBuiltInModuleEngineFactoryEntry>>;

    static const Table& factory();
    static bool isAvailable(fbs::ModuleBuiltInUid uid);
    static BuiltInModuleEngine* createBuiltInModuleEngine(fbs::ModuleBuiltInUid uid, QObject* parent);
    // False when the kind already has an entry, which stays.
    static bool registerEntry(fbs::ModuleBuiltInUid uid, std::unique_ptr<IBuiltInModuleEngineFactoryEntry> entry);

private:
    static Table& table();
};

} // namespace tesmir
