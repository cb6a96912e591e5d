#pragma once

#include "ui/EnumPropertyElement.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// The choices of one enumerated property, looked up by value (0 is an ordinary value).
class EnumPropertyModel : public ivra::Ivra<EnumPropertyElement> {
    Q_OBJECT

public:
    explicit EnumPropertyModel(QObject* parent = nullptr) : ivra::Ivra<EnumPropertyElement>(parent) {}

    EnumPropertyElement* getEnumPropertyElement(uint value) const;

    Q_INVOKABLE QUrl getIcon(uint value) const;
    // An invalid colour when no element has that value.
    Q_INVOKABLE QColor getIconColor(uint value) const;
};

} // namespace tesmir
