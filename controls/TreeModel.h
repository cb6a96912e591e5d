#pragma once

#include "controls/TreeElement.h"

namespace corvalite {

// The list of tree elements QML declares by nesting, type "TreeModel".
class TreeModel : public ivra::Ivra<TreeElement> {
    Q_OBJECT

public:
    explicit TreeModel(QObject* parent = nullptr);
};

} // namespace corvalite
