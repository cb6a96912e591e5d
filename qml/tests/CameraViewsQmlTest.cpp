// The camera video view, the tracker overlays and the mask editor over the front end's fixture
// show, with the camera rig ("rig") beside the fixture.
#include "CameraRig.h"
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(camera_views, tesmir::test::FrontEndQmlSetupWithRig<tesmir::test::CameraRig>)
