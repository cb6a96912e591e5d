/*
 * Holds one detection's uids, confidence and box as Qt properties, so that a view can bind to
 * single values. The resets and inflateFromDetection3D write through the virtual setters instead
 * of touching the fields, so a subclass that overrides a setter takes part in every such write.
 * Taking over a request is therefore a series of single writes, and updated() marks the point
 * where all nine values belong together.
 */
#pragma once

#include <QObject>

namespace lumivex::net::fbs {
// Declared only: a reference parameter needs no complete type, so files that include this header
// are spared the generated message header.
struct Detection3D;
}

namespace tesmir {

// One 3D detection: position (bboxX, bboxY, bboxZ) and extent along x, y and z (bboxWidth,
// bboxDepth, bboxHeight) in the world metres of the camera calibration. `updated()` follows
// every update from a request, changed or not, so a view redraws once per update.
class Detection3DEntryModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint detectionUid READ detectionUid WRITE setDetectionUid RESET resetDetectionUid NOTIFY detectionUidChanged)
    Q_PROPERTY(uint classUid READ classUid WRITE setClassUid RESET resetClassUid NOTIFY classUidChanged)
    Q_PROPERTY(float confidence READ confidence WRITE setConfidence RESET resetConfidence NOTIFY confidenceChanged)
    Q_PROPERTY(float bboxX READ bboxX WRITE setBboxX RESET resetBboxX NOTIFY bboxXChanged)
    Q_PROPERTY(float bboxY READ bboxY WRITE setBboxY RESET resetBboxY NOTIFY bboxYChanged)
    Q_PROPERTY(float bboxZ READ bboxZ WRITE setBboxZ RESET resetBboxZ NOTIFY bboxZChanged)
    Q_PROPERTY(float bboxWidth READ bboxWidth WRITE setBboxWidth RESET resetBboxWidth NOTIFY bboxWidthChanged)
    Q_PROPERTY(float bboxDepth READ bboxDepth WRITE setBboxDepth RESET resetBboxDepth NOTIFY bboxDepthChanged)
    Q_PROPERTY(float bboxHeight READ bboxHeight WRITE setBboxHeight RESET resetBboxHeight NOTIFY bboxHeightChanged)

public:
    using QObject::QObject;

    // The getters return the fields as they stand. An entry that was never filled reads 0
    // throughout, so a uid of 0 does not tell an unset entry from one that was given 0.
    uint detectionUid() const { return _detectionUid; }
    uint classUid() const { return _classUid; }
    float confidence() const { return _confidence; }
    float bboxX() const { return _bboxX; }
    float bboxY() const { return _bboxY; }
    float bboxZ() const { return _bboxZ; }
    float bboxWidth() const { return _bboxWidth; }
    float bboxDepth() const { return _bboxDepth; }
    float bboxHeight() const { return _bboxHeight; }

    // Virtual, and called by the resets as well, so an override also sees a reset, as a write of
    // 0. The resets ignore the returned bool.
    virtual bool setDetectionUid(uint value);
    virtual bool setClassUid(uint value);
    virtual bool setConfidence(float value);
    virtual bool setBboxX(float value);
    virtual bool setBboxY(float value);
    virtual bool setBboxZ(float value);
    virtual bool setBboxWidth(float value);
    virtual bool setBboxDepth(float value);
    virtual bool setBboxHeight(float value);
    void resetDetectionUid() { setDetectionUid(0); }
    void resetClassUid() { setClassUid(0); }
    void resetConfidence() { setConfidence(0); }
    void resetBboxX() { setBboxX(0); }
    void resetBboxY() { setBboxY(0); }
    void resetBboxZ() { setBboxZ(0); }
    // An extent resets to 0, while a request without an extent gives 1: a reset box measures 0 × 0
    // × 0, one received without its extent 1 × 1 × 1.
    void resetBboxWidth() { setBboxWidth(0); }
    void resetBboxDepth() { setBboxDepth(0); }
    void resetBboxHeight() { setBboxHeight(0); }

    // Through the setters in property order; an absent position reads 0, 0, 0 and an absent
    // extent 1, 1, 1. Then `updated()`.
    void inflateFromDetection3D(const lumivex::net::fbs::Detection3D& detection);

signals:
    // Each is the NOTIFY of one property and carries the value. While a request is being taken
    // over, a slot on bboxXChanged can still read the previous bboxY, since y is written after x;
    // code that needs the whole box should wait for updated().
    void detectionUidChanged(uint detectionUid);
    void classUidChanged(uint classUid);
    void confidenceChanged(float confidence);
    void bboxXChanged(float bboxX);
    void bboxYChanged(float bboxY);
    void bboxZChanged(float bboxZ);
    void bboxWidthChanged(float bboxWidth);
    void bboxDepthChanged(float bboxDepth);
    void bboxHeightChanged(float bboxHeight);
    // The NOTIFY of no property, so bindings do not re-evaluate on it; a view has to connect to it
    // explicitly.
    void updated();

private:
    // The initialisers matter: the inherited constructors set nothing here, and without them the
    // numbers would be indeterminate until the first write.
    uint _detectionUid = 0;
    uint _classUid = 0;
    float _confidence = 0;
    float _bboxX = 0;
    float _bboxY = 0;
    float _bboxZ = 0;
    float _bboxWidth = 0;
    float _bboxDepth = 0;
    float _bboxHeight = 0;
};

} // namespace tesmir
