// The 3D stage over the front end's fixture show.
#include "FrontEndQmlSetup.h"

#include "common/testing/qml/GuiWatchdog.h"

#include <QtQuickTest>

#include <memory>

namespace {

// A Qt 3D renderer that hangs the window fails the run within two minutes.
class StageQmlSetup : public tesmir::test::FrontEndQmlSetup {
protected:
    void registerTypes() override
    {
        FrontEndQmlSetup::registerTypes();
        _watchdog = std::make_unique<common::testing::GuiWatchdog>(std::chrono::minutes(2));
    }

private:
    std::unique_ptr<common::testing::GuiWatchdog> _watchdog;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(stage, StageQmlSetup)
