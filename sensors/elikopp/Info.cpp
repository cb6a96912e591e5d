/*
 * Reads an INFO sentence by fixed position: the count is checked first, then each expected key is
 * compared before what follows it is read.
 */
#include "sensors/elikopp/Info.h"

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/FieldRules.h"

#include <stdexcept>

namespace elikopp {
namespace {

// The field at `position` must be `key`.
void expectKey(Fields fields, std::size_t position, std::string_view key)
{
    if (fields[position] != key) {
        throw std::runtime_error("Parameters " + std::to_string(position) + " is expected to be \"" + std::string(key)
            + "\", instead got " + std::string(fields[position]));
    }
}

} // namespace

Info::Info(Fields fields)
{
    // Makes the fixed indexes below valid, up to 14.
    expectFieldCount(fields, 15, "Expect 15 parameters for Info");
    expectKey(fields, 0, "VERS");
    version = fields[1];
    // This value has no key of its own: VERS at 0 is followed by two values, so seven keys and
    // eight values make 15 fields.
    machineVersion = strToInt(fields[2]);
    expectKey(fields, 3, "TIME_STARTED");
    timeStarted = strToDatetime(fields[4]);
    expectKey(fields, 5, "RUNNING_TIME");
    runningTime = strToInt(fields[6]);
    expectKey(fields, 7, "RRS");
    rrs = strToInt(fields[8]);
    expectKey(fields, 9, "COORDS");
    coords = strToInt(fields[10]);
    expectKey(fields, 11, "COMMANDS");
    commands = strToInt(fields[12]);
    expectKey(fields, 13, "TIME_NOW");
    timeNow = strToUnixTimestamp(fields[14]);
}

} // namespace elikopp
