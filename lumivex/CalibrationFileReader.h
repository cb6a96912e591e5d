#pragma once

#include <QJsonObject>
#include <QString>
#include <QVector2D>
#include <QVector3D>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivex {

class CalibrationPoint;
class Camera;
class CameraList;

// Reads a device calibration file whole before any of it is applied: members that are missing
// or of another type are skipped, and so are camera and point uids that name nothing. A number
// too large for the float it is stored as refuses the whole file; the refusal names the first
// such member.
class CalibrationFileReader {
public:
    struct PointPlan {
        CalibrationPoint* point;
        QVector2D position;
        std::uint32_t markerUid;
    };
    struct CameraPlan {
        Camera* camera;
        std::optional<QVector3D> position;
        std::optional<QVector3D> rotation;
        std::vector<PointPlan> points;
    };
    // What the file sets, in the order it is applied.
    struct Plan {
        std::optional<QVector3D> position;
        std::optional<QVector3D> rotation;
        std::optional<QVector3D> origin;
        std::optional<float> width;
        std::optional<float> depth;
        std::vector<CameraPlan> cameras;
    };

    explicit CalibrationFileReader(const CameraList& cameras);

    Plan read(const QJsonObject& json);
    // Empty unless a number was refused.
    const QString& refusal() const { return _refusal; }

private:
    CameraPlan readCamera(Camera& camera, const QJsonObject& json, const QString& where);
    std::optional<QVector3D> vector(const QJsonObject& json, const char* key, const QString& where);
    std::optional<float> number(const QJsonObject& json, const char* key, const QString& where);
    void refuse(const QString& where);

    const CameraList& _cameras;
    QString _refusal;
};

} // namespace lumivex
