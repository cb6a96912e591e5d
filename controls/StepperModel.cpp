/*
 * Only forwards the parent to the list base class.
 */
#include "controls/StepperModel.h"

namespace corvalite {

StepperModel::StepperModel(QObject* parent)
    : ivra::Ivra<StepperElement>(parent)
{
}

} // namespace corvalite
