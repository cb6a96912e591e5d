#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>

namespace tesmir {

// One choice of an enumerated show property: its name and tool tip, numeric value, icon and the
// colour of the icon and of drawn objects of this kind.
class EnumPropertyElement : public QObject {
    Q_OBJECT
#include "ui/EnumPropertyElementProperties.h"

public:
    using QObject::QObject;
};

} // namespace tesmir
