/*
 * Opens the bytes as a record to append to, closes it at once and reads the outcome back.
 */
#include "fuzz/lumivexio/RecoverRecordBytes.h"

#include "lumivexio/Recorder.h"
#include "lumivexio/testing/MemoryFile.h"

#include <stdexcept>

namespace lumivexio::fuzz {

RecoveryReport recoverRecordBytes(const std::uint8_t* data, std::size_t size)
{
    const MemoryFile memory(data, size);
    RecoveryReport report;
    try {
        Recorder recorder(memory.path(), true);
        // Closed inside the try, so an error raised while finishing the file is reported like one
        // from opening.
        recorder.close();
    } catch (const std::runtime_error& error) {
        report.error = error.what();
        return report;
    }
    report.bytes = memory.bytes();
    report.read = readRecordBytes(report.bytes.data(), report.bytes.size());
    return report;
}

} // namespace lumivexio::fuzz
