#include "lumivex/RotationHelpers.h"

#include <QQuaternion>

namespace lumivex {

QMatrix4x4 transformFromPositionAndEulerAngles(const QVector3D& position, const QVector3D& eulerAngles)
{
    QMatrix4x4 transform;
    transform.translate(position);
    transform.rotate(QQuaternion::fromEulerAngles(eulerAngles).normalized());
    return transform;
}

QVector3D eulerAnglesFromRotationMatrix(const QMatrix3x3& rotation)
{
    return QQuaternion::fromRotationMatrix(rotation).toEulerAngles();
}

} // namespace lumivex
