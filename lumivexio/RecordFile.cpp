/*
 * Turns typed reads and writes into block operations of one private object, which holds the
 * stream, the size and the check flags; the kind tag of a block comes from the record's type at
 * compile time. A file is finished by writing the index block and passing its offset to
 * writeMetaOffset, so that the last bytes lead back to the index. Reading goes the other way:
 * readMetaOffset gives the offset, and read unpacks the index found there.
 */
#include "lumivexio/RecordFile.h"

#include "lumivexio/RecordFilePrivate.h"

#include <iostream>

namespace lumivexio {

RecordFile::RecordFile() : _d(std::make_unique<RecordFilePrivate>()) {}

RecordFile::~RecordFile()
{
    // A destructor is noexcept by default, so an exception from a failed flush would end the
    // process if it left here. Callers who need to know of the failure call close themselves
    // first.
    try {
        _d->close();
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
    }
}

void RecordFile::open(std::string_view path, OpenMode mode) { _d->open(path, mode); }

void RecordFile::close() { _d->close(); }

bool RecordFile::isOpen() const { return _d->isOpen(); }

bool RecordFile::exists(std::string_view path) { return std::ifstream(std::string(path)).is_open(); }

std::uint64_t RecordFile::size() const { return _d->size; }

bool RecordFile::verifyCrc() const { return _d->verifyCrc; }

void RecordFile::setVerifyCrc(bool verify) { _d->verifyCrc = verify; }

bool RecordFile::verifyFlatbuffers() const { return _d->verifyFlatbuffers; }

void RecordFile::setVerifyFlatbuffers(bool verify) { _d->verifyFlatbuffers = verify; }

template <class Record>
std::int64_t RecordFile::write(const Record& record)
{
    return _d->writeBlockT(record);
}

std::int64_t RecordFile::write(const v1::CameraFrameT& frame, const CameraFrameSamples& samples)
{
    return _d->writeCameraFrame(frame, samples);
}

template <class Table>
void RecordFile::read(std::uint64_t offset, const Table*& table, std::vector<std::uint8_t>& buffer)
{
    // Cleared first, so that a read or check that throws doesn't leave the caller with a pointer
    // into a buffer that has been resized or overwritten.
    table = nullptr;
    _d->readBlob(offset, RecordKind<Table>::type, buffer);
    table = _d->getVerifiedTableRoot<Table>(buffer.data(), buffer.size());
}

template <class Record>
void RecordFile::read(std::uint64_t offset, Record& record)
{
    _d->readT(offset, RecordKind<typename Record::TableType>::type, record);
}

std::int64_t RecordFile::writeBlock(v1::RecordEntryType type, const std::uint8_t* data, std::uint64_t length)
{
    return _d->writeBlock(type, data, length);
}

void RecordFile::flush() { _d->flush(); }

RecordFile::BlockHeader RecordFile::readBlockHeader(std::uint64_t offset)
{
    const auto header = _d->readHeader(offset);
    return {header.type, header.length};
}

// Doesn't seek to the end as writeBlock does, so no read may come between the index block and this
// call. The offset goes out lowest byte first: 0x0102 becomes 02 01 and six zero bytes.
std::int64_t RecordFile::writeMetaOffset(std::int64_t offset)
{
    std::uint8_t bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(offset) >> (8 * i));
    const auto position = static_cast<std::int64_t>(_d->pos());
    _d->write(bytes, sizeof bytes);
    return position;
}

std::uint64_t RecordFile::readMetaOffset()
{
    std::uint8_t bytes[8];
    _d->requireReadable();
    // In a file of 3 bytes the subtraction wraps to a value above the largest stream offset, which
    // seek refuses with an exception.
    _d->seek(_d->size - sizeof bytes);
    _d->read(bytes, sizeof bytes);
    std::uint64_t offset = 0;
    for (int i = 0; i < 8; ++i)
        offset |= std::uint64_t(bytes[i]) << (8 * i);
    return offset;
}

bool isValidRecordFile(std::string_view path)
{
    try {
        RecordFile file;
        file.open(path, OpenMode::Read);
        v1::RecordMetaT meta;
        // Both checks are on in a new RecordFile, so the index has to pass its CRC and the
        // verifier. The blocks it points to aren't read.
        file.read(file.readMetaOffset(), meta);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

#define LUMIVEXIO_INSTANTIATE_WRITE_AND_READ(Name)                                                 \
    template std::int64_t RecordFile::write(const v1::Name##T&);                                   \
    template void RecordFile::read(std::uint64_t, v1::Name##T&);
// The member templates are defined in this source file, so other sources can link only against the
// kinds instantiated here.
LUMIVEXIO_FOR_EACH_RECORD_KIND(LUMIVEXIO_INSTANTIATE_WRITE_AND_READ)
#undef LUMIVEXIO_INSTANTIATE_WRITE_AND_READ

#define LUMIVEXIO_INSTANTIATE_READ_IN_PLACE(Name)                                                  \
    template void RecordFile::read(std::uint64_t, const v1::Name*&, std::vector<std::uint8_t>&);
LUMIVEXIO_FOR_EACH_RECORD_KIND(LUMIVEXIO_INSTANTIATE_READ_IN_PLACE)
#undef LUMIVEXIO_INSTANTIATE_READ_IN_PLACE

} // namespace lumivexio
