/*
 * Ties four built-in module uids to the native engines behind them by handing the factory one
 * entry for each. Three use the generic template entry, while TesmirOsc has its own, since its
 * engines must also be given the provider of the edit stack.
 */
#include "outputs/OutputModules.h"

#include "outputs/grandma2/GrandMa2TelnetEngine.h"
#include "outputs/osc/OscEngine.h"
#include "outputs/osc/TesmirOscEngine.h"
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

// Hands every TesmirOsc engine it makes the stack its edits go to.
class TesmirOscEntry : public IBuiltInModuleEngineFactoryEntry {
public:
    explicit TesmirOscEntry(OscEditStackProvider editStack)
        : _editStack(std::move(editStack))
    {
    }

    // Runs once for each engine wanted, so `_editStack` is handed on and never moved out: the next
    // engine needs it too. The entry keeps no pointer to what it made.
    BuiltInModuleEngine* createBuiltInModuleEngine(QObject* parent) const override
    {
        auto* engine = new TesmirOscEngine(parent);
        engine->setEditStackProvider(_editStack);
        return engine;
    }

private:
    OscEditStackProvider _editStack;
};

} // namespace

void registerOutputModules(OscEditStackProvider oscEditStack)
{
    add<GrandMa2TelnetEngine>(fbs::ModuleBuiltInUid::GrandMa2Telnet);
    add<OscEngine>(fbs::ModuleBuiltInUid::Osc);
    BuiltInModuleEngineFactory::registerEntry(
        fbs::ModuleBuiltInUid::TesmirOsc, std::make_unique<TesmirOscEntry>(std::move(oscEditStack)));
    add<PsnEngine>(fbs::ModuleBuiltInUid::Psn);
}

} // namespace tesmir
