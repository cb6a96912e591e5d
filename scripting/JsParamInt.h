#pragma once

#include "scripting/TJsParamNumber.h"

namespace tesmir {

// An Int parameter as scripts see it, with its bounds.
class JsParamInt : public TJsParamNumber<int, fbs::ActionParamType::Int> {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(int to READ to WRITE setTo NOTIFY toChanged)

public:
    using TJsParamNumber::TJsParamNumber;
};

} // namespace tesmir
