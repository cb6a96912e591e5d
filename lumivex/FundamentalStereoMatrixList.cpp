/*
 * Expands the definition macro that pairs with the header's NETREP_EXTERN_LIST.
 */
#include "lumivex/FundamentalStereoMatrixList.h"

NETREP_DEFINE_LIST(lumivex::FundamentalStereoMatrix);
