#include "common/qt/DebugViewResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE works at file scope only.
static void initDebugViewResources()
{
    Q_INIT_RESOURCE(DebugView);
}

namespace common::qt {

void loadDebugViewResources()
{
    initDebugViewResources();
}

} // namespace common::qt
