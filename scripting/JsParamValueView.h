#pragma once

#include "model/show/ActionParam.h"

#include <QPointer>

namespace tesmir {

// A show-object view (target, module, action area) that an object-valued parameter hands to
// the script: it shows whatever item the parameter's uid names, for its whole life.
template <class View>
class JsParamValueView : public View {
public:
    using Viewed = View;

    using View::View;

    void setActionParam(ActionParam* param)
    {
        if (param == _followedParam)
            return;
        if (_followedParam)
            QObject::disconnect(_followedParam, nullptr, this, nullptr);
        if (!param) {
            if (_followedParam) {
                _followedParam = nullptr;
                this->setUid(0);
            }
            return;
        }
        _followedParam = param;
        this->setUid(param->value().toUInt());
        QObject::connect(param, &ActionParam::valueChanged, this, [this](const QVariant& value) { this->setUid(value.toUInt()); });
    }

private:
    QPointer<ActionParam> _followedParam;
};

} // namespace tesmir
