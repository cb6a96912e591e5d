/*
 * Reads exactly three fields by position: the tag as text, then the high interval before the low
 * one, both as integers.
 */
#include "sensors/elikopp/SetTagSampleIntervals.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

SetTagSampleIntervals::SetTagSampleIntervals(Fields fields)
{
    expectFieldCount(fields, 3, "Expect 3 parameters for SetTagSampleIntervals");
    tag = fields[0];
    updateIntervalHigh = strToInt(fields[1]);
    updateIntervalLow = strToInt(fields[2]);
}

} // namespace elikopp
