/*
 * Checks for eleven fields up front, since `Coord::read` takes the first seven unchecked and the
 * four read here follow directly after them.
 */
#include "sensors/elikopp/CoordE.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

CoordE::CoordE(Fields fields)
{
    expectMinFieldCount(fields, 11, "Expect 11 parameters for CoordE");
    read(fields);
    text7 = fields[7];
    stdX = strToFloat(fields[8]);
    stdY = strToFloat(fields[9]);
    stdZ = strToFloat(fields[10]);
}

} // namespace elikopp
