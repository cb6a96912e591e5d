// The camera video view, the tracker overlays and the mask editor over the front end's fixture
// show, with the camera rig ("rig") beside the fixture.
#include "CameraRig.h"
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

namespace tesmir::test {

class CameraViewsQmlSetup : public FrontEndQmlSetup {
    void prepareEngine(QQmlEngine* engine) override
    {
        FrontEndQmlSetup::prepareEngine(engine);
        _rig = std::make_unique<CameraRig>(fixture().application());
        engine->rootContext()->setContextProperty(QStringLiteral("rig"), _rig.get());
    }

    std::unique_ptr<CameraRig> _rig;
};

} // namespace tesmir::test

QUICK_TEST_MAIN_WITH_SETUP(camera_views, tesmir::test::CameraViewsQmlSetup)
