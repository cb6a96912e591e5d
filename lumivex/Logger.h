/*
 * Gives each part of the library a named logger that exists as soon as static initialisation has
 * run. Every logger comes as a pair: a string constant with its name, and a pointer created from
 * that constant. Code logs through the pointer, as NotifyDeviceClient does with DEVICE_CLIENT, and
 * the string constant gives the same name to code that needs it as text. Both halves are inline
 * statics, so all source files that include the header share one set.
 */
#pragma once

#include "common/LoggerRegistry.h"

#include <string>

namespace lumivex {

// The library's named loggers, silent until the application registers its sinks.
class Logger : public common::LoggerRegistry<Logger> {
public:
    // The names stay above the pointers because these statics are initialised in the order they
    // are written. A create() call placed before its name would read a string that is not yet
    // constructed.
    static inline const std::string CAMERA_CAMERA_NAME = "lumivex.camera";
    // The text does not always follow the constant's name: this one has no camera part, and
    // STREAMING_SOCKET_NAME below sits under the server prefix. Go by the string when matching log
    // output.
    static inline const std::string CAMERA_DEVICE_NAME = "lumivex.device";
    static inline const std::string CAMERA_BOSON_CAMERA_NAME = "lumivex.boson.camera";
    static inline const std::string CAMERA_BOSON_TCP_CAMERA_NAME = "lumivex.boson.tcp.camera";
    static inline const std::string CAMERA_BOSON_UDP_CAMERA_NAME = "lumivex.boson.udp.camera";
    static inline const std::string CAMERA_UEYE_CAMERA_NAME = "lumivex.ueye.camera";
    static inline const std::string CAMERA_ZED_CAMERA_NAME = "lumivex.zed.camera";
    static inline const std::string CAMERA_ENGINE_NAME = "lumivex.engine";
    static inline const std::string MEDIA_VIDEO_PROVIDER_NAME = "lumivex.media.videoProvider";
    static inline const std::string MEDIA_IMAGE_PROCESSOR_NAME = "lumivex.media.imageProcessor";
    static inline const std::string MEDIA_IMAGE_RECORDER_NAME = "lumivex.media.imageRecorder";
    static inline const std::string MEDIA_DEVICE_RECORDER_NAME = "lumivex.media.deviceRecorder";
    static inline const std::string MEDIA_DEVICE_PLAYER_NAME = "lumivex.media.devicePlayer";
    static inline const std::string MEDIA_RECORD_FILE_NAME = "lumivex.media.recordFile";
    static inline const std::string SYNCHRONIZER_NAME = "lumivex.synchronizer";
    static inline const std::string DEVICE_SERVER_NAME = "lumivex.server.device";
    static inline const std::string DEVICE_CLIENT_NAME = "lumivex.client.device";
    static inline const std::string STREAMING_SOCKET_NAME = "lumivex.server.socket";
    static inline const std::string UTILS_NAME = "lumivex.utils";
    // A new logger needs both a name above and a pointer here.
    static inline const LoggerPtr CAMERA_CAMERA = create(CAMERA_CAMERA_NAME);
    static inline const LoggerPtr CAMERA_DEVICE = create(CAMERA_DEVICE_NAME);
    static inline const LoggerPtr CAMERA_BOSON_CAMERA = create(CAMERA_BOSON_CAMERA_NAME);
    static inline const LoggerPtr CAMERA_BOSON_TCP_CAMERA = create(CAMERA_BOSON_TCP_CAMERA_NAME);
    static inline const LoggerPtr CAMERA_BOSON_UDP_CAMERA = create(CAMERA_BOSON_UDP_CAMERA_NAME);
    static inline const LoggerPtr CAMERA_UEYE_CAMERA = create(CAMERA_UEYE_CAMERA_NAME);
    static inline const LoggerPtr CAMERA_ZED_CAMERA = create(CAMERA_ZED_CAMERA_NAME);
    static inline const LoggerPtr CAMERA_ENGINE = create(CAMERA_ENGINE_NAME);
    static inline const LoggerPtr MEDIA_VIDEO_PROVIDER = create(MEDIA_VIDEO_PROVIDER_NAME);
    static inline const LoggerPtr MEDIA_IMAGE_PROCESSOR = create(MEDIA_IMAGE_PROCESSOR_NAME);
    static inline const LoggerPtr MEDIA_IMAGE_RECORDER = create(MEDIA_IMAGE_RECORDER_NAME);
    static inline const LoggerPtr MEDIA_DEVICE_RECORDER = create(MEDIA_DEVICE_RECORDER_NAME);
    static inline const LoggerPtr MEDIA_DEVICE_PLAYER = create(MEDIA_DEVICE_PLAYER_NAME);
    static inline const LoggerPtr MEDIA_RECORD_FILE = create(MEDIA_RECORD_FILE_NAME);
    static inline const LoggerPtr SYNCHRONIZER = create(SYNCHRONIZER_NAME);
    static inline const LoggerPtr DEVICE_SERVER = create(DEVICE_SERVER_NAME);
    static inline const LoggerPtr DEVICE_CLIENT = create(DEVICE_CLIENT_NAME);
    static inline const LoggerPtr STREAMING_SOCKET = create(STREAMING_SOCKET_NAME);
    static inline const LoggerPtr UTILS = create(UTILS_NAME);
};

} // namespace lumivex
