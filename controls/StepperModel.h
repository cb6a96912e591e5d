#pragma once

#include "controls/StepperElement.h"

#include "listmodel/Ivra.h"

namespace corvalite {

// The list of stepper elements QML declares by nesting, type "StepperModel".
class StepperModel : public ivra::Ivra<StepperElement> {
    Q_OBJECT

public:
    explicit StepperModel(QObject* parent = nullptr);
};

} // namespace corvalite
