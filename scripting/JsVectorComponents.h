#pragma once

#include <QJSValue>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <cmath>

// The component work that Vector2D and Vector3D share.
namespace tesmir::jsvector {

// A script value as one component: a number narrowed to float, anything else (NaN too) 0.
inline float component(const QJSValue& value)
{
    if (!value.isNumber())
        return 0.F;
    const auto narrowed = float(value.toNumber());
    return std::isnan(narrowed) ? 0.F : narrowed;
}

// Stores one component unless it is fuzzily equal to the stored one; true when stored.
template <class Vector>
bool setComponent(Vector& vector, int index, float component)
{
    if (qFuzzyCompare(vector[index], component))
        return false;
    vector[index] = component;
    return true;
}

template <class Vector, int N>
Vector fromComponents(const std::array<QJSValue, N>& values)
{
    Vector vector;
    for (int i = 0; i < N; ++i)
        vector[i] = component(values[std::size_t(i)]);
    return vector;
}

// The shared conversion of `Vector2D` and `Vector3D` (N components, named `typeName`).
template <class Vector, int N>
Vector extract(const QJSValue& value, const QString& typeName, int* errorType, QString* errorMessage)
{
    static const std::array<QString, 3> names = { QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z") };
    std::array<QJSValue, N> values;
    QString failure;
    if (value.isArray()) {
        if (value.property(QStringLiteral("length")).toUInt() >= quint32(N)) {
            for (int i = 0; i < N; ++i)
                values[std::size_t(i)] = value.property(quint32(i));
            return fromComponents<Vector, N>(values);
        }
        failure = QStringLiteral("Fail to too small array to ");
    } else if (value.isVariant() && value.toVariant().canConvert<Vector>()) {
        const QVariant variant = value.toVariant();
        return variant.value<Vector>();
    } else if (value.isObject()) {
        for (int i = 0; i < N; ++i)
            values[std::size_t(i)] = value.property(names[std::size_t(i)]);
        return fromComponents<Vector, N>(values);
    } else if (value.isUndefined()) {
        failure = QStringLiteral("Fail to assign 'undefined' to ");
    } else if (value.isNull()) {
        failure = QStringLiteral("Fail to assign 'null' to ");
    } else {
        failure = QStringLiteral("Fail to assign unknown to ");
    }
    if (errorType)
        *errorType = QJSValue::TypeError;
    if (errorMessage)
        *errorMessage = failure + typeName;
    return Vector();
}

} // namespace tesmir::jsvector
