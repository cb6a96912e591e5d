#include "qml/TesmirResources.h"

#include <QtGlobal>

// Outside any namespace, as the resources' initialisers must be.
static void initTesmirResourceBundles()
{
    Q_INIT_RESOURCE(Tesmir);
    Q_INIT_RESOURCE(TesmirRes);
    Q_INIT_RESOURCE(TesmirGenerated);
    Q_INIT_RESOURCE(TesmirFonts);
}

namespace tesmir {

void registerTesmirResourceBundles()
{
    static const bool registered = (initTesmirResourceBundles(), true);
    Q_UNUSED(registered)
}

} // namespace tesmir
