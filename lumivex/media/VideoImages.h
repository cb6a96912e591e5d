#pragma once

#include "lumivex/media/FrameProcessorSettingsEntry.h"
#include "lumivex/net/Frame.h"

#include <QImage>
#include <QVideoFrame>

namespace lumivex {

// The pictures the video providers show. Each is safe on any thread: it reads the frame and
// writes only its own image.

// The frame processed with `settings` (gain control, debayering, undistortion) as a grey or
// RGB image; null when it cannot be processed or is not 8-bit. Image library errors are logged.
QImage displayImage(const net::Frame& frame, const FrameProcessorSettingsEntry& settings);

// A 32-bit float depth map in false colour: depths from `minDistance` (and NaN) to `maxDistance`
// over the rainbow colour map, whose blue-first bytes are kept as red, green, blue. Null for
// anything but a depth map; a range with `minDistance` ≥ `maxDistance` gives a black picture.
QImage depthMapImage(const net::Frame& depthMap, double minDistance, double maxDistance);

// The image as an RGB32 video frame; invalid for a null image.
QVideoFrame videoFrameOf(const QImage& image);

} // namespace lumivex
