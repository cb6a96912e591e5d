/*
 * Declares the target model shared by C++ code, the Qt property system and FlatBuffers
 * replication. State is private and changes through virtual setters, so a subclass can step into
 * local edits, resets and received data at one point. The group numbers divide the state into
 * parts that can be requested separately when writing. Starting values live in two places: the
 * member initialisers, which the reset functions repeat, and the constructor, which sets the
 * manual and prediction filter values.
 */
#pragma once

#include "model/SignalMerger.h"
#include "tesmir/fbs/Target_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector3D>

#include <cstdint>

namespace tesmir {

// One performer followed on stage: what the user sets (description, configuration), what the
// tracking engine writes every tick (motion) and the settings of the three filters the engine runs
// for it. Motion changes of one event-loop turn give one `updated()` on a later turn.
class Target : public netrep::obj::TableObject<fbs::Target, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged)
    Q_PROPERTY(QString avatarPath READ avatarPath WRITE setAvatarPath RESET resetAvatarPath NOTIFY avatarPathChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool manual READ manual WRITE setManual RESET resetManual NOTIFY manualChanged)
    Q_PROPERTY(bool pendingDragged READ pendingDragged WRITE setPendingDragged RESET resetPendingDragged NOTIFY pendingDraggedChanged)
    Q_PROPERTY(uint trackerUid READ trackerUid WRITE setTrackerUid RESET resetTrackerUid NOTIFY trackerUidChanged)
    Q_PROPERTY(QStringList uwbTagSerials READ uwbTagSerials WRITE setUwbTagSerials RESET resetUwbTagSerials NOTIFY uwbTagSerialsChanged)
    Q_PROPERTY(int prediction READ prediction WRITE setPrediction RESET resetPrediction NOTIFY predictionChanged)
    Q_PROPERTY(bool useRawPrediction READ useRawPrediction WRITE setUseRawPrediction RESET resetUseRawPrediction NOTIFY useRawPredictionChanged)
    Q_PROPERTY(int predictionSamples READ predictionSamples WRITE setPredictionSamples RESET resetPredictionSamples NOTIFY predictionSamplesChanged)
    Q_PROPERTY(double maxPredictionDistance READ maxPredictionDistance WRITE setMaxPredictionDistance RESET resetMaxPredictionDistance NOTIFY maxPredictionDistanceChanged)
    Q_PROPERTY(double resetPredictionDistanceJump READ resetPredictionDistanceJump WRITE setResetPredictionDistanceJump RESET resetResetPredictionDistanceJump NOTIFY resetPredictionDistanceJumpChanged)
    Q_PROPERTY(int smoothingTime READ smoothingTime WRITE setSmoothingTime RESET resetSmoothingTime NOTIFY smoothingTimeChanged)
    Q_PROPERTY(double manualZ READ manualZ WRITE setManualZ RESET resetManualZ NOTIFY manualZChanged)
    Q_PROPERTY(double manualZFrom READ manualZFrom WRITE setManualZFrom RESET resetManualZFrom NOTIFY manualZFromChanged)
    Q_PROPERTY(double manualZTo READ manualZTo WRITE setManualZTo RESET resetManualZTo NOTIFY manualZToChanged)
    Q_PROPERTY(bool mode2D READ mode2D WRITE setMode2D RESET resetMode2D NOTIFY mode2DChanged)
    Q_PROPERTY(QVector3D manualPosition READ manualPosition WRITE setManualPosition RESET resetManualPosition NOTIFY manualPositionChanged)
    Q_PROPERTY(QVector3D position READ position NOTIFY positionChanged)
    Q_PROPERTY(QVector3D predictedPosition READ predictedPosition NOTIFY predictedPositionChanged)
    Q_PROPERTY(QVector3D speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(QVector3D acceleration READ acceleration NOTIFY accelerationChanged)
    Q_PROPERTY(QVector3D orientation READ orientation NOTIFY orientationChanged)
    Q_PROPERTY(double validity READ validity NOTIFY validityChanged)
    Q_PROPERTY(bool manualSmoothingEnabled READ manualSmoothingEnabled NOTIFY manualSmoothingEnabledChanged)
    Q_PROPERTY(QVector3D accelerationStandardDeviationManual READ accelerationStandardDeviationManual NOTIFY accelerationStandardDeviationManualChanged)
    Q_PROPERTY(QVector3D manualStandardDeviation READ manualStandardDeviation NOTIFY manualStandardDeviationChanged)
    Q_PROPERTY(bool predictionSmoothingEnabled READ predictionSmoothingEnabled NOTIFY predictionSmoothingEnabledChanged)
    Q_PROPERTY(QVector3D accelerationStandardDeviationPrediction READ accelerationStandardDeviationPrediction NOTIFY accelerationStandardDeviationPredictionChanged)
    Q_PROPERTY(QVector3D predictionStandardDeviation READ predictionStandardDeviation NOTIFY predictionStandardDeviationChanged)
    Q_PROPERTY(double minPredictedSpeed READ minPredictedSpeed NOTIFY minPredictedSpeedChanged)
    Q_PROPERTY(double maxPredictedSpeed READ maxPredictedSpeed NOTIFY maxPredictedSpeedChanged)
    Q_PROPERTY(bool trackerReceivedOnce READ trackerReceivedOnce WRITE setTrackerReceivedOnce RESET resetTrackerReceivedOnce NOTIFY trackerReceivedOnceChanged)
    Q_PROPERTY(bool tagReceivedOnce READ tagReceivedOnce WRITE setTagReceivedOnce RESET resetTagReceivedOnce NOTIFY tagReceivedOnceChanged)
    Q_PROPERTY(bool tagEnabled READ tagEnabled NOTIFY tagEnabledChanged)
    Q_PROPERTY(bool tagKalmanEnabled READ tagKalmanEnabled NOTIFY tagKalmanEnabledChanged)
    Q_PROPERTY(QVector3D tagAccelerationStandardDeviation READ tagAccelerationStandardDeviation NOTIFY tagAccelerationStandardDeviationChanged)
    Q_PROPERTY(QVector3D tagStandardDeviationOffset READ tagStandardDeviationOffset NOTIFY tagStandardDeviationOffsetChanged)
    Q_PROPERTY(QVector3D tagStandardDeviationScale READ tagStandardDeviationScale NOTIFY tagStandardDeviationScaleChanged)

public:
    // Group numbers are bit positions in the attributes given to flatbuffersWrite, not masks:
    // group 0 is mask 1 and group 3 is mask 8. They must stay distinct, or two parts would be
    // requested together.
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    // Selects the configuration sub-table. Several values set under this group, such as the
    // tracker uid and the manual Z range, are root fields and are written whether or not this bit
    // is set.
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    // One of the four groups, with speed, acceleration and orientation, that decide about a single
    // root vector rather than a sub-table.
    static constexpr std::uint8_t POSITION_GROUP = 2;
    // Passed by setManualPosition, but not tested when writing, because the manual position goes
    // into each root table. The predicted position and validity groups work the same way.
    static constexpr std::uint8_t MANUAL_POSITION_GROUP = 3;
    static constexpr std::uint8_t PREDICTED_POSITION_GROUP = 4;
    static constexpr std::uint8_t SPEED_GROUP = 5;
    static constexpr std::uint8_t ACCELERATION_GROUP = 6;
    static constexpr std::uint8_t ORIENTATION_GROUP = 7;
    static constexpr std::uint8_t VALIDITY_GROUP = 8;
    static constexpr std::uint8_t MANUAL_SMOOTHING_GROUP = 9;
    static constexpr std::uint8_t PREDICTION_SMOOTHING_GROUP = 10;
    // The highest group: mask 1 << 11 = 2048. Requesting all twelve groups takes the mask 4095, so
    // the attributes need at least 12 bits.
    static constexpr std::uint8_t TAGS_SMOOTHING_GROUP = 11;
    // FlatBuffers file identifiers are exactly four characters long; a replacement must keep that
    // length.
    static constexpr const char* IDENTIFIER = "TTGT";

    // explicit keeps a QObject pointer from turning into a Target by implicit conversion.
    explicit Target(QObject* parent = nullptr);

    // Getters return copies. For the Qt string and list types these share their data until one
    // side is modified, so the call is cheap and the caller can't change the member through it.
    QString name() const { return _name; }
    QColor color() const { return _color; }
    QString avatarPath() const { return _avatarPath; }
    bool enabled() const { return _enabled; }
    // Connected to updated() through the merger, unlike the other configuration values.
    bool manual() const { return _manual; }
    bool pendingDragged() const { return _pendingDragged; }
    uint trackerUid() const { return _trackerUid; }
    QStringList uwbTagSerials() const { return _uwbTagSerials; }
    int prediction() const { return _prediction; }
    bool useRawPrediction() const { return _useRawPrediction; }
    int predictionSamples() const { return _predictionSamples; }
    double maxPredictionDistance() const { return _maxPredictionDistance; }
    double resetPredictionDistanceJump() const { return _resetPredictionDistanceJump; }
    int smoothingTime() const { return _smoothingTime; }
    double manualZ() const { return _manualZ; }
    double manualZFrom() const { return _manualZFrom; }
    double manualZTo() const { return _manualZTo; }
    bool mode2D() const { return _mode2D; }
    QVector3D manualPosition() const { return _manualPosition; }
    // From here to the validity, the properties have no WRITE accessor: QML and setProperty can
    // read them, but changing them takes a C++ call to the setter.
    QVector3D position() const { return _position; }
    QVector3D predictedPosition() const { return _predictedPosition; }
    QVector3D speed() const { return _speed; }
    QVector3D acceleration() const { return _acceleration; }
    QVector3D orientation() const { return _orientation; }
    double validity() const { return _validity; }
    // The filter settings below are also read-only as properties, and they have no RESET accessor
    // either.
    bool manualSmoothingEnabled() const { return _manualSmoothingEnabled; }
    QVector3D accelerationStandardDeviationManual() const { return _accelerationStandardDeviationManual; }
    QVector3D manualStandardDeviation() const { return _manualStandardDeviation; }
    bool predictionSmoothingEnabled() const { return _predictionSmoothingEnabled; }
    QVector3D accelerationStandardDeviationPrediction() const { return _accelerationStandardDeviationPrediction; }
    QVector3D predictionStandardDeviation() const { return _predictionStandardDeviation; }
    double minPredictedSpeed() const { return _minPredictedSpeed; }
    double maxPredictedSpeed() const { return _maxPredictedSpeed; }
    // Writable as a property but not replicated, so the value describes this instance alone.
    bool trackerReceivedOnce() const { return _trackerReceivedOnce; }
    bool tagReceivedOnce() const { return _tagReceivedOnce; }
    bool tagEnabled() const { return _tagEnabled; }
    bool tagKalmanEnabled() const { return _tagKalmanEnabled; }
    QVector3D tagAccelerationStandardDeviation() const { return _tagAccelerationStandardDeviation; }
    QVector3D tagStandardDeviationOffset() const { return _tagStandardDeviationOffset; }
    QVector3D tagStandardDeviationScale() const { return _tagStandardDeviationScale; }

    // Setters are virtual and return bool, which the property system ignores. Those for vectors
    // and text must keep this exact form, bool from a const reference, because the read helpers
    // take member pointers of that type.
    virtual bool setName(const QString& value);
    virtual bool setColor(const QColor& value);
    virtual bool setAvatarPath(const QString& value);
    virtual bool setEnabled(const bool& value);
    // An override also runs for received data, and can run twice for one message: once for the
    // configuration table and once for the root table.
    virtual bool setManual(const bool& value);
    virtual bool setPendingDragged(const bool& value);
    virtual bool setTrackerUid(const uint& value);
    virtual bool setUwbTagSerials(const QStringList& value);
    virtual bool setPrediction(const int& value);
    virtual bool setUseRawPrediction(const bool& value);
    virtual bool setPredictionSamples(const int& value);
    virtual bool setMaxPredictionDistance(const double& value);
    virtual bool setResetPredictionDistanceJump(const double& value);
    virtual bool setSmoothingTime(const int& value);
    virtual bool setManualZ(const double& value);
    // Sets one end of the range without looking at the other, so callers keep the two in order
    // themselves.
    virtual bool setManualZFrom(const double& value);
    virtual bool setManualZTo(const double& value);
    virtual bool setMode2D(const bool& value);
    virtual bool setManualPosition(const QVector3D& value);
    // The motion setters are public although the properties are read-only, so C++ code that
    // produces motion can call them directly.
    virtual bool setPosition(const QVector3D& value);
    virtual bool setPredictedPosition(const QVector3D& value);
    virtual bool setSpeed(const QVector3D& value);
    virtual bool setAcceleration(const QVector3D& value);
    virtual bool setOrientation(const QVector3D& value);
    // Takes a double, but a value that has been through a message has float precision.
    virtual bool setValidity(const double& value);
    virtual bool setManualSmoothingEnabled(const bool& value);
    virtual bool setAccelerationStandardDeviationManual(const QVector3D& value);
    virtual bool setManualStandardDeviation(const QVector3D& value);
    virtual bool setPredictionSmoothingEnabled(const bool& value);
    virtual bool setAccelerationStandardDeviationPrediction(const QVector3D& value);
    virtual bool setPredictionStandardDeviation(const QVector3D& value);
    virtual bool setMinPredictedSpeed(const double& value);
    virtual bool setMaxPredictedSpeed(const double& value);
    // This setter and the next are the two that pass no group, so they raise a signal without
    // marking anything for replication.
    virtual bool setTrackerReceivedOnce(const bool& value);
    virtual bool setTagReceivedOnce(const bool& value);
    virtual bool setTagEnabled(const bool& value);
    virtual bool setTagKalmanEnabled(const bool& value);
    virtual bool setTagAccelerationStandardDeviation(const QVector3D& value);
    virtual bool setTagStandardDeviationOffset(const QVector3D& value);
    virtual bool setTagStandardDeviationScale(const QVector3D& value);

    // Resets go through the virtual setters, so overrides and change signals apply to them as to
    // any edit. Every property with a WRITE accessor has one. The values repeat the member
    // initialisers below and must be changed together with them.
    void resetName() { setName({}); }
    // Sets a default QColor, which Qt treats as invalid rather than black; isValid() tells the two
    // apart.
    void resetColor() { setColor({}); }
    void resetAvatarPath() { setAvatarPath({}); }
    void resetEnabled() { setEnabled(false); }
    void resetManual() { setManual(false); }
    void resetPendingDragged() { setPendingDragged(false); }
    void resetTrackerUid() { setTrackerUid(0); }
    void resetUwbTagSerials() { setUwbTagSerials({}); }
    void resetPrediction() { setPrediction(0); }
    void resetUseRawPrediction() { setUseRawPrediction(false); }
    // The default is 1, not 0 as for the other integer settings.
    void resetPredictionSamples() { setPredictionSamples(1); }
    void resetMaxPredictionDistance() { setMaxPredictionDistance(1.0); }
    // The doubled word is correct: this resets the property called resetPredictionDistanceJump.
    void resetResetPredictionDistanceJump() { setResetPredictionDistanceJump(1.0); }
    void resetSmoothingTime() { setSmoothingTime(0); }
    void resetManualZ() { setManualZ(1.0); }
    // Together with the next reset this restores the range -3..3. Each one touches a single end,
    // so calling just this on a range of 4..6 gives -3..6.
    void resetManualZFrom() { setManualZFrom(-3.0); }
    void resetManualZTo() { setManualZTo(3.0); }
    void resetMode2D() { setMode2D(false); }
    // An empty QVector3D is the origin, {0, 0, 0}, so a reset manual position can't be told from
    // one placed there.
    void resetManualPosition() { setManualPosition({}); }
    // Clears the flag on this instance alone. The change also feeds the merger, so a reset can
    // lead to updated().
    void resetTrackerReceivedOnce() { setTrackerReceivedOnce(false); }
    void resetTagReceivedOnce() { setTagReceivedOnce(false); }

    // Groups pick the sub-tables and the four motion vectors; the other root fields are always
    // written.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    // Returns a pointer to a string literal, which stays valid for the whole program and must not
    // be freed.
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    // Signals pass the new value by copy, so it stays valid in queued connections. Each is the
    // NOTIFY signal of its property, so bindings refresh from it.
    void nameChanged(QString name);
    void colorChanged(QColor color);
    void avatarPathChanged(QString avatarPath);
    void enabledChanged(bool enabled);
    // Feeds the merger along with the motion signals, so a listener to updated() also learns about
    // a switch of mode.
    void manualChanged(bool manual);
    void pendingDraggedChanged(bool pendingDragged);
    void trackerUidChanged(uint trackerUid);
    void uwbTagSerialsChanged(QStringList uwbTagSerials);
    void predictionChanged(int prediction);
    void useRawPredictionChanged(bool useRawPrediction);
    void predictionSamplesChanged(int predictionSamples);
    void maxPredictionDistanceChanged(double maxPredictionDistance);
    void resetPredictionDistanceJumpChanged(double resetPredictionDistanceJump);
    void smoothingTimeChanged(int smoothingTime);
    void manualZChanged(double manualZ);
    void manualZFromChanged(double manualZFrom);
    void manualZToChanged(double manualZTo);
    void mode2DChanged(bool mode2D);
    // Not a merger trigger: code that needs the manual position has to connect here, not to
    // updated().
    void manualPositionChanged(QVector3D manualPosition);
    // Raised for this one value. A listener that needs position, speed and orientation to match
    // should use updated(), since they are set one after another.
    void positionChanged(QVector3D position);
    void predictedPositionChanged(QVector3D predictedPosition);
    void speedChanged(QVector3D speed);
    void accelerationChanged(QVector3D acceleration);
    void orientationChanged(QVector3D orientation);
    void validityChanged(double validity);
    void manualSmoothingEnabledChanged(bool manualSmoothingEnabled);
    void accelerationStandardDeviationManualChanged(QVector3D accelerationStandardDeviationManual);
    void manualStandardDeviationChanged(QVector3D manualStandardDeviation);
    void predictionSmoothingEnabledChanged(bool predictionSmoothingEnabled);
    void accelerationStandardDeviationPredictionChanged(QVector3D accelerationStandardDeviationPrediction);
    void predictionStandardDeviationChanged(QVector3D predictionStandardDeviation);
    void minPredictedSpeedChanged(double minPredictedSpeed);
    void maxPredictedSpeedChanged(double maxPredictedSpeed);
    // Also a merger trigger, as is the tag counterpart below, though neither flag is replicated.
    void trackerReceivedOnceChanged(bool trackerReceivedOnce);
    void tagReceivedOnceChanged(bool tagReceivedOnce);
    void tagEnabledChanged(bool tagEnabled);
    void tagKalmanEnabledChanged(bool tagKalmanEnabled);
    void tagAccelerationStandardDeviationChanged(QVector3D tagAccelerationStandardDeviation);
    void tagStandardDeviationOffsetChanged(QVector3D tagStandardDeviationOffset);
    void tagStandardDeviationScaleChanged(QVector3D tagStandardDeviationScale);
    // The merger's output. It doesn't say what changed, and values set between the trigger and
    // this signal are already visible in the getters.
    void updated();
    // Asks the engine serving this target to place it at `worldPosition`.
    void setManualPositionDeprecated(QVector3D worldPosition, bool doPrediction = true);

protected:
    // Applies a typed root table through the setters; parts that are absent keep their current
    // values. The flags argument is not used.
    bool flatbuffersReadTable(const fbs::Target& table, const netrep::Flags& flags) override;

private:
    // The write helpers are const and return the offset of a finished table. They have to be
    // called while no other table is open in the same builder.
    flatbuffers::Offset<fbs::TargetConfiguration> writeConfiguration(flatbuffers::FlatBufferBuilder& builder) const;
    flatbuffers::Offset<fbs::TargetDescription> writeDescription(flatbuffers::FlatBufferBuilder& builder) const;
    flatbuffers::Offset<fbs::TargetManualSmoothing> writeManualSmoothing(flatbuffers::FlatBufferBuilder& builder) const;
    flatbuffers::Offset<fbs::TargetPredictionSmoothing> writePredictionSmoothing(
        flatbuffers::FlatBufferBuilder& builder) const;
    // Also creates the serial strings and their vector, so it puts several objects into the
    // builder, not just one table.
    flatbuffers::Offset<fbs::TargetTagsSmoothing> writeTagsSmoothing(flatbuffers::FlatBufferBuilder& builder) const;
    // The read helpers take references: the caller checks a sub-table for null before calling
    // them.
    void readConfiguration(const fbs::TargetConfiguration& table);
    void readDescription(const fbs::TargetDescription& table);
    void readManualSmoothing(const fbs::TargetManualSmoothing& table);
    void readPredictionSmoothing(const fbs::TargetPredictionSmoothing& table);
    // Takes the whole root table and handles the fields that are written every time; the motion
    // vectors and the validity are read by the caller.
    void readRoot(const fbs::Target& table);
    void readTagsSmoothing(const fbs::TargetTagsSmoothing& table);

    // Created in the constructor with this target as its argument and not reassigned afterwards.
    SignalMerger* _merger;
    QString _name;
    // Starts invalid, the same state resetColor() returns to.
    QColor _color;
    QString _avatarPath;
    bool _enabled = false;
    bool _manual = false;
    bool _pendingDragged = false;
    // Zero is both the starting and the reset value.
    uint _trackerUid = 0;
    QStringList _uwbTagSerials;
    int _prediction = 0;
    bool _useRawPrediction = false;
    // Has to match resetPredictionSamples(), which repeats the 1.
    int _predictionSamples = 1;
    double _maxPredictionDistance = 1.0;
    double _resetPredictionDistanceJump = 1.0;
    int _smoothingTime = 0;
    double _manualZ = 1.0;
    // Lower end of the manual Z range; the default range of -3 to 3 contains the default _manualZ
    // of 1.
    double _manualZFrom = -3.0;
    double _manualZTo = 3.0;
    bool _mode2D = false;
    // QVector3D starts at {0, 0, 0}, so this and the motion vectors below begin at zero without an
    // initialiser.
    QVector3D _manualPosition;
    QVector3D _position;
    QVector3D _predictedPosition;
    QVector3D _speed;
    QVector3D _acceleration;
    QVector3D _orientation;
    // Starts at 0.0 and has no reset function; it changes through setValidity or a received table.
    double _validity = 0.0;
    // Manual smoothing starts on, whereas prediction smoothing and the tag filter start off.
    bool _manualSmoothingEnabled = true;
    // Zero only until the constructor body runs, which sets it to {50, 50, 50}. To change the
    // starting value, edit the constructor, not this line.
    QVector3D _accelerationStandardDeviationManual;
    QVector3D _manualStandardDeviation;
    bool _predictionSmoothingEnabled = false;
    // Also replaced by {50, 50, 50} in the constructor; the deviation below it becomes {0.5, 0.5,
    // 1}.
    QVector3D _accelerationStandardDeviationPrediction;
    QVector3D _predictionStandardDeviation;
    // A finished object starts at 0.6 here and 2.0 for the upper speed, both set in the
    // constructor.
    double _minPredictedSpeed = 0.0;
    double _maxPredictedSpeed = 0.0;
    // One-way by name but not in code: the setter accepts false, and resetTrackerReceivedOnce()
    // uses it.
    bool _trackerReceivedOnce = false;
    bool _tagReceivedOnce = false;
    bool _tagEnabled = false;
    bool _tagKalmanEnabled = false;
    // The constructor doesn't touch the tag settings, so these initialisers are the real starting
    // values, unlike those of the other two filters. Z starts at a quarter of X and Y, 2 against
    // 8.
    QVector3D _tagAccelerationStandardDeviation{8, 8, 2};
    // Starts at zero and the scale below at one, the neutral values for an offset and a factor.
    QVector3D _tagStandardDeviationOffset;
    QVector3D _tagStandardDeviationScale{1, 1, 1};
};

} // namespace tesmir
