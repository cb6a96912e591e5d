/*
 * Walks a whole record file twice, once with verification on and once with it off, and gathers
 * what each walk met. A pass reads the index first, since the offsets of the other blocks come
 * from it, then the devices, the remaining descriptions and last the blocks of each timestamp
 * entry. Each block goes through one wrapper that counts it or keeps its error text, so a bad
 * block does not stop the ones after it. Devices read early are kept for the pass, because camera
 * and device frames are patched against them.
 */
#include "fuzz/lumivexio/ReadRecordBytes.h"

#include "lumivexio/FrameUnpack.h"
#include "lumivexio/Patch.h"
#include "lumivexio/RecordFile.h"
#include "lumivexio/testing/MemoryFile.h"

#include <stdexcept>

namespace lumivexio::fuzz {
namespace {

// Good for a single run(): the result is moved out at the end, and a second call would append the
// devices again.
class PassReader {
public:
    PassReader(RecordFile& file, bool checks) : _file(file)
    {
        // The switches are set on the caller's file and stay there, so one pass has to finish
        // before a reader with other settings is built on the same file.
        _file.setVerifyCrc(checks);
        _file.setVerifyFlatbuffers(checks);
    }

    RecordReadPass run()
    {
        // Without the index there are no offsets to follow, so the pass ends here with zero blocks
        // and one error.
        if (!attempt([&] { _file.read(_file.readMetaOffset(), _meta); }))
            return std::move(_pass);
        // Must come before the timestamp entries, whose frames are patched with this list. A
        // device that fails to read is simply absent from it.
        for (const auto& entry : _meta.devices)
            attempt([&] { _devices.push_back(readBlock<v1::Device>(entry->offset, details::patchDevice)); });
        readBlocks<v1::ActionArea>(offsetsOf(_meta.action_areas));
        readBlocks<v1::AnnotatedTrackerMeta>(offsetsOf(_meta.tracker_metas));
        readBlocks<v1::UwbTagMeta>(offsetsOf(_meta.uwb_tag_metas));
        readBlocks<v1::UwbSystemMeta>(offsetsOf(_meta.uwb_system_metas));
        readBlocks<v1::UwbAnchorMeta>(offsetsOf(_meta.uwb_anchor_metas));
        for (const auto& entry : _meta.timestamp_entries)
            readTimestampEntry(*entry);
        return std::move(_pass);
    }

private:
    template <class Action>
    bool attempt(const Action& action)
    {
        try {
            action();
            // Reached only when the action ran to its end: a block that throws halfway adds an
            // error and no count. A camera frame counts once, although its action reads the offset
            // several times.
            ++_pass.blocksRead;
            return true;
        } catch (const std::runtime_error& error) {
            _pass.errors.emplace_back(error.what());
            return false;
        }
    }

    template <class Table, class Patch>
    typename Table::NativeTableType readBlock(std::uint64_t offset, const Patch& patch)
    {
        const Table* table = nullptr;
        // The same offset is read by both routes, in place and into an object. The table is not
        // used further; only the object is patched and returned.
        _file.read(offset, table, _buffer);
        typename Table::NativeTableType record;
        _file.read(offset, record);
        patch(record);
        return record;
    }

    template <class Table>
    void readBlocks(const std::vector<std::uint64_t>& offsets)
    {
        for (const auto offset : offsets)
            attempt([&] { readBlock<Table>(offset, [](auto&) {}); });
    }

    template <class Entries>
    static std::vector<std::uint64_t> offsetsOf(const Entries& entries)
    {
        std::vector<std::uint64_t> offsets;
        for (const auto& entry : entries)
            offsets.push_back(entry->offset);
        return offsets;
    }

    void readTimestampEntry(const v1::RecordTimestampEntryT& entry)
    {
        for (const auto& reference : entry.camera_frames)
            attempt([&] { readCameraFrame(reference->offset); });
        for (const auto& reference : entry.device_frames)
            attempt([&] { readDeviceFrame(reference->offset); });
        readBlocks<v1::DepthMapFrame>(offsetsOf(entry.depth_map_frames));
        readBlocks<v1::ImuBeacon>(offsetsOf(entry.imu_beacons));
        for (const auto& reference : entry.annotated_trackers)
            attempt([&] {
                readBlock<v1::AnnotatedTrackerMeasure>(reference->offset, details::patchAnnotatedTrackerMeasure);
            });
        readBlocks<v1::CameraFrameMask>(offsetsOf(entry.camera_frame_masks));
        for (const auto& reference : entry.annotated_tracker_segmentations)
            attempt([&] {
                readBlock<v1::AnnotatedTrackerSegmentation>(
                    reference->offset, details::patchAnnotatedTrackerSegmentation);
            });
        readBlocks<v1::UwbTagMeasure>(offsetsOf(entry.uwb_tag_measures));
        readBlocks<v1::UwbAnchorMeasure>(offsetsOf(entry.uwb_anchor_measures));
        readBlocks<v1::DebugReport>(offsetsOf(entry.debug_reports));
    }

    void readCameraFrame(std::uint64_t offset)
    {
        readBlock<v1::CameraFrame>(offset, [](auto&) {});
        const v1::CameraFrame* table = nullptr;
        // The generic route above is done; the table is fetched again for the fast unpacking,
        // which fills an object kept from frame to frame.
        _file.read(offset, table, _buffer);
        details::fastUnPackTo(table, &_cameraFrame);
        details::patchCameraFrameUid(_cameraFrame, 0);
        details::patchFrame(_cameraFrame, _devices);
    }

    void readDeviceFrame(std::uint64_t offset)
    {
        readBlock<v1::DeviceFrame>(offset, [](auto&) {});
        const v1::DeviceFrame* table = nullptr;
        _file.read(offset, table, _buffer);
        v1::DeviceFrameT frame;
        details::fastUnPackTo(table, &frame, nullptr, {});
        details::patchDeviceFrameUid(frame);
        details::patchFrame(frame, _devices);
    }

    RecordFile& _file;
    v1::RecordMetaT _meta;
    RecordReadPass _pass;
    std::vector<v1::DeviceT> _devices;
    std::vector<std::uint8_t> _buffer;
    // Reused like a player's recycled frames.
    v1::CameraFrameT _cameraFrame;
};

} // namespace

RecordBytesReport readRecordBytes(const std::uint8_t* data, std::size_t size)
{
    // Declared before the file so that it is destroyed after it: the path stays valid for as long
    // as the file is open.
    const MemoryFile memory(data, size);
    RecordFile file;
    file.open(memory.path(), OpenMode::Read);
    RecordBytesReport report;
    report.checked = PassReader(file, true).run();
    report.unchecked = PassReader(file, false).run();
    return report;
}

} // namespace lumivexio::fuzz
