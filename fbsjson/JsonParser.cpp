/*
 * Gives the interface's vtable one home through its out-of-line destructor.
 */
#include "fbsjson/JsonParser.h"

namespace flatbuffers {

JsonParser::~JsonParser() = default;

} // namespace flatbuffers
