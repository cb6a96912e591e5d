// The property fields and their backgrounds over the program's show: each edit a field commits
// lands as one command on the logged-in user's stack.
#include "FrontEndQmlSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(property_fields, tesmir::test::FrontEndQmlSetup)
