/*
 * Fills frame objects from stored FlatBuffer tables, either quickly with reuse of storage or
 * through the generated unpacking. The fast path block-copies the sample vectors, then goes
 * through `refillTable` for each sub-table and `refill` for the structs inside it, with
 * `FrameParts` taking what a frame gives up and supplying what it needs. Device frames share
 * `unpackDeviceFrame`, which sizes the list and leaves each slot to a callback, so the two paths
 * differ only in how a slot is filled.
 */
#include "lumivexio/FrameUnpack.h"

#include <cstring>
#include <memory>
#include <stdexcept>

namespace lumivexio::details {
namespace {

// `copySamples` copies stored bytes straight into native integers; on a big-endian host the 2- and
// 4-byte samples would come out byte-swapped.
static_assert(FLATBUFFERS_LITTLEENDIAN, "samples are block-copied as stored, little-endian");

// An existing part is overwritten in place, so an allocation can only occur when the member was
// empty and `parts` has none of that kind.
template <class Struct>
void refill(std::unique_ptr<Struct>& member, const Struct* stored, FrameParts& parts)
{
    if (!stored)
        parts.release(member);
    else if (member)
        *member = *stored;
    else
        member = parts.make(*stored);
}

// The sub-tables of a frame hold only scalars and structs; they are refilled field by field so
// that a reused frame keeps their storage.
void refill(v1::CameraFrameConfigurationT& o, const v1::CameraFrameConfiguration& t, FrameParts& parts)
{
    refill(o.resolution, t.resolution(), parts);
    // A scalar the table lacks reads as its schema default, so plain assignment also overwrites
    // what an earlier frame left.
    o.type = t.type();
    o.format = t.format();
    o.pixel_depth_deprecated = t.pixel_depth_deprecated();
    o.data_type = t.data_type();
}

// Each struct is optional on its own: a table without `distortion_extra` sends just that part to
// `parts` and leaves the others in place.
void refill(v1::CameraIntrinsicParametersT& o, const v1::CameraIntrinsicParameters& t, FrameParts& parts)
{
    refill(o.info, t.info(), parts);
    refill(o.distortion, t.distortion(), parts);
    o.rms_error = t.rms_error();
    o.mean_error = t.mean_error();
    o.model = t.model();
    refill(o.resolution, t.resolution(), parts);
    refill(o.distortion_extra, t.distortion_extra(), parts);
    refill(o.distortion_fish_eye, t.distortion_fish_eye(), parts);
    o.undistort_alpha = t.undistort_alpha();
}

// The three members draw on the same stock of `Vector3`, so a part released by
// `translation_deprecated` can serve `translation` within the same call.
void refill(v1::CameraExtrinsicParametersT& o, const v1::CameraExtrinsicParameters& t, FrameParts& parts)
{
    refill(o.translation_deprecated, t.translation_deprecated(), parts);
    refill(o.rotation, t.rotation(), parts);
    refill(o.translation, t.translation(), parts);
}

// Holds scalars alone and needs no parts; the parameter stays so that `refillTable` can call every
// overload alike.
void refill(v1::CameraAgcCalibrationT& o, const v1::CameraAgcCalibration& t, FrameParts&)
{
    o.lower_bound = t.lower_bound();
    o.upper_bound = t.upper_bound();
    o.render_upper_bound = t.render_upper_bound();
    o.algorithm = t.algorithm();
    o.median_window = t.median_window();
}

template <class Object, class Table>
void refillTable(std::unique_ptr<Object>& member, const Table* stored, FrameParts& parts)
{
    if (!stored) {
        parts.release(member);
        return;
    }
    // `makeTable` returns a part without nested parts, so the `refill` below starts from empty
    // members rather than those of another frame.
    if (!member)
        member = parts.makeTable<Object>();
    refill(*member, *stored, parts);
}

// Resizing without clearing first keeps a same-size refill free of zero-filling.
template <class Sample>
void copySamples(std::vector<Sample>& samples, const flatbuffers::Vector<Sample>* stored)
{
    // `clear` keeps the capacity, so a later frame that has this vector again can reuse it.
    if (!stored) {
        samples.clear();
        return;
    }
    // Only growth writes zeros, and only in the new tail: going from 640 to 1000 samples
    // zero-fills 360 before the copy.
    samples.resize(stored->size());
    // An empty vector's `data()` may be null, which `memcpy` must not be given even for zero
    // bytes.
    if (!samples.empty())
        std::memcpy(samples.data(), stored->Data(), samples.size() * sizeof(Sample));
}

// `function` leads the message, so the caller sees which entry point got the null, as in
// "fastUnPackTo can't handle nullptr root".
template <class Table, class Object>
void requireBoth(const Table* table, const Object* object, const char* function)
{
    if (!table)
        throw std::invalid_argument(std::string(function) + " can't handle nullptr root");
    if (!object)
        throw std::invalid_argument(std::string(function) + " can't handle nullptr _o");
}

// The device frame's scalars, and its frames slot by slot when the table holds them: a longer
// list is cut, a shorter one grows by empty slots.
template <class FillSlot>
void unpackDeviceFrame(const v1::DeviceFrame& table, v1::DeviceFrameT& object, const FillSlot& fillSlot)
{
    object.id_deprecated = table.id_deprecated();
    object.timestamp = table.timestamp();
    if (const auto* frames = table.frames()) {
        // With 3 frames held and 2 stored, the third is destroyed; with 1 held and 3 stored, two
        // null slots appear, which `fillSlot` has to fill.
        object.frames.resize(frames->size());
        for (flatbuffers::uoffset_t i = 0; i < frames->size(); ++i)
            fillSlot(frames->Get(i), object.frames[i]);
    }
    object.device_uid = table.device_uid();
}

} // namespace

void fastUnPackTo(const v1::CameraFrame* table, v1::CameraFrameT* object, const flatbuffers::resolver_function_t*)
{
    // The frame tables hold no hashed fields, so there is nothing to resolve.
    FrameParts parts;
    // These parts last for this call only; a caller that wants them kept from frame to frame
    // passes its own `FrameParts`.
    fastUnPackTo(table, object, parts);
}

void fastUnPackTo(const v1::CameraFrame* table, v1::CameraFrameT* object, FrameParts& parts)
{
    requireBoth(table, object, "fastUnPackTo");
    object->id_deprecated = table->id_deprecated();
    object->timestamp = table->timestamp();
    object->device_timestamp = table->device_timestamp();
    object->host_timestamp = table->host_timestamp();
    copySamples(object->data, table->data());
    copySamples(object->data2, table->data2());
    copySamples(object->data4, table->data4());
    refillTable(object->configuration, table->configuration(), parts);
    refillTable(object->intrinsic_parameters, table->intrinsic_parameters(), parts);
    refillTable(object->extrinsic_parameters, table->extrinsic_parameters(), parts);
    refillTable(object->agc_calibration, table->agc_calibration(), parts);
    // Guarded because `refill` with null would release the uid the object already holds.
    if (const auto* uid = table->uid())
        refill(object->uid, uid, parts);
}

void fastUnPackTo(const v1::DeviceFrame* table, v1::DeviceFrameT* object,
    const flatbuffers::resolver_function_t*, const CameraFrameProvider& provider)
{
    requireBoth(table, object, "fastUnPackTo");
    // Shared by all frames of this call, so what one camera frame gives up can serve the next.
    FrameParts parts;
    unpackDeviceFrame(*table, *object, [&](const v1::CameraFrame* stored, std::unique_ptr<v1::CameraFrameT>& slot) {
        // The provider is asked for empty slots alone. What it returns is then overwritten by the
        // unpack, except a uid, which stays when the stored frame has none.
        if (!slot)
            slot = std::make_unique<v1::CameraFrameT>(provider ? provider(stored) : v1::CameraFrameT());
        fastUnPackTo(stored, slot.get(), parts);
    });
}

void regularUnPackTo(const v1::CameraFrame* table, v1::CameraFrameT* object,
    const flatbuffers::resolver_function_t* resolver)
{
    requireBoth(table, object, "regularUnPackTo");
    // Emptied first so that a field the table lacks can't keep content from the object's previous
    // frame. `uid` is left out of this reset, in line with `fastUnPackTo`.
    object->data.clear();
    object->data2.clear();
    object->data4.clear();
    object->configuration.reset();
    object->intrinsic_parameters.reset();
    object->extrinsic_parameters.reset();
    object->agc_calibration.reset();
    table->UnPackTo(object, resolver);
}

void regularUnPackTo(const v1::DeviceFrame* table, v1::DeviceFrameT* object,
    const flatbuffers::resolver_function_t* resolver)
{
    requireBoth(table, object, "regularUnPackTo");
    unpackDeviceFrame(*table, *object, [&](const v1::CameraFrame* stored, std::unique_ptr<v1::CameraFrameT>& slot) {
        // An existing object is unpacked into directly, without the reset the single-frame
        // overload does. `UnPack` returns a new object by raw pointer, which the slot takes over.
        if (slot)
            stored->UnPackTo(slot.get(), resolver);
        else
            slot.reset(stored->UnPack(resolver));
    });
}

} // namespace lumivexio::details
