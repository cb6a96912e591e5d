#pragma once

#include "common/Assign.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace tesmir {

// One keypoint of a pose class: its name and display colour; its row is its index.
class KeypointInfoModelEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    using QObject::QObject;

    QString name() const { return _name; }
    QColor color() const { return _color; }

    bool setName(const QString& value)
    {
        return common::assignAndNotify(this, _name, value, &KeypointInfoModelEntry::nameChanged);
    }
    bool setColor(const QColor& value)
    {
        return common::assignAndNotify(this, _color, value, &KeypointInfoModelEntry::colorChanged);
    }

signals:
    void nameChanged(QString name);
    void colorChanged(QColor color);

private:
    QString _name;
    QColor _color;
};

} // namespace tesmir
