/*
 * Maps five positional fields onto a battery record, converting all but the two texts.
 */
#include "sensors/elikopp/TagBattery.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

TagBattery::TagBattery(Fields fields)
{
    expectFieldCount(fields, 5, "Expect 5 parameters for TagBattery");
    serial = fields[0];
    text1 = fields[1];
    number2 = strToInt(fields[2]);
    // The percent sign is required: "55%" becomes 0.55.
    level = strToPercent(fields[3]);
    timestamp = strToUnixTimestamp(fields[4]);
}

} // namespace elikopp
