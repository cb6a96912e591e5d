#pragma once

#include <QObject>
#include <QString>

namespace tesmir {

// One kind of module the runtime can create: a picture (an image URL as text), a name, a short
// description and the (uid, built-in) pair a module names it by.
class ModuleInfoModelEntry : public QObject {
    Q_OBJECT
#include "ui/ModuleInfoModelEntryProperties.h"

public:
    using QObject::QObject;
};

} // namespace tesmir
