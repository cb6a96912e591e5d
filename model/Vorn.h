/*
 * Declares a QObject whose replicated state is divided into ten numbered groups. The properties
 * have no WRITE accessor, so a value changes through the C++ setters, and each property names a
 * signal that passes the new value on. The virtual setters are also the path for reset() and for
 * reading a table, which makes them the one place where a subclass can follow changes to a
 * setting. A group number links a setter, a mask bit and a field of the schema's table, so these
 * have to change together.
 */
#pragma once

#include "tesmir/fbs/Vorn_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>
#include <QVector3D>

#include <cstdint>

namespace tesmir {

// The settings of the tracking core and the status of the link to it. The tuning, the address
// and the UWB switch are saved, one attribute group per stage; the link status is runtime state,
// never saved. `restart` and `killTracker` are requests to the tracking-core client.
class Vorn : public netrep::obj::TableObject<fbs::Vorn, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(quint32 thermalBackgroundSubtractorFrameHistoryCount READ thermalBackgroundSubtractorFrameHistoryCount
            NOTIFY thermalBackgroundSubtractorFrameHistoryCountChanged)
    Q_PROPERTY(quint32 thermalBlobDetectorMinAreaPx READ thermalBlobDetectorMinAreaPx NOTIFY
            thermalBlobDetectorMinAreaPxChanged)
    Q_PROPERTY(quint32 thermalBlobDetectorMaxAreaPx READ thermalBlobDetectorMaxAreaPx NOTIFY
            thermalBlobDetectorMaxAreaPxChanged)
    Q_PROPERTY(double thermalCnnDetectorNmsThreshold READ thermalCnnDetectorNmsThreshold NOTIFY
            thermalCnnDetectorNmsThresholdChanged)
    Q_PROPERTY(double thermalCnnDetectorConfidenceThreshold READ thermalCnnDetectorConfidenceThreshold NOTIFY
            thermalCnnDetectorConfidenceThresholdChanged)
    Q_PROPERTY(double visibleCnnDetectorNmsThreshold READ visibleCnnDetectorNmsThreshold NOTIFY
            visibleCnnDetectorNmsThresholdChanged)
    Q_PROPERTY(double visibleCnnDetectorConfidenceThreshold READ visibleCnnDetectorConfidenceThreshold NOTIFY
            visibleCnnDetectorConfidenceThresholdChanged)
    Q_PROPERTY(double thermalMergerCnnBoxMeanBgsThreshold READ thermalMergerCnnBoxMeanBgsThreshold NOTIFY
            thermalMergerCnnBoxMeanBgsThresholdChanged)
    Q_PROPERTY(quint32 thermalMergerCnnToBlobMinDistancePx READ thermalMergerCnnToBlobMinDistancePx NOTIFY
            thermalMergerCnnToBlobMinDistancePxChanged)
    Q_PROPERTY(double matcherZOrphanProjection READ matcherZOrphanProjection NOTIFY matcherZOrphanProjectionChanged)
    Q_PROPERTY(quint32 matcherDistanceToEpipolarLineThresholdPx READ matcherDistanceToEpipolarLineThresholdPx NOTIFY
            matcherDistanceToEpipolarLineThresholdPxChanged)
    Q_PROPERTY(double trackerEngineAssociationMaxDistance READ trackerEngineAssociationMaxDistance NOTIFY
            trackerEngineAssociationMaxDistanceChanged)
    Q_PROPERTY(quint32 trackerEngineDisappearedMaxTime READ trackerEngineDisappearedMaxTime NOTIFY
            trackerEngineDisappearedMaxTimeChanged)
    Q_PROPERTY(quint32 trackerEngineSpawningDisappearedMaxTime READ trackerEngineSpawningDisappearedMaxTime NOTIFY
            trackerEngineSpawningDisappearedMaxTimeChanged)
    Q_PROPERTY(quint32 trackerEngineTimeToSpawn READ trackerEngineTimeToSpawn NOTIFY trackerEngineTimeToSpawnChanged)
    Q_PROPERTY(double trackerEngineFrequency READ trackerEngineFrequency NOTIFY trackerEngineFrequencyChanged)
    Q_PROPERTY(bool trackerEngine2dMode READ trackerEngine2dMode NOTIFY trackerEngine2dModeChanged)
    Q_PROPERTY(double trackerEngine2dModeZProjection READ trackerEngine2dModeZProjection NOTIFY
            trackerEngine2dModeZProjectionChanged)
    Q_PROPERTY(QVector3D actionAreaMatcherWorldScale READ actionAreaMatcherWorldScale NOTIFY
            actionAreaMatcherWorldScaleChanged)
    Q_PROPERTY(QVector3D actionAreaTrackerEngineWorldScale READ actionAreaTrackerEngineWorldScale NOTIFY
            actionAreaTrackerEngineWorldScaleChanged)
    Q_PROPERTY(QVector3D actionAreaKillingAreaWorldScale READ actionAreaKillingAreaWorldScale NOTIFY
            actionAreaKillingAreaWorldScaleChanged)
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(quint16 port READ port NOTIFY portChanged)
    Q_PROPERTY(bool enableUwbTags READ enableUwbTags NOTIFY enableUwbTagsChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool simulated READ simulated NOTIFY simulatedChanged)
    Q_PROPERTY(QString socketError READ socketError NOTIFY socketErrorChanged)

public:
    // The group numbers serve twice: as the bit position in the attribute mask and as the field
    // index in the serialized table. Renumbering one would make existing data land in a different
    // field. Group 0 is bit value 1.
    static constexpr std::uint8_t THERMAL_BACKGROUND_SUBTRACTOR_GROUP = 0;
    static constexpr std::uint8_t THERMAL_BLOB_DETECTOR_GROUP = 1;
    static constexpr std::uint8_t THERMAL_CNN_DETECTOR_GROUP = 2;
    static constexpr std::uint8_t VISIBLE_CNN_DETECTOR_GROUP = 3;
    static constexpr std::uint8_t THERMAL_MERGER_GROUP = 4;
    static constexpr std::uint8_t MATCHER_GROUP = 5;
    // Bit value 64; this group carries the most fields, seven.
    static constexpr std::uint8_t TRACKER_ENGINE_GROUP = 6;
    static constexpr std::uint8_t ACTION_AREA_GROUP = 7;
    static constexpr std::uint8_t NETWORK_GROUP = 8;
    // The highest number, bit value 512. The writer sizes its array from this constant, so a group
    // added after it must take over that role there.
    static constexpr std::uint8_t UWB_TAGS_GROUP = 9;
    // FlatBuffers file identifiers are exactly four characters long.
    static constexpr const char* IDENTIFIER = "TVRN";

