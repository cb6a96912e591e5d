/*
 * Writes an object as JSON, reads the text into a second object, then compares the text and the
 * buffer that one writes with the first object's.
 */
#include "fuzz/support/JsonRoundTrip.h"

#include "fuzz/support/Fuzz.h"
#include "fuzz/support/TreeState.h"

#include <string>

namespace tesmir::fuzz {

void checkJsonRoundTrip(const netrep::serialization::IFlatbuffersJsonSerializable& object,
    netrep::serialization::IFlatbuffersJsonSerializable& fresh)
{
    std::string json;
    require(object.jsonWrite(json, netrep::ALL_ATTRIBUTES, 0), "an object that read a value writes its JSON");
    require(fresh.jsonRead(json, 0), "the JSON an object writes reads back");
    std::string again;
    require(fresh.jsonWrite(again, netrep::ALL_ATTRIBUTES, 0) && again == json, "JSON read back writes the same JSON");
    // A value missing from the JSON would be missing from both texts, which would still match; the
    // buffers can show the loss.
    require(ownBuffer(fresh) == ownBuffer(object), "JSON read back gives the same state");
}

} // namespace tesmir::fuzz
