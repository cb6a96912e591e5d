/*
 * Declares a tracker's stored values, the groups they are replicated in and the hooks a concrete
 * class must fill in. The group numbers link the two halves: a setter names the group its value
 * belongs to, and flatbuffersWrite() tests the same number as a bit. The use flags are pure
 * virtual pairs, read when the status is written and set by reset() and by reading. Those three
 * paths can therefore call into the concrete class and must not run from this class's constructor
 * or destructor.
 */
#pragma once

#include "psn/PacketCounter.h"
#include "psn/fbs/Tracker_generated.h"
#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

#include <cstdint>

namespace psn {

// One PosiStageNet tracker as a replicated object ("PSIT"): name, the values PosiStageNet carries
// and a use flag per value, enabled and connected. Its id is its local uid less one. The use flags
// are kept by the concrete class. Main thread only.
class AbstractTracker : public netrep::obj::TableObject<fbs::Tracker, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(psn::PacketCounter* infoCounter READ infoCounter NOTIFY infoCounterChanged)
    Q_PROPERTY(psn::PacketCounter* dataCounter READ dataCounter NOTIFY dataCounterChanged)
    Q_PROPERTY(uint trackerId READ trackerId NOTIFY trackerIdChanged)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool isConnected READ isConnected WRITE setConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool usePos READ usePos WRITE setUsePos NOTIFY usePosChanged)
    Q_PROPERTY(bool useSpeed READ useSpeed WRITE setUseSpeed NOTIFY useSpeedChanged)
    Q_PROPERTY(bool useOri READ useOri WRITE setUseOri NOTIFY useOriChanged)
    Q_PROPERTY(bool useAccel READ useAccel WRITE setUseAccel NOTIFY useAccelChanged)
    Q_PROPERTY(bool useTrgtPos READ useTrgtPos WRITE setUseTrgtPos NOTIFY useTrgtPosChanged)
    Q_PROPERTY(bool useStatus READ useStatus WRITE setUseStatus NOTIFY useStatusChanged)
    Q_PROPERTY(bool useTimestamp READ useTimestamp WRITE setUseTimestamp NOTIFY useTimestampChanged)
    Q_PROPERTY(float posX READ posX WRITE setPosX NOTIFY posXChanged)
    Q_PROPERTY(float posY READ posY WRITE setPosY NOTIFY posYChanged)
    Q_PROPERTY(float posZ READ posZ WRITE setPosZ NOTIFY posZChanged)
    Q_PROPERTY(float speedX READ speedX WRITE setSpeedX NOTIFY speedXChanged)
    Q_PROPERTY(float speedY READ speedY WRITE setSpeedY NOTIFY speedYChanged)
    Q_PROPERTY(float speedZ READ speedZ WRITE setSpeedZ NOTIFY speedZChanged)
    Q_PROPERTY(float oriX READ oriX WRITE setOriX NOTIFY oriXChanged)
    Q_PROPERTY(float oriY READ oriY WRITE setOriY NOTIFY oriYChanged)
    Q_PROPERTY(float oriZ READ oriZ WRITE setOriZ NOTIFY oriZChanged)
    Q_PROPERTY(float accelX READ accelX WRITE setAccelX NOTIFY accelXChanged)
    Q_PROPERTY(float accelY READ accelY WRITE setAccelY NOTIFY accelYChanged)
    Q_PROPERTY(float accelZ READ accelZ WRITE setAccelZ NOTIFY accelZChanged)
    Q_PROPERTY(float trgtPosX READ trgtPosX WRITE setTrgtPosX NOTIFY trgtPosXChanged)
    Q_PROPERTY(float trgtPosY READ trgtPosY WRITE setTrgtPosY NOTIFY trgtPosYChanged)
    Q_PROPERTY(float trgtPosZ READ trgtPosZ WRITE setTrgtPosZ NOTIFY trgtPosZChanged)
    Q_PROPERTY(float validity READ validity WRITE setValidity NOTIFY validityChanged)
    Q_PROPERTY(quint64 timestamp READ timestamp WRITE setTimestamp NOTIFY timestampChanged)

