// The dock, the log views and the developer view over the front end's fixture show.
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(tool_views, tesmir::test::FrontEndQmlSetup)
