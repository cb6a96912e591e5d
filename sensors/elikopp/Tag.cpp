/*
 * Maps nine positional fields onto a tag record, copying serial and name and converting the rest
 * after the count check.
 */
#include "sensors/elikopp/Tag.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

Tag::Tag(Fields fields)
{
    expectFieldCount(fields, 9, "Expect 9 parameters for Tag");
    serial = fields[0];
    name = fields[1];
    // The spelling must match exactly; "2d" throws.
    positioningMode = strToPositioningMode(fields[2]);
    number3 = strToFloat(fields[3]);
    number4 = strToFloat(fields[4]);
    timestamp = strToUnixTimestamp(fields[5]);
    x = strToFloat(fields[6]);
    y = strToFloat(fields[7]);
    z = strToFloat(fields[8]);
}

} // namespace elikopp
