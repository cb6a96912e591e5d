#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVector2D>

struct QMetaObject;

namespace tesmir {

class JavaScriptEngine;

// The script type `Vector2D`, and the one conversion of any script value to a 2D vector.
class JsVector2D : public QObject {
    Q_OBJECT
    Q_PROPERTY(double x READ x WRITE setX NOTIFY valueChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY valueChanged)

public:
    static inline const QString TYPE_NAME = QStringLiteral("Vector2D");

    Q_INVOKABLE JsVector2D();
    // A value that cannot be converted gives the zero vector.
    Q_INVOKABLE explicit JsVector2D(const QJSValue& value);
    Q_INVOKABLE JsVector2D(double x, double y);
    explicit JsVector2D(QObject* parent);
    explicit JsVector2D(const QVector2D& value, QObject* parent = nullptr);

    static QJSValue registerAsGlobal(JavaScriptEngine& engine);
    // On failure the zero vector, with `errorType` (QJSValue::TypeError) and `errorMessage` set
    // where given; on success neither is touched.
    static QVector2D extractFromJsValue(const QJSValue& value, int* errorType, QString* errorMessage);
    static QVector2D fromJsProperty(const QJSValue& x, const QJSValue& y);

    float x() const { return _value.x(); }
    float y() const { return _value.y(); }
    // Fuzzy: a change too small to tell emits nothing.
    void setX(float x);
    void setY(float y);
    QVector2D value() const { return _value; }
    // Exact: any difference is stored and emitted once.
    void setValue(const QVector2D& value);

signals:
    void valueChanged();

private:
    QVector2D _value;
};

} // namespace tesmir
