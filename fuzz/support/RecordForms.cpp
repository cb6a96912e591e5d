#include "fuzz/support/RecordForms.h"

#include "fuzz/support/TreeState.h"

namespace tesmir::fuzz {

std::string jsonForm(const netrep::model::Object& record)
{
    std::string json;
    record.jsonWrite(json, netrep::ALL_ATTRIBUTES, 0);
    return json;
}

std::string bufferForm(const netrep::model::Object& record)
{
    const Bytes own = ownBuffer(record);
    return std::string(own.begin(), own.end());
}

} // namespace tesmir::fuzz
