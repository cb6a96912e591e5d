// The script editor, the action views and the parameter editors over the front end's fixture show.
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(script_views, tesmir::test::FrontEndQmlSetup)
