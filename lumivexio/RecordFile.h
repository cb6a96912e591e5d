#pragma once

#include "lumivexio/CameraFrameSamples.h"
#include "lumivexio/OpenMode.h"
#include "lumivexio/Schema.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace lumivexio {

class RecordFilePrivate;

// Typed access to one record file: appends records of the seventeen kinds and gives back
// each block's offset, reads a block back by offset, and writes and reads the 8-byte trailer
// that points at the index. It keeps no index. Every failure is an exception: runtime_error
// with a literal text, system_error when the file failed, invalid_argument for a bad argument.
// One thread at a time.
class RecordFile {
public:
    RecordFile();
    // Closes the file; a failure is printed to the standard error stream, never raised.
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Closes any open file first.
    void open(std::string_view path, OpenMode mode);
    void close();
    bool isOpen() const;
    // Whether the path can be opened for reading; says nothing of its contents.
    static bool exists(std::string_view path);
    // File size at open plus bytes written since; 0 when closed.
    std::uint64_t size() const;

    // Both checks are on by default and outlive close and open.
    bool verifyCrc() const;
    void setVerifyCrc(bool verify);
    bool verifyFlatbuffers() const;
    void setVerifyFlatbuffers(bool verify);

    // `Record` is the object form of one of the seventeen tables, e.g. v1::CameraFrameT.
    template <class Record>
    std::int64_t write(const Record& record);
    // A camera frame whose samples stand in for its vector of their width, written from where
    // they are: the block is the one the frame holding them would give.
    std::int64_t write(const v1::CameraFrameT& frame, const CameraFrameSamples& samples);
    // Reads the block into `buffer` and points `table` at its verified root inside it; `table`
    // stays valid while `buffer` is unchanged.
    template <class Table>
    void read(std::uint64_t offset, const Table*& table, std::vector<std::uint8_t>& buffer);
    // Resets `record`, then unpacks the block into it.
    template <class Record>
    void read(std::uint64_t offset, Record& record);

    // Appends a payload packed elsewhere as one block of its kind; returns the block's offset.
    std::int64_t writeBlock(v1::RecordEntryType type, const std::uint8_t* data, std::uint64_t length);
    // Hands what was written to the system, so that it outlives the process.
    void flush();

    struct BlockHeader {
        v1::RecordEntryType type;
        std::uint32_t length;
    };
    // The kind and payload length of the block at `offset`, with the length checks of every read.
    BlockHeader readBlockHeader(std::uint64_t offset);

    // Writes the trailer at the current position, right after the index block.
    std::int64_t writeMetaOffset(std::int64_t offset);
    // The last 8 bytes of the file.
    std::uint64_t readMetaOffset();

private:
    std::unique_ptr<RecordFilePrivate> _d;
};

// Whether the path holds a record file whose trailer leads to a readable index.
bool isValidRecordFile(std::string_view path);

} // namespace lumivexio
