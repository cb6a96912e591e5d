/*
 * Fills the record from exactly one field, whose presence is checked before it is copied.
 */
#include "sensors/elikopp/RemoveAnchor.h"

#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

RemoveAnchor::RemoveAnchor(Fields fields)
{
    expectFieldCount(fields, 1, "Expect 1 parameter for RemoveAnchor");
    anchor = fields[0];
}

} // namespace elikopp
