/*
 * Picks the response record by name through recordByName, supplying the prefix for the
 * unknown-name error.
 */
#include "sensors/elikopp/ServerResponse.h"

#include "sensors/elikopp/RecordByName.h"

namespace elikopp {

ServerResponse makeServerResponse(std::string_view name, Fields fields)
{
    return recordByName<ServerResponse>(name, fields, "Unknown ServerResponse ");
}

} // namespace elikopp
