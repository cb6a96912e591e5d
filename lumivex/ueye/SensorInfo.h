/*
 * Keeps the latest description of one camera's sensor, from its size and colour mode to its gain
 * and shutter flags, and offers it to QML as read-only properties. Data flows one way: a setter
 * slot compares and stores, the change signal fires, and QML reads the getter again. The object
 * holds no link to the camera, so it shows only what was last set.
 */
#pragma once

#include <QObject>
#include <QString>

namespace lumivex::ueye {

// What the driver reports of a uEye camera's sensor, for QML to show. QML only reads; the driver sets.
class SensorInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(unsigned int width READ width NOTIFY widthChanged)
    Q_PROPERTY(unsigned int height READ height NOTIFY heightChanged)
    Q_PROPERTY(int colorMode READ colorMode NOTIFY colorModeChanged)
    Q_PROPERTY(bool masterGain READ masterGain NOTIFY masterGainChanged)
    Q_PROPERTY(bool rGain READ rGain NOTIFY rGainChanged)
    Q_PROPERTY(bool gGain READ gGain NOTIFY gGainChanged)
    Q_PROPERTY(bool bGain READ bGain NOTIFY bGainChanged)
    Q_PROPERTY(bool globalShutter READ globalShutter NOTIFY globalShutterChanged)
    Q_PROPERTY(int pixelSize READ pixelSize NOTIFY pixelSizeChanged)
    Q_PROPERTY(int upperLeftBayerPixel READ upperLeftBayerPixel NOTIFY upperLeftBayerPixelChanged)

public:
    explicit SensorInfo(QObject* parent = nullptr);

    const QString& name() const { return _name; }
    unsigned int width() const { return _width; }
    unsigned int height() const { return _height; }
    // Returned as a plain int, which ColorMode::toString accepts to produce a name.
    int colorMode() const { return _colorMode; }
    // The four gain values are flags, not gain amounts.
    bool masterGain() const { return _masterGain; }
    bool rGain() const { return _rGain; }
    bool gGain() const { return _gGain; }
    bool bGain() const { return _bGain; }
    bool globalShutter() const { return _globalShutter; }
    int pixelSize() const { return _pixelSize; }
    int upperLeftBayerPixel() const { return _upperLeftBayerPixel; }

public slots:
    // Each setter returns true only if it changed the stored value. They are virtual, so a derived
    // class can step in, and calls made by name through the meta-object reach the override as
    // well.
    virtual bool setName(const QString& value);
    virtual bool setWidth(unsigned int value);
    virtual bool setHeight(unsigned int value);
    virtual bool setColorMode(int value);
    virtual bool setMasterGain(bool value);
    virtual bool setRGain(bool value);
    virtual bool setGGain(bool value);
    virtual bool setBGain(bool value);
    virtual bool setGlobalShutter(bool value);
    virtual bool setPixelSize(int value);
    virtual bool setUpperLeftBayerPixel(int value);

signals:
    // Each signal is tied to its property by NOTIFY. If one were renamed here alone, the property
    // declaration would no longer match and the build would fail.
    void nameChanged(QString name);
    void widthChanged(unsigned int width);
    void heightChanged(unsigned int height);
    void colorModeChanged(int colorMode);
    void masterGainChanged(bool masterGain);
    void rGainChanged(bool rGain);
    void gGainChanged(bool gGain);
    void bGainChanged(bool bGain);
    void globalShutterChanged(bool globalShutter);
    void pixelSizeChanged(int pixelSize);
    void upperLeftBayerPixelChanged(int upperLeftBayerPixel);

private:
    QString _name;
    // A size of 0 x 0 means that no size has been set yet or that zeros were set; the two look the
    // same to a reader.
    unsigned int _width = 0;
    unsigned int _height = 0;
    // 0 is ColorMode::Invalid, so an unset sensor does not pass for a monochrome one.
    int _colorMode = 0;
    // A flag that is false from the start gives no signal when it is set to false; only a switch
    // to true is announced first.
    bool _masterGain = false;
    bool _rGain = false;
    bool _gGain = false;
    bool _bGain = false;
    bool _globalShutter = false;
    int _pixelSize = 0;
    int _upperLeftBayerPixel = 0;
};

} // namespace lumivex::ueye
