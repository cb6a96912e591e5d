/*
 * Keeps the latest identity values of one camera and exposes them to QML as properties with change
 * signals. A value enters through a setter slot, lands in a private field and, if it differs, is
 * announced by the signal named in NOTIFY, on which QML bindings read the getter again.
 */
#pragma once

#include <QObject>
#include <QString>

namespace lumivex::ueye {

// What the driver reports of a uEye camera's identity, for QML to show. QML only reads; the driver sets.
class CameraInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString serialNo READ serialNo NOTIFY serialNoChanged)
    Q_PROPERTY(QString manufacturer READ manufacturer NOTIFY manufacturerChanged)
    Q_PROPERTY(QString softwareVersion READ softwareVersion NOTIFY softwareVersionChanged)
    Q_PROPERTY(QString softwareDate READ softwareDate NOTIFY softwareDateChanged)
    Q_PROPERTY(int interfaceType READ interfaceType NOTIFY interfaceTypeChanged)
    Q_PROPERTY(int boardType READ boardType NOTIFY boardTypeChanged)

public:
    explicit CameraInfo(QObject* parent = nullptr);

    // The strings are returned by reference to the fields, so a held reference shows later
    // changes.
    const QString& serialNo() const { return _serialNo; }
    const QString& manufacturer() const { return _manufacturer; }
    const QString& softwareVersion() const { return _softwareVersion; }
    const QString& softwareDate() const { return _softwareDate; }
    int interfaceType() const { return _interfaceType; }
    int boardType() const { return _boardType; }

public slots:
    // The setters are slots so that they can be found by name at run time; the tests rely on the
    // pattern set plus the capitalized property name.
    virtual bool setSerialNo(const QString& value);
    virtual bool setManufacturer(const QString& value);
    virtual bool setSoftwareVersion(const QString& value);
    virtual bool setSoftwareDate(const QString& value);
    virtual bool setInterfaceType(int value);
    virtual bool setBoardType(int value);

signals:
    void serialNoChanged(QString serialNo);
    void manufacturerChanged(QString manufacturer);
    void softwareVersionChanged(QString softwareVersion);
    void softwareDateChanged(QString softwareDate);
    void interfaceTypeChanged(int interfaceType);
    void boardTypeChanged(int boardType);

private:
    QString _serialNo;
    QString _manufacturer;
    QString _softwareVersion;
    QString _softwareDate;
    // Both numbers start at 0, which InterfaceType and BoardType name Unknown.
    int _interfaceType = 0;
    int _boardType = 0;
};

} // namespace lumivex::ueye
