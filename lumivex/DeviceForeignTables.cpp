// The device in the tracking-core and record tables, with its cameras and stereo pairs.
#include "lumivex/Device.h"

#include "lumivex/ForeignBuffer.h"
#include "lumivex/Logger.h"

#include "bapi/lumivexio/v1/Device_generated.h"
#include "lumivex/net/fbs/Device_generated.h"

#include <set>

namespace lumivex {

namespace rec = bapi::lumivexio::v1;

namespace {

// Appends a default-constructed table to a vector of owning pointers and returns the new element.
// The table lives on the heap, so the reference stays valid even when the vector later grows and
// moves its pointers.
template <class Pointers>
typename Pointers::value_type::element_type& appended(Pointers& pointers)
{
    using Table = typename Pointers::value_type::element_type;
    pointers.emplace_back(new Table());
    return *pointers.back();
}

// The two schemas name their stereo list differently; overload resolution picks the field so that
// writeForeign can serve both.
auto& matricesOf(net::fbs::DeviceT& table) { return table.fundamental_matrices; }
auto& matricesOf(rec::DeviceT& table) { return table.stereo_matrices; }

} // namespace

template <class Table>
void Device::writeForeign(Table& table) const
{
    table.name = name().toStdString();
    table.serial = serial().toStdString();
    table.uid = uid();
    // The cast keeps the low eight bits, so uid 258 is stored here as 2; the full value is in uid.
    table.id_deprecated = static_cast<std::uint8_t>(uid());
    // Cameras and matrices are appended to what the table already holds, in list order.
    for (const auto& row : _cameras->rows())
        row.item->write(appended(table.cameras));
    for (const auto& row : _stereoMatrices->rows())
        row.item->write(appended(matricesOf(table)));
}

void Device::write(net::fbs::DeviceT& table) const
{
    writeForeign(table);
}

void Device::write(rec::DeviceT& table) const
{
    writeForeign(table);
}

// Shared by both schemas. A missing name clears ours, whereas a missing serial keeps the one we
// have.
template <class CameraTables, class MatrixTables>
void Device::readForeign(const flatbuffers::String* name, const flatbuffers::String* serial,
    const CameraTables* cameras, const MatrixTables* matrices)
{
    setName(name ? QString::fromUtf8(name->c_str(), static_cast<int>(name->size())) : QString());
    if (serial)
        setSerial(QString::fromUtf8(serial->c_str(), static_cast<int>(serial->size())));

    // Starts with the uids of all present cameras and loses each one the table mentions, leaving
    // those to remove. With cameras 1, 2 and 3 and a table listing 2, 3 and 4, camera 4 is offered
    // to the list and 1 remains here.
    std::set<std::uint32_t> unlisted;
    for (const auto& row : _cameras->rows())
        unlisted.insert(row.uid);
    if (cameras) {
        for (const auto* table : *cameras) {
            // A taken or invalid uid is refused and logged by the list; the camera there stays as it is.
            _cameras->insert(table->uid(), [table](Camera* camera) { camera->read(table); });
            unlisted.erase(table->uid());
        }
    }

    // Unlike the cameras, stereo matrices are rebuilt from nothing, so a table without any leaves
    // the list empty.
    _stereoMatrices->clear();
    if (matrices) {
        for (const auto* table : *matrices) {
            const auto apply = [table](FundamentalStereoMatrix* matrix) { matrix->read(table); };
            // When the list refuses the table's uid, the matrix is appended without passing that
            // uid, so its content is kept.
            if (!_stereoMatrices->insert(table->uid(), apply))
                _stereoMatrices->append(apply);
        }
    }

    // Walks the separate set, not the rows, because erasing changes the rows. A null camera vector
    // removes all cameras that were present.
    for (const std::uint32_t uid : unlisted)
        _cameras->eraseImpl(uid);
}

void Device::read(const net::fbs::Device* table)
{
    if (table)
        readForeign(table->name(), table->serial(), table->cameras(), table->fundamental_matrices());
}

void Device::read(const rec::Device* table)
{
    if (table)
        readForeign(table->name(), table->serial(), table->cameras(), table->stereo_matrices());
}

// Returns false, with the device untouched, when the buffer does not verify.
bool Device::readNetworkBuffer(const std::uint8_t* data, std::size_t size)
{
    return readVerifiedForeignBuffer<net::fbs::Device>(*this, data, size, *Logger::CAMERA_DEVICE);
}

bool Device::readRecordBuffer(const std::uint8_t* data, std::size_t size)
{
    return readVerifiedForeignBuffer<rec::Device>(*this, data, size, *Logger::CAMERA_DEVICE);
}

} // namespace lumivex
