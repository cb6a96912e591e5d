/*
 * Copies the tag out of a sentence that must carry exactly one field.
 */
#include "sensors/elikopp/RemoveTag.h"

#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

RemoveTag::RemoveTag(Fields fields)
{
    expectFieldCount(fields, 1, "Expect 1 parameter for RemoveTag");
    tag = fields[0];
}

} // namespace elikopp
