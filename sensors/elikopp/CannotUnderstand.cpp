/*
 * Refuses the message with std::invalid_argument if it carries even one field.
 */
#include "sensors/elikopp/CannotUnderstand.h"

#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

CannotUnderstand::CannotUnderstand(Fields fields)
{
    expectFieldCount(fields, 0, "CannotUnderstand shouldn't have any parameters");
}

} // namespace elikopp
