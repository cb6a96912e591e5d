// The show explorer's camera devices page and the calibration dialog over the front end's fixture
// show, with a fake capture device on loopback ("rig") beside the fixture.
#include "DeviceRig.h"
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(explorer_cameras, tesmir::test::FrontEndQmlSetupWithRig<tesmir::test::DeviceRig>)
