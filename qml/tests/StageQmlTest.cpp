// The 3D stage over the front end's fixture show.
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(stage, tesmir::test::FrontEndQmlSetup)