public:
    // The numbers are bit positions in the attributes mask, not masks themselves: TIMESTAMP_GROUP
    // is 8 and its mask is 256, which no longer fits in a byte. A new group needs a number of its
    // own, a setter that passes it and a branch in both flatbuffersWrite() and
    // flatbuffersReadTable().
    enum Group : std::uint8_t {
        // Covers enabled, connected and the seven use flags. A concrete use flag setter has to
        // mark this group for its change to be sent.
        STATUS_GROUP = 0,
        NAME_GROUP = 1,
        POSITION_GROUP = 2,
        SPEED_GROUP = 3,
        ORIENTATION_GROUP = 4,
        ACCELERATION_GROUP = 5,
        TARGET_POSITION_GROUP = 6,
        // Holds the validity value alone; despite the fbs::Status table it is written to, it is
        // not part of STATUS_GROUP.
        VALIDITY_GROUP = 7,
        TIMESTAMP_GROUP = 8,
    };
    // FlatBuffers file identifiers are exactly four characters long, so a replacement must be too.
    static constexpr const char* IDENTIFIER = "PSIT";

    explicit AbstractTracker(QObject* parent = nullptr);

    // May be null: both counters start that way and their setters accept a null pointer.
    PacketCounter* infoCounter() const { return _infoCounter; }
    PacketCounter* dataCounter() const { return _dataCounter; }
    // The local uid less one; 0 outside a list.
    std::uint32_t trackerId() const;
    // Stored here, unlike the use flags, but sent in the same group as they are.
    bool isEnabled() const { return _isEnabled; }
    bool isConnected() const { return _isConnected; }
    QString name() const { return _name; }
    float posX() const { return _posX; }
    float posY() const { return _posY; }
    float posZ() const { return _posZ; }
    float speedX() const { return _speedX; }
    float speedY() const { return _speedY; }
    float speedZ() const { return _speedZ; }
    float oriX() const { return _oriX; }
    float oriY() const { return _oriY; }
    float oriZ() const { return _oriZ; }
    float accelX() const { return _accelX; }
    float accelY() const { return _accelY; }
    float accelZ() const { return _accelZ; }
    float trgtPosX() const { return _trgtPosX; }
    float trgtPosY() const { return _trgtPosY; }
    float trgtPosZ() const { return _trgtPosZ; }
    float validity() const { return _validity; }
    quint64 timestamp() const { return _timestamp; }

    // Setters are virtual so that a concrete class can step in, and reading and reset() then go
    // through its override. The bool is the assign helper's result, which those two callers
    // ignore.
    virtual bool setInfoCounter(PacketCounter* const& value);
    virtual bool setDataCounter(PacketCounter* const& value);
    virtual bool setEnabled(const bool& value);
    virtual bool setConnected(const bool& value);
    virtual bool setName(const QString& value);
    // From here to setUseTimestamp() the concrete class supplies both storage and notification.
    // The getters feed fieldUsageBits(); the setters must accept false from reset() and either
    // value from a received status.
    virtual bool usePos() const = 0;
    virtual bool setUsePos(const bool& value) = 0;
    virtual bool useSpeed() const = 0;
    virtual bool setUseSpeed(const bool& value) = 0;
    virtual bool useOri() const = 0;
    virtual bool setUseOri(const bool& value) = 0;
    virtual bool useAccel() const = 0;
    virtual bool setUseAccel(const bool& value) = 0;
    virtual bool useTrgtPos() const = 0;
    virtual bool setUseTrgtPos(const bool& value) = 0;
    virtual bool useStatus() const = 0;
    virtual bool setUseStatus(const bool& value) = 0;
    virtual bool useTimestamp() const = 0;
    virtual bool setUseTimestamp(const bool& value) = 0;
    // Changing one axis concerns its whole vector, since the group passed on is shared by x, y and
    // z.
    virtual bool setPosX(const float& value);
    virtual bool setPosY(const float& value);
    virtual bool setPosZ(const float& value);
    virtual bool setSpeedX(const float& value);
    virtual bool setSpeedY(const float& value);
    virtual bool setSpeedZ(const float& value);
    virtual bool setOriX(const float& value);
    virtual bool setOriY(const float& value);
    virtual bool setOriZ(const float& value);
    virtual bool setAccelX(const float& value);
    virtual bool setAccelY(const float& value);
    virtual bool setAccelZ(const float& value);
    virtual bool setTrgtPosX(const float& value);
    virtual bool setTrgtPosY(const float& value);
    virtual bool setTrgtPosZ(const float& value);
    virtual bool setValidity(const float& value);
    // Takes a quint64, so it cannot join the float setters that reset() runs through in one list.
    virtual bool setTimestamp(const quint64& value);

    // Name, values and use flags back to their defaults; enabled, connected and counters stay.
    void reset();

    // Writes the groups whose bits are set in attributes and returns the table's offset in
    // builder. With no known bit set the result is a table with no fields. The flags argument is
    // not used.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

