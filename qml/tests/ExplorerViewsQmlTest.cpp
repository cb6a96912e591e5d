// The show explorer, its rail and its pages over the demo show.
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(explorer_views, tesmir::test::FrontEndQmlSetup)
