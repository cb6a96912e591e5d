#include "model/show/ActionAreaPrivate.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace tesmir {

void ActionAreaPrivate::computeModel(const QVector3D& position, const QVector3D& rotation, const QVector3D& scale)
{
    if (!dirty)
        return;
    constexpr float degree = static_cast<float>(3.14159265358979323846 / 180.0);
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(position.x(), position.y(), position.z()));
    m = glm::rotate(m, rotation.x() * degree, glm::vec3(1, 0, 0));
    m = glm::rotate(m, rotation.y() * degree, glm::vec3(0, 1, 0));
    m = glm::rotate(m, rotation.z() * degree, glm::vec3(0, 0, 1));
    m = glm::scale(m, glm::vec3(scale.x(), scale.y(), scale.z()));
    model = m;
    inverse = glm::inverse(m);
    dirty = false;
    ++rebuilds;
}

} // namespace tesmir
