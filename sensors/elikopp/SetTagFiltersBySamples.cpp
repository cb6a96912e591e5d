/*
 * Reads the tag and three integer filter lengths by position once exactly four fields are present;
 * the tag text, "ALL" included, is stored unchanged.
 */
#include "sensors/elikopp/SetTagFiltersBySamples.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

SetTagFiltersBySamples::SetTagFiltersBySamples(Fields fields)
{
    expectFieldCount(fields, 4, "Expect 4 parameters for SetTagFiltersBySamples");
    tag = fields[0];
    distanceFilterLength = strToInt(fields[1]);
    firstCoordinateFilterLength = strToInt(fields[2]);
    secondCoordinateFilterLength = strToInt(fields[3]);
}

} // namespace elikopp
