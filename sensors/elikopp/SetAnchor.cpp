/*
 * Copies the anchor and converts three coordinates, after the count check has made indexes 0 to 3
 * valid.
 */
#include "sensors/elikopp/SetAnchor.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

SetAnchor::SetAnchor(Fields fields)
{
    expectFieldCount(fields, 4, "Expect 4 parameters for SetAnchor");
    anchor = fields[0];
    x = strToFloat(fields[1]);
    y = strToFloat(fields[2]);
    z = strToFloat(fields[3]);
}

} // namespace elikopp
