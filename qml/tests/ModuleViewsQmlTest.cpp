// The module views, the UWB page and the timecode page over the front end's fixture show, the
// sensor engines running against fake peers on loopback.
#include "FrontEndQmlSetup.h"
#include "SensorPeers.h"

#include <QtQuickTest>

#include <memory>

namespace tesmir::test {

// The fixture's application runs the UWB and timecode engines against the peers ("peers").
class ModuleViewsSetup : public FrontEndQmlSetup {
public:
    // The engine lets go of the peers before they go.
    ~ModuleViewsSetup() override
    {
        if (_peers)
            _peers->stopEngines();
    }

private:
    // Once the application exists: the peers' sockets need its event loop.
    EngineSlots places() override
    {
        _peers = std::make_unique<SensorPeers>();
        return _peers->places();
    }
    void prepareEngine(QQmlEngine* engine) override
    {
        FrontEndQmlSetup::prepareEngine(engine);
        _peers->setFixture(&fixture());
        engine->rootContext()->setContextProperty(QStringLiteral("peers"), _peers.get());
    }

    std::unique_ptr<SensorPeers> _peers;
};

} // namespace tesmir::test

QUICK_TEST_MAIN_WITH_SETUP(module_views, tesmir::test::ModuleViewsSetup)
