#pragma once

#include <QVector3D>

#include <glm/mat4x4.hpp>

#include <cstdint>

namespace tesmir {

// The matrices of an action area's box, rebuilt on the first query after a change.
class ActionAreaPrivate {
public:
    // Rebuilds `model` = T(position) · Rx · Ry · Rz · S(scale) (degrees) and its inverse, only when
    // dirty (the area checks that inline, on every query).
    void computeModel(const QVector3D& position, const QVector3D& rotation, const QVector3D& scale);

    bool dirty = true;
    glm::mat4 model{1.0f};
    glm::mat4 inverse{1.0f};
    // How many times the matrices were rebuilt.
    std::uint64_t rebuilds = 0;
};

} // namespace tesmir
