#pragma once

#include <QObject>
#include <QString>

namespace bench {

// A row of a view model as the program's are: its properties made from a declaration table.
class Entry : public QObject {
    Q_OBJECT
#include "bench/ivra/EntryProperties.h"

public:
    using QObject::QObject;
};

} // namespace bench
