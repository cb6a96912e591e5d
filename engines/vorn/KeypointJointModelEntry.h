/*
 * Holds a joint's two end names and colour as Qt properties. Each setter hands its field, the new
 * value and the matching change signal to common::assignAndNotify and returns that call's result.
 */
#pragma once

#include "common/Assign.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace tesmir {

// One joint of a pose class, between two keypoints named by their names.
class KeypointJointModelEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fromKeypoint READ fromKeypoint WRITE setFromKeypoint NOTIFY fromKeypointChanged)
    Q_PROPERTY(QString toKeypoint READ toKeypoint WRITE setToKeypoint NOTIFY toKeypointChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    using QObject::QObject;

    QString fromKeypoint() const { return _fromKeypoint; }
    QString toKeypoint() const { return _toKeypoint; }
    QColor color() const { return _color; }

    bool setFromKeypoint(const QString& value)
    {
        return common::assignAndNotify(this, _fromKeypoint, value, &KeypointJointModelEntry::fromKeypointChanged);
    }
    bool setToKeypoint(const QString& value)
    {
        return common::assignAndNotify(this, _toKeypoint, value, &KeypointJointModelEntry::toKeypointChanged);
    }
    bool setColor(const QColor& value)
    {
        return common::assignAndNotify(this, _color, value, &KeypointJointModelEntry::colorChanged);
    }

signals:
    void fromKeypointChanged(QString fromKeypoint);
    void toKeypointChanged(QString toKeypoint);
    void colorChanged(QColor color);

private:
    // The ends are stored as text, not as links to keypoint entries, so renaming a keypoint entry
    // later does not change them. KeypointClassesReader copies them from the class's keypoints.
    QString _fromKeypoint;
    QString _toKeypoint;
    // Invalid until set, and also when the reader gets a joint without a colour.
    QColor _color;
};

} // namespace tesmir