    // The loopback address: by default the link goes to the same machine. The inline constants
    // here serve both the member initialisers and reset(), so an edit reaches both.
    static inline const QString DEFAULT_ADDRESS = QStringLiteral("127.0.0.1");
    static constexpr quint16 DEFAULT_PORT = 9997;
    // Shared by the matcher and tracker engine scales; the third component is larger than the
    // first two, 1.5 against 1.1.
    static inline const QVector3D DEFAULT_TRACKING_WORLD_SCALE{1.1f, 1.1f, 1.5f};
    // Below 1 on each axis, and so smaller than the tracking scale in all three components.
    static inline const QVector3D DEFAULT_KILLING_WORLD_SCALE{0.9f, 0.9f, 0.9f};

    // A parent, when given, owns the object and deletes it, as usual for a QObject.
    explicit Vorn(QObject* parent = nullptr);

    // The getters return the stored field by value, so a caller's copy does not follow later
    // changes; the matching signal tells when to read again.
    quint32 thermalBackgroundSubtractorFrameHistoryCount() const { return _thermalBackgroundSubtractorFrameHistoryCount; }
    quint32 thermalBlobDetectorMinAreaPx() const { return _thermalBlobDetectorMinAreaPx; }
    quint32 thermalBlobDetectorMaxAreaPx() const { return _thermalBlobDetectorMaxAreaPx; }
    double thermalCnnDetectorNmsThreshold() const { return _thermalCnnDetectorNmsThreshold; }
    double thermalCnnDetectorConfidenceThreshold() const { return _thermalCnnDetectorConfidenceThreshold; }
    double visibleCnnDetectorNmsThreshold() const { return _visibleCnnDetectorNmsThreshold; }
    double visibleCnnDetectorConfidenceThreshold() const { return _visibleCnnDetectorConfidenceThreshold; }
    double thermalMergerCnnBoxMeanBgsThreshold() const { return _thermalMergerCnnBoxMeanBgsThreshold; }
    quint32 thermalMergerCnnToBlobMinDistancePx() const { return _thermalMergerCnnToBlobMinDistancePx; }
    double matcherZOrphanProjection() const { return _matcherZOrphanProjection; }
    quint32 matcherDistanceToEpipolarLineThresholdPx() const { return _matcherDistanceToEpipolarLineThresholdPx; }
    double trackerEngineAssociationMaxDistance() const { return _trackerEngineAssociationMaxDistance; }
    quint32 trackerEngineDisappearedMaxTime() const { return _trackerEngineDisappearedMaxTime; }
    quint32 trackerEngineSpawningDisappearedMaxTime() const { return _trackerEngineSpawningDisappearedMaxTime; }
    quint32 trackerEngineTimeToSpawn() const { return _trackerEngineTimeToSpawn; }
    double trackerEngineFrequency() const { return _trackerEngineFrequency; }
    bool trackerEngine2dMode() const { return _trackerEngine2dMode; }
    double trackerEngine2dModeZProjection() const { return _trackerEngine2dModeZProjection; }
    QVector3D actionAreaMatcherWorldScale() const { return _actionAreaMatcherWorldScale; }
    QVector3D actionAreaTrackerEngineWorldScale() const { return _actionAreaTrackerEngineWorldScale; }
    QVector3D actionAreaKillingAreaWorldScale() const { return _actionAreaKillingAreaWorldScale; }
    QString address() const { return _address; }
    quint16 port() const { return _port; }
    bool enableUwbTags() const { return _enableUwbTags; }
    bool connected() const { return _connected; }
    bool simulated() const { return _simulated; }
    QString socketError() const { return _socketError; }

