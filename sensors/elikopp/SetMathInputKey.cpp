/*
 * Reads the algorithm number from the only field and stores whatever integer strToInt yields.
 */
#include "sensors/elikopp/SetMathInputKey.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

SetMathInputKey::SetMathInputKey(Fields fields)
{
    expectFieldCount(fields, 1, "Expect 1 parameters for SetMathInputKey");
    algorithm = strToInt(fields[0]);
}

} // namespace elikopp
