/*
 * Turns a request name and its fields into the matching variant alternative by way of
 * recordByName.
 */
#include "sensors/elikopp/ServerRequest.h"

#include "sensors/elikopp/RecordByName.h"

namespace elikopp {

ServerRequest makeServerRequest(std::string_view name, Fields fields)
{
    return recordByName<ServerRequest>(name, fields, "Unknown ServerRequest ");
}

} // namespace elikopp
