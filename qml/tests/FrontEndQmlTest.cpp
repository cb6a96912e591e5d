// The front end's QML cases (actions, middlewares, stores, look, models) over the program's
// application object and its registration, each file in an engine set up as the program's.
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(front_end, tesmir::test::FrontEndQmlSetup)
