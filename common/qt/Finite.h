#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace common::qt {

// Whether a value from outside is a usable number: a size, position, level or time is never
// infinite or NaN. The types that hold no floating-point number are listed as finite; any other
// type does not compile, so that no floating-point value passes unchecked.
inline bool isFinite(double value) { return std::isfinite(value); }
inline bool isFinite(float value) { return std::isfinite(value); }
template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
constexpr bool isFinite(T)
{
    return true;
}
inline bool isFinite(const QString&) { return true; }
inline bool isFinite(const QStringList&) { return true; }
// An extended-range colour keeps its components as floating-point numbers.
inline bool isFinite(const QColor& value)
{
    return std::isfinite(value.redF()) && std::isfinite(value.greenF()) && std::isfinite(value.blueF())
        && std::isfinite(value.alphaF());
}
inline bool isFinite(const QRect&) { return true; }
inline bool isFinite(const QImage&) { return true; }

// Whether a double can be stored as a float: finite and within the float range, beyond which
// narrowing gives an infinity. Every number kept as a float is held to this before it is
// narrowed.
inline bool fitsFloat(double value)
{
    return std::isfinite(value) && std::fabs(value) <= double(std::numeric_limits<float>::max());
}

// The float a double is stored as; nothing when it does not fit.
inline std::optional<float> toFloat(double value)
{
    if (!fitsFloat(value))
        return std::nullopt;
    return static_cast<float>(value);
}

template <class Vector, int Size>
bool hasFiniteComponents(const Vector& vector)
{
    for (int i = 0; i < Size; ++i) {
        if (!std::isfinite(vector[i]))
            return false;
    }
    return true;
}

inline bool isFinite(const QVector2D& value) { return hasFiniteComponents<QVector2D, 2>(value); }
inline bool isFinite(const QVector3D& value) { return hasFiniteComponents<QVector3D, 3>(value); }
inline bool isFinite(const QVector4D& value) { return hasFiniteComponents<QVector4D, 4>(value); }
inline bool isFinite(const QRectF& value)
{
    return isFinite(value.x()) && isFinite(value.y()) && isFinite(value.width()) && isFinite(value.height());
}

inline bool isFinite(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return isFinite(value.toDouble());
    case QMetaType::QVector2D:
        return isFinite(value.value<QVector2D>());
    case QMetaType::QVector3D:
        return isFinite(value.value<QVector3D>());
    case QMetaType::QVector4D:
        return isFinite(value.value<QVector4D>());
    case QMetaType::QRectF:
        return isFinite(value.toRectF());
    default:
        return true;
    }
}

} // namespace common::qt
