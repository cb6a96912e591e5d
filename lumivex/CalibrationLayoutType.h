#pragma once

#include <QObject>
#include <QString>

namespace lumivex {

// The kinds of calibration layout. The values are the schema's plus one, 0 standing for Unknown.
class CalibrationLayoutType : public QObject {
    Q_OBJECT

public:
    enum Enum {
        Unknown = 0,
        Rectangle = 1,
    };
    Q_ENUM(Enum)

    explicit CalibrationLayoutType(QObject* parent = nullptr);

public slots:
    // "Rectangle" for 1, "Unknown" for any other value.
    QString toString(int value) const;
};

} // namespace lumivex
