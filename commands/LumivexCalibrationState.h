#pragma once

#include <QColor>
#include <QVector2D>
#include <QVector3D>

#include <array>
#include <cstdint>
#include <map>
#include <utility>

namespace lumivex {
class Device;
} // namespace lumivex

namespace netrep::command {
class Command;
} // namespace netrep::command

namespace netrep::obj {
class ObjectNode;
} // namespace netrep::obj

namespace tesmir::command {

// What a calibration step may write on a device: its pose, its marker layout and the markers it
// makes, each camera's world pose and where each camera sees each calibration point. The
// device's own operations compute a step; taken before and after one, two states give the step
// as list and property commands, so that it lands on a stack as one undo step and applies only
// where the station has authority.
class LumivexCalibrationState {
public:
    explicit LumivexCalibrationState(const lumivex::Device& device);

    // Writes the state back on the device: markers it lacks come back, markers it did not have
    // go; cameras and points it no longer has are skipped.
    void restore(lumivex::Device& device) const;
    // Sets the layout's fields back as undoing their commands does, in the reverse of the order
    // appendChangesSince gives them, each setter rebuilding the markers of a rectangle.
    void restoreLayout(lumivex::Device& device) const;
    // A command under `parent` for each value of `device` (under `root`) that `before` holds
    // otherwise, markers erased and created included. The markers' commands go to the markers
    // of `layoutUndone`, the state the device holds once undo has set the layout back: undone
    // last, they then meet what they wrote and put every marker back. How many.
    int appendChangesSince(const LumivexCalibrationState& before, const LumivexCalibrationState& layoutUndone,
        const netrep::obj::ObjectNode* root, const lumivex::Device& device, netrep::command::Command* parent) const;

private:
    using Pose = std::array<double, 3>;
    struct CameraPose {
        Pose position;
        Pose rotation;
    };
    struct Marker {
        QVector3D position;
        QColor color;
    };
    using PointKey = std::pair<std::uint32_t, std::uint32_t>;

    void restoreMarkers(lumivex::Device& device) const;
    int appendMarkerChangesSince(const LumivexCalibrationState& before, const netrep::obj::ObjectNode* root,
        const lumivex::Device& device, netrep::command::Command* parent) const;

    QVector3D _position;
    QVector3D _rotation;
    int _layoutType = 0;
    QVector3D _layoutOrigin;
    float _layoutWidth = 0;
    float _layoutDepth = 0;
    // By marker uid.
    std::map<std::uint32_t, Marker> _markers;
    // By camera uid; points by camera and point uid.
    std::map<std::uint32_t, CameraPose> _cameras;
    std::map<PointKey, QVector2D> _points;
};

} // namespace tesmir::command
