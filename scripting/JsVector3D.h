#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVector3D>

struct QMetaObject;

namespace tesmir {

class JavaScriptEngine;

// The script type `Vector3D`, and the one conversion of any script value to a 3D vector.
class JsVector3D : public QObject {
    Q_OBJECT
    Q_PROPERTY(double x READ x WRITE setX NOTIFY valueChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY valueChanged)
    Q_PROPERTY(double z READ z WRITE setZ NOTIFY valueChanged)

public:
    static inline const QString TYPE_NAME = QStringLiteral("Vector3D");

    Q_INVOKABLE JsVector3D();
    // A value that cannot be converted gives the zero vector.
    Q_INVOKABLE explicit JsVector3D(const QJSValue& value);
    Q_INVOKABLE JsVector3D(double x, double y);
    Q_INVOKABLE JsVector3D(double x, double y, double z);
    explicit JsVector3D(QObject* parent);
    explicit JsVector3D(const QVector3D& value, QObject* parent = nullptr);

    static QJSValue registerAsGlobal(JavaScriptEngine& engine);
    // On failure the zero vector, with `errorType` (QJSValue::TypeError) and `errorMessage` set
    // where given; on success neither is touched.
    static QVector3D extractFromJsValue(const QJSValue& value, int* errorType, QString* errorMessage);
    static QVector3D fromJsProperty(const QJSValue& x, const QJSValue& y, const QJSValue& z);

    float x() const { return _value.x(); }
    float y() const { return _value.y(); }
    float z() const { return _value.z(); }
    // Fuzzy: a change too small to tell emits nothing.
    void setX(float x);
    void setY(float y);
    void setZ(float z);
    QVector3D value() const { return _value; }
    // Exact: any difference is stored and emitted once.
    void setValue(const QVector3D& value);

signals:
    void valueChanged();

private:
    QVector3D _value;
};

} // namespace tesmir
