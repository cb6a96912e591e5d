#pragma once

#include <QObject>

namespace netsession {
Q_NAMESPACE

// Election state of an application; records and the wire hold it as a plain number.
enum State { Idle = 0, Joining = 1, Slave = 2, Master = 3 };
Q_ENUM_NS(State)

} // namespace netsession
