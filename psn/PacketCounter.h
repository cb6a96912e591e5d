#pragma once

#include "psn/fbs/PacketCounter_generated.h"
#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace psn {

// Received packets of one kind: `increment` counts one, `update` closes a period and publishes its
// count beside the running total. Main thread only.
class PacketCounter : public netrep::obj::TableObject<fbs::PacketCounter, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(qulonglong packetPerPeriod READ packetPerPeriod NOTIFY packetPerPeriodChanged)
    Q_PROPERTY(qulonglong packetTotal READ packetTotal NOTIFY packetTotalChanged)

public:
    static constexpr std::uint8_t COUNTER_GROUP = 0;
    static constexpr const char* IDENTIFIER = "PSPC";

    explicit PacketCounter(QObject* parent = nullptr);

    qulonglong packetPerPeriod() const { return _packetPerPeriod; }
    qulonglong packetTotal() const { return _packetTotal; }

    virtual bool setPacketPerPeriod(const qulonglong& value);
    virtual bool setPacketTotal(const qulonglong& value);

    void increment() { ++_running; }
    void update();

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

public slots:
    // Forgets the total; the last period's count and the running count stay.
    void clear();

signals:
    void packetPerPeriodChanged(qulonglong packetPerPeriod);
    void packetTotalChanged(qulonglong packetTotal);

protected:
    bool flatbuffersReadTable(const fbs::PacketCounter& table, const netrep::Flags& flags) override;

private:
    qulonglong _running = 0;
    qulonglong _packetPerPeriod = 0;
    qulonglong _packetTotal = 0;
};

} // namespace psn
