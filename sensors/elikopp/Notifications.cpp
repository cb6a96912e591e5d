/*
 * Turns a single field, spelled exactly ON or OFF, into a flag.
 */
#include "sensors/elikopp/Notifications.h"

#include "sensors/elikopp/FieldRules.h"

#include <stdexcept>
#include <string>

namespace elikopp {

Notifications::Notifications(Fields fields)
{
    expectFieldCount(fields, 1, "Expect 1 parameters for Notifications");
    // Checked first, since the comparison below would otherwise turn a spelling such as "on" into
    // false.
    if (fields[0] != "ON" && fields[0] != "OFF")
        throw std::runtime_error("Fail to parse " + std::string(fields[0]) + ", expecting ON or OFF");
    enabled = fields[0] == "ON";
}

} // namespace elikopp
