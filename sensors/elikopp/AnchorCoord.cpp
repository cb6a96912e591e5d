/*
 * Builds an anchor record from nine text fields, taken by position and converted one by one.
 */
#include "sensors/elikopp/AnchorCoord.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

AnchorCoord::AnchorCoord(Fields fields)
{
    // Comes before any access, since the indexes below run up to 8.
    expectFieldCount(fields, 9, "Expect 9 parameters for AnchorCoord");
    id = strToHex(fields[0]);
    text1 = fields[1];
    name = fields[2];
    x = strToFloat(fields[3]);
    y = strToFloat(fields[4]);
    z = strToFloat(fields[5]);
    time6 = strToUnixTimestamp(fields[6]);
    time7 = strToUnixTimestamp(fields[7]);
    state = strToInt(fields[8]);
}

} // namespace elikopp
