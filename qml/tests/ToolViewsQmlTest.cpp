// The dock, the log views, the developer view, the IMU list and the simulator view over the front
// end's fixture show, with a player engine replaying records ("playerRig") beside the fixture.
#include "FrontEndQmlSetup.h"
#include "PlayerRig.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(tool_views, tesmir::test::FrontEndQmlSetupWithRig<tesmir::test::PlayerRig>)
