#pragma once

#include <QVector2D>
#include <QVector3D>

namespace common::qt {

// Equality without tolerance, component by component: Qt's vector comparison is fuzzy, and a
// setter must see every change (a NaN component always differs).
struct ExactlyEqual {
    template <class T>
    bool operator()(const T& a, const T& b) const
    {
        return a == b;
    }
    bool operator()(const QVector2D& a, const QVector2D& b) const { return a.x() == b.x() && a.y() == b.y(); }
    bool operator()(const QVector3D& a, const QVector3D& b) const
    {
        return a.x() == b.x() && a.y() == b.y() && a.z() == b.z();
    }
};

} // namespace common::qt