signals:
    // Carries the new pointer, which can be null when a counter is taken away.
    void infoCounterChanged(psn::PacketCounter* infoCounter);
    void dataCounterChanged(psn::PacketCounter* dataCounter);
    // Emitted when the uid changes, as the id has no setter of its own.
    void trackerIdChanged(uint trackerId);
    void isEnabledChanged(bool isEnabled);
    void isConnectedChanged(bool isConnected);
    void nameChanged(QString name);
    // This and the six use flag signals after it are not emitted by this class; a concrete setter
    // has to do so, or bindings to the property will not update.
    void usePosChanged(bool usePos);
    void useSpeedChanged(bool useSpeed);
    void useOriChanged(bool useOri);
    void useAccelChanged(bool useAccel);
    void useTrgtPosChanged(bool useTrgtPos);
    void useStatusChanged(bool useStatus);
    void useTimestampChanged(bool useTimestamp);
    // One signal per axis, so a move along three axes is announced in three steps rather than as
    // one.
    void posXChanged(float posX);
    void posYChanged(float posY);
    void posZChanged(float posZ);
    void speedXChanged(float speedX);
    void speedYChanged(float speedY);
    void speedZChanged(float speedZ);
    void oriXChanged(float oriX);
    void oriYChanged(float oriY);
    void oriZChanged(float oriZ);
    void accelXChanged(float accelX);
    void accelYChanged(float accelY);
    void accelZChanged(float accelZ);
    void trgtPosXChanged(float trgtPosX);
    void trgtPosYChanged(float trgtPosY);
    void trgtPosZChanged(float trgtPosZ);
    void validityChanged(float validity);
    void timestampChanged(quint64 timestamp);

protected:
    // Fields missing from table keep their current values, which lets a partial update be applied
    // to a tracker that is already filled.
    bool flatbuffersReadTable(const fbs::Tracker& table, const netrep::Flags& flags) override;
    // The result holds one bit per use flag, in the layout of fbs::FieldUsage, and is what the
    // status table carries.
    std::uint8_t fieldUsageBits() const;

private:
    // Plain pointers that this class does not delete. They are local state and stay out of the
    // replicated table.
    PacketCounter* _infoCounter = nullptr;
    PacketCounter* _dataCounter = nullptr;
    // A new tracker starts enabled but not connected; reset() does not bring back these two
    // defaults.
    bool _isEnabled = true;
    bool _isConnected = false;
    // Starts as a null QString, which compares equal to an empty one; reset() assigns the same
    // value.
    QString _name;
    // The values start at zero, matching what reset() writes, so a new tracker and a reset one
    // agree on them.
    float _posX = 0;
    float _posY = 0;
    float _posZ = 0;
    float _speedX = 0;
    float _speedY = 0;
    float _speedZ = 0;
    float _oriX = 0;
    float _oriY = 0;
    float _oriZ = 0;
    float _accelX = 0;
    float _accelY = 0;
    float _accelZ = 0;
    float _trgtPosX = 0;
    float _trgtPosY = 0;
    float _trgtPosZ = 0;
    float _validity = 0;
    // Kept as a plain 64-bit number; nothing in this class interprets its unit or compares it with
    // a clock.
    quint64 _timestamp = 0;
};

} // namespace psn
