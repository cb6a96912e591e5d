#pragma once

#include "psn/AbstractTracker.h"
#include "psn/DataTrackerChunk.h"
#include "psn/FieldUsage.h"
#include "psn/InfoTrackerChunk.h"

#include <cstdint>
#include <memory>

namespace psn {

// The tracker of both sides: the sender reads its values and the data-updated marks that say which
// PosiStageNet fields changed since the last packet; the receiver feeds it received tracker chunks
// and counts them on counters made at the first chunk of each kind.
class Tracker : public AbstractTracker {
    Q_OBJECT

public:
    static constexpr int MAX_NAME_LENGTH = 32;
    static constexpr std::uint32_t INFO_COUNTER_UID = 1;
    static constexpr std::uint32_t DATA_COUNTER_UID = 2;

    explicit Tracker(QObject* parent = nullptr);
    ~Tracker() override;

    // Cut to 32 UTF-16 code units, or 31 where the 32nd would split a surrogate pair.
    bool setName(const QString& value) override;
    bool usePos() const override { return _fieldUsage.test(Field::Position); }
    bool setUsePos(const bool& value) override;
    bool useSpeed() const override { return _fieldUsage.test(Field::Speed); }
    bool setUseSpeed(const bool& value) override;
    bool useOri() const override { return _fieldUsage.test(Field::Orientation); }
    bool setUseOri(const bool& value) override;
    bool useAccel() const override { return _fieldUsage.test(Field::Acceleration); }
    bool setUseAccel(const bool& value) override;
    bool useTrgtPos() const override { return _fieldUsage.test(Field::TargetPosition); }
    bool setUseTrgtPos(const bool& value) override;
    bool useStatus() const override { return _fieldUsage.test(Field::Status); }
    bool setUseStatus(const bool& value) override;
    bool useTimestamp() const override { return _fieldUsage.test(Field::Timestamp); }
    bool setUseTimestamp(const bool& value) override;
    bool setPosX(const float& value) override;
    bool setPosY(const float& value) override;
    bool setPosZ(const float& value) override;
    bool setSpeedX(const float& value) override;
    bool setSpeedY(const float& value) override;
    bool setSpeedZ(const float& value) override;
    bool setOriX(const float& value) override;
    bool setOriY(const float& value) override;
    bool setOriZ(const float& value) override;
    bool setAccelX(const float& value) override;
    bool setAccelY(const float& value) override;
    bool setAccelZ(const float& value) override;
    bool setTrgtPosX(const float& value) override;
    bool setTrgtPosY(const float& value) override;
    bool setTrgtPosZ(const float& value) override;
    bool setValidity(const float& value) override;
    bool setTimestamp(const quint64& value) override;

    FieldUsage fieldUsage() const { return _fieldUsage; }
    // Marks of the DATA field ids that changed since `clearDataUpdated`; ids of 8 and above mark
    // nothing.
    void markDataAsUpdated(std::uint8_t chunkId);
    bool hasDataBeenUpdated(std::uint8_t chunkId) const;
    void clearDataUpdated() { _dataUpdated = 0; }

    // psn::Timestamp milliseconds of the last processed chunk.
    std::uint64_t lastUpdate() const { return _lastUpdate; }
    void setLastUpdate(std::uint64_t value) { _lastUpdate = value; }

    // Applies a received DATA tracker chunk; `fallbackTimestamp` stands in for a missing
    // timestamp field. Use flags are only ever set here.
    void process(const DataTrackerChunk& chunk, std::uint64_t fallbackTimestamp);
    // Applies a received INFO tracker chunk: its name, when it has one.
    void process(const InfoTrackerChunk& chunk);

private:
    bool setUse(Field field, bool value, void (AbstractTracker::*changed)(bool));
    // The counter at `uid`, made and registered on first use.
    PacketCounter* counter(PacketCounter* current, std::uint32_t uid, bool (AbstractTracker::*set)(PacketCounter* const&));
    void received();

    FieldUsage _fieldUsage;
    std::uint8_t _dataUpdated = 0;
    std::uint64_t _lastUpdate = 0;
};

} // namespace psn