    // The setters take const references even for plain numbers, and an override must repeat that
    // exact signature. They check no ranges here: the value goes to the assign helper as given,
    // and the helper's bool is returned.
    virtual bool setThermalBackgroundSubtractorFrameHistoryCount(const quint32& value);
    virtual bool setThermalBlobDetectorMinAreaPx(const quint32& value);
    // Not compared with the minimum, so a caller that changes both has to keep them in order
    // itself.
    virtual bool setThermalBlobDetectorMaxAreaPx(const quint32& value);
    virtual bool setThermalCnnDetectorNmsThreshold(const double& value);
    virtual bool setThermalCnnDetectorConfidenceThreshold(const double& value);
    virtual bool setVisibleCnnDetectorNmsThreshold(const double& value);
    virtual bool setVisibleCnnDetectorConfidenceThreshold(const double& value);
    virtual bool setThermalMergerCnnBoxMeanBgsThreshold(const double& value);
    virtual bool setThermalMergerCnnToBlobMinDistancePx(const quint32& value);
    virtual bool setMatcherZOrphanProjection(const double& value);
    virtual bool setMatcherDistanceToEpipolarLineThresholdPx(const quint32& value);
    virtual bool setTrackerEngineAssociationMaxDistance(const double& value);
    virtual bool setTrackerEngineDisappearedMaxTime(const quint32& value);
    virtual bool setTrackerEngineSpawningDisappearedMaxTime(const quint32& value);
    virtual bool setTrackerEngineTimeToSpawn(const quint32& value);
    virtual bool setTrackerEngineFrequency(const double& value);
    // Independent of the projection setter below: switching the mode leaves the stored projection
    // as it is.
    virtual bool setTrackerEngine2dMode(const bool& value);
    virtual bool setTrackerEngine2dModeZProjection(const double& value);
    virtual bool setActionAreaMatcherWorldScale(const QVector3D& value);
    virtual bool setActionAreaTrackerEngineWorldScale(const QVector3D& value);
    virtual bool setActionAreaKillingAreaWorldScale(const QVector3D& value);
    // Address and port are set separately; moving to another endpoint takes two calls and can give
    // two notifications.
    virtual bool setAddress(const QString& value);
    virtual bool setPort(const quint16& value);
    virtual bool setEnableUwbTags(const bool& value);
    // For whoever maintains the link. This setter and the next two change state that is left out
    // of the table, so reading a table does not alter them.
    virtual bool setConnected(const bool& value);
    virtual bool setSimulated(const bool& value);
    virtual bool setSocketError(const QString& value);

