// The area layout of a page over the program's application object: split, resize, merge and
// the view picker, each gesture checked by the commands it lands.
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(areas, tesmir::test::FrontEndQmlSetup)
