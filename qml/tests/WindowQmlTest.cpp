// The program's window, its pages and the home page's dialogs over the program's application
// object, each file in an engine set up as the program's.
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(window, tesmir::test::FrontEndQmlSetup)
