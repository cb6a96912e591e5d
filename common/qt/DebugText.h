#pragma once

#include <QDebug>
#include <QString>

#include <string>

namespace common::qt {

// `value` as Qt's debug stream writes it: a string quoted, an object as its class, address and
// name. For log lines that name Qt values the way their readers already know them.
template <class T>
std::string debugText(const T& value)
{
    QString text;
    QDebug(&text).nospace() << value;
    return text.toStdString();
}

} // namespace common::qt
