#pragma once

#include <QQmlEngine>

namespace common::qt {

// The one instance of T for the whole process, made on first use and destroyed at exit.
template <class T>
T* processInstance()
{
    static T instance;
    return &instance;
}

// The process instance handed to a QML engine, which must never delete it.
template <class T>
QObject* qmlSingleton()
{
    T* instance = processInstance<T>();
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

} // namespace common::qt
