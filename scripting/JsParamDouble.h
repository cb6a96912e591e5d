#pragma once

#include "scripting/TJsParamNumber.h"

namespace tesmir {

// A Double parameter as scripts see it, with its bounds.
class JsParamDouble : public TJsParamNumber<double, fbs::ActionParamType::Double> {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(double to READ to WRITE setTo NOTIFY toChanged)

public:
    using TJsParamNumber::TJsParamNumber;
};

} // namespace tesmir
