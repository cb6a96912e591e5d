#pragma once

#include "lumivexio/CameraModel.h"
#include "lumivexio/IntegerFromChars.h"

#include <algorithm>
#include <string>

namespace lumivexio {

// The devices of a camera model in the order they were added, and the searches over them.
class CameraModelPrivate {
public:
    template <class Record>
    struct MatchUid {
        std::uint32_t uid;
        bool operator()(const Record& record) const { return std::uint32_t(record.uid) == uid; }
    };
    template <class Record>
    struct MatchName {
        std::string_view name;
        bool operator()(const Record& record) const { return record.name == name; }
    };
    template <class Record>
    struct MatchSerial {
        std::string_view serial;
        bool operator()(const Record& record) const { return record.serial == serial; }
    };

    template <class Predicate>
    CameraModel::Ref<v1::DeviceT> getDevicePr(const Predicate& predicate) const
    {
        const auto found = std::find_if(devices.begin(), devices.end(), predicate);
        return found == devices.end() ? CameraModel::Ref<v1::DeviceT>() : std::cref(*found);
    }
    template <class Predicate>
    static CameraModel::Ref<v1::CameraT> findCamera(const CameraModel::Ref<v1::DeviceT>& device, const Predicate& predicate)
    {
        if (device)
            for (const auto& camera : device->get().cameras)
                if (predicate(*camera))
                    return std::cref(*camera);
        return std::nullopt;
    }
    // The record `find` gives for the text as a name, else as a serial, else as the number the
    // text starts with (what follows the number does not matter).
    template <class Record, class Find>
    static CameraModel::Ref<Record> findByText(std::string_view text, const Find& find)
    {
        if (auto found = find(MatchName<Record>{text}))
            return found;
        if (auto found = find(MatchSerial<Record>{text}))
            return found;
        std::uint32_t uid = 0;
        if (details::from_chs::integer_from_chars(text.data(), text.data() + text.size(), uid).ec == std::errc())
            return find(MatchUid<Record>{uid});
        return std::nullopt;
    }
    CameraModel::Ref<v1::DeviceT> getDevice(std::string_view text) const;
    CameraModel::Ref<v1::StereoCameraMatrixT> getStereoCameraMatrix(
        std::uint32_t deviceUid, std::uint32_t leftUid, std::uint32_t rightUid) const;

    std::vector<v1::DeviceT> devices;
};

} // namespace lumivexio
