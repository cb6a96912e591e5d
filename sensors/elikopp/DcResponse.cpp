/*
 * Copies five texts in field order once the exact count is confirmed, without interpreting them.
 */
#include "sensors/elikopp/DcResponse.h"

#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

DcResponse::DcResponse(Fields fields)
{
    expectFieldCount(fields, 5, "Expected 5 parameters");
    part1 = fields[0];
    part2 = fields[1];
    part3 = fields[2];
    part4 = fields[3];
    part5 = fields[4];
}

} // namespace elikopp
