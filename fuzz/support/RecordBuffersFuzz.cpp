// The records' own buffers read into the library's records; the record class is picked by the
// first byte.
#include "fuzz/support/RecordForms.h"

namespace tesmir::fuzz {

std::vector<Bytes> seeds()
{
    return recordSeeds(bufferForm);
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tesmir::fuzz::readSelected(data, size, tesmir::fuzz::readRecordBuffer);
}
