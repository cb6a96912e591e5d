/*
 * Turns a record into JSON text or buffer bytes and builds seeds from either form.
 */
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
    // Holds raw bytes, zeros included, so callers must go by its size.
    return std::string(own.begin(), own.end());
}

void addRecordSeed(std::vector<Bytes>& seeds, std::uint8_t selector, const RecordForm& form,
    const netrep::model::Object& record)
{
    const std::string bytes = form(record);
    // readSelected takes the selector from the first byte; an empty form leaves a seed of that
    // byte alone.
    seeds.push_back(Bytes{selector});
    seeds.back().insert(seeds.back().end(), bytes.begin(), bytes.end());
}

} // namespace tesmir::fuzz
