// The action-area views, the targets and the target patcher over the front end's fixture show.
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(target_views, tesmir::test::FrontEndQmlSetup)