    // Appends a table with the selected groups to the builder and returns its offset. No other
    // table may be open in the builder at that moment.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

public slots:
    // The tuning, address and port back to their defaults; the UWB switch and the status stay.
    void reset();

signals:
    // The argument type has to fit the field, since each setter passes the address of its signal
    // to the assign helper together with that field.
    void thermalBackgroundSubtractorFrameHistoryCountChanged(quint32 value);
    void thermalBlobDetectorMinAreaPxChanged(quint32 value);
    void thermalBlobDetectorMaxAreaPxChanged(quint32 value);
    void thermalCnnDetectorNmsThresholdChanged(double value);
    void thermalCnnDetectorConfidenceThresholdChanged(double value);
    void visibleCnnDetectorNmsThresholdChanged(double value);
    void visibleCnnDetectorConfidenceThresholdChanged(double value);
    void thermalMergerCnnBoxMeanBgsThresholdChanged(double value);
    void thermalMergerCnnToBlobMinDistancePxChanged(quint32 value);
    void matcherZOrphanProjectionChanged(double value);
    void matcherDistanceToEpipolarLineThresholdPxChanged(quint32 value);
    void trackerEngineAssociationMaxDistanceChanged(double value);
    void trackerEngineDisappearedMaxTimeChanged(quint32 value);
    void trackerEngineSpawningDisappearedMaxTimeChanged(quint32 value);
    void trackerEngineTimeToSpawnChanged(quint32 value);
    void trackerEngineFrequencyChanged(double value);
    void trackerEngine2dModeChanged(bool value);
    void trackerEngine2dModeZProjectionChanged(double value);
    void actionAreaMatcherWorldScaleChanged(QVector3D value);
    void actionAreaTrackerEngineWorldScaleChanged(QVector3D value);
    void actionAreaKillingAreaWorldScaleChanged(QVector3D value);
    void addressChanged(QString value);
    void portChanged(quint16 value);
    void enableUwbTagsChanged(bool value);
    void connectedChanged(bool value);
    void simulatedChanged(bool value);
    void socketErrorChanged(QString value);
    // Like killTracker, it has no field behind it: emitting it changes nothing in this object and
    // nothing in the table.
    void restart();
    // The argument selects the tracker concerned; the object keeps no list of trackers to check it
    // against.
    void killTracker(quint32 trackerUid);

protected:
    // Applies a table through the setters, leaving absent groups alone. It is protected because it
    // is a hook for the base class, not an entry point for callers.
    bool flatbuffersReadTable(const fbs::Vorn& table, const netrep::Flags& flags) override;

private:
    // Returns the finished sub-table of one group. The number must be one of the group constants,
    // as an unknown one is not reported.
    flatbuffers::Offset<void> writeGroup(flatbuffers::FlatBufferBuilder& builder, std::uint8_t group) const;

    // The literal defaults from here to _trackerEngine2dModeZProjection are repeated in reset();
    // keep the two lists equal.
    quint32 _thermalBackgroundSubtractorFrameHistoryCount = 100000;
    quint32 _thermalBlobDetectorMinAreaPx = 200;
    quint32 _thermalBlobDetectorMaxAreaPx = 1000;
    // Starts equal to its visible counterpart, 0.3 and 0.5 for each pair, but the pairs are stored
    // apart and may diverge.
    double _thermalCnnDetectorNmsThreshold = 0.3;
    double _thermalCnnDetectorConfidenceThreshold = 0.5;
    double _visibleCnnDetectorNmsThreshold = 0.3;
    double _visibleCnnDetectorConfidenceThreshold = 0.5;
    double _thermalMergerCnnBoxMeanBgsThreshold = 25.0;
    quint32 _thermalMergerCnnToBlobMinDistancePx = 80;
    double _matcherZOrphanProjection = 1.0;
    quint32 _matcherDistanceToEpipolarLineThresholdPx = 50;
    double _trackerEngineAssociationMaxDistance = 20.0;
    quint32 _trackerEngineDisappearedMaxTime = 3000;
    // Starts at 100 against 3000 for the limit above, thirty times shorter.
    quint32 _trackerEngineSpawningDisappearedMaxTime = 100;
    quint32 _trackerEngineTimeToSpawn = 3000;
    double _trackerEngineFrequency = 60.0;
    bool _trackerEngine2dMode = false;
    // Stored and written even while the 2D mode is off, so the value is kept for when the mode is
    // switched on.
    double _trackerEngine2dModeZProjection = 0.0;
    // Initialised from the constant that reset() assigns, so a new object and a reset one agree.
    QVector3D _actionAreaMatcherWorldScale = DEFAULT_TRACKING_WORLD_SCALE;
    QVector3D _actionAreaTrackerEngineWorldScale = DEFAULT_TRACKING_WORLD_SCALE;
    QVector3D _actionAreaKillingAreaWorldScale = DEFAULT_KILLING_WORLD_SCALE;
    QString _address = DEFAULT_ADDRESS;
    quint16 _port = DEFAULT_PORT;
    // On by default. Since reset() leaves it out, a switch turned off stays off after a reset.
    bool _enableUwbTags = true;
    // The link status starts as not connected, not simulated and with an empty error text. These
    // three fields belong to no group, so a new object begins with these values whatever table is
    // read into it.
    bool _connected = false;
    bool _simulated = false;
    QString _socketError;
};

} // namespace tesmir
