/*
 * Splits a device command into its target and the parameters after it.
 */
#include "sensors/elikopp/DcCommand.h"

#include "sensors/elikopp/FieldRules.h"

namespace elikopp {

DcCommand::DcCommand(Fields fields)
{
    expectMinFieldCount(fields, 1, "DC_COMMAND: invalid number of parameters, expected at least 1");
    target = fields[0];
    // The count check keeps begin() + 1 in range; a target alone gives no parameters.
    parameters.assign(fields.begin() + 1, fields.end());
}

} // namespace elikopp
