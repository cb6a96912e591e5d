/*
 * Copies the single field into an owned string, so the record can outlive the parsed sentence.
 */
#include "sensors/elikopp/NotGood.h"

#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

NotGood::NotGood(Fields fields)
{
    expectFieldCount(fields, 1, "Expect 1 parameters for NotGood");
    reason = fields[0];
}

} // namespace elikopp
