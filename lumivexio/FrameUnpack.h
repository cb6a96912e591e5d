#pragma once

#include "lumivexio/FrameParts.h"
#include "lumivexio/Schema.h"

#include <functional>

namespace lumivexio::details {

// Hands out the object a stored camera frame is unpacked into, e.g. one with recycled buffers.
using CameraFrameProvider = std::function<v1::CameraFrameT(const v1::CameraFrame*)>;

// Fills `object` from `table` reusing its storage: each sample vector is one block copy, and an
// object reused for a frame of the same or a smaller size is refilled without allocating. A
// `uid` the object holds stays when the table has none. Throws invalid_argument for null.
void fastUnPackTo(const v1::CameraFrame* table, v1::CameraFrameT* object,
    const flatbuffers::resolver_function_t* resolver = nullptr);
// The same, the parts the table lacks kept in `parts` and new ones taken from there.
void fastUnPackTo(const v1::CameraFrame* table, v1::CameraFrameT* object, FrameParts& parts);
// Reuses the camera frame objects already in `object`; empty slots come from `provider` (new
// zero objects when it is empty), called in frame order. Without `frames` in the table the
// object's frames stay as they are.
void fastUnPackTo(const v1::DeviceFrame* table, v1::DeviceFrameT* object,
    const flatbuffers::resolver_function_t* resolver, const CameraFrameProvider& provider);

// The reference paths, element by element through the generated unpacking.
void regularUnPackTo(const v1::CameraFrame* table, v1::CameraFrameT* object,
    const flatbuffers::resolver_function_t* resolver = nullptr);
// Unpacks into the camera frame objects already there, without resetting them.
void regularUnPackTo(const v1::DeviceFrame* table, v1::DeviceFrameT* object,
    const flatbuffers::resolver_function_t* resolver = nullptr);

} // namespace lumivexio::details
