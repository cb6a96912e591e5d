/*
 * Reads a position message by field place. `read` indexes without checking, so each constructor
 * that calls it checks the count first, CoordE with its own larger minimum.
 */
#include "sensors/elikopp/Coord.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

Coord::Coord(Fields fields)
{
    expectMinFieldCount(fields, 7, "Expect 7 parameters for Coord");
    read(fields);
}

void Coord::read(Fields fields)
{
    sequenceNumber = strToByte(fields[0]);
    serial = fields[1];
    x = strToFloat(fields[2]);
    y = strToFloat(fields[3]);
    z = strToFloat(fields[4]);
    information = fields[5];
    timestamp = strToUnixTimestamp(fields[6]);
}

} // namespace elikopp
