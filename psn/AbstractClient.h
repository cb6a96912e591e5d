/*
 * Declares the data side of a client: read-only properties for views, virtual setters for C++
 * code, and a pair of functions that write and read the table. A value comes in through a setter,
 * whether from local code or from flatbuffersReadTable, and is passed on by a changed signal and
 * by flatbuffersWrite. The setters and the writer share the group numbers, so a field moved to
 * another group must be moved in both.
 */
#pragma once

#include "psn/PacketCounter.h"
#include "psn/TrackerList.h"
#include "psn/fbs/Client_generated.h"
#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

#include <cstdint>

namespace psn {

// One remote PosiStageNet source as a replicated object ("PSCT"): its name, sender address and
// port, protocol version and connected state, with its trackers and packet counters as persistent
// children (uids 1, 2 and 3). Texts come from the network: views show them as plain text.
class AbstractClient : public netrep::obj::TableObject<fbs::Client, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(ushort port READ port NOTIFY portChanged)
    Q_PROPERTY(uchar versionMajor READ versionMajor NOTIFY versionMajorChanged)
    Q_PROPERTY(uchar versionMinor READ versionMinor NOTIFY versionMinorChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(psn::TrackerList* trackers READ trackers CONSTANT)
    Q_PROPERTY(psn::PacketCounter* infoCounter READ infoCounter CONSTANT)
    Q_PROPERTY(psn::PacketCounter* dataCounter READ dataCounter CONSTANT)

public:
    // Bit positions in the attribute flags, not masks: flags of 6 hold groups 1 and 2, which are
    // the endpoint and the version. Renumbering changes the meaning of every mask built with the
    // old numbers.
    enum Group : std::uint8_t {
        NAME_GROUP = 0,
        ENDPOINT_GROUP = 1,
        VERSION_GROUP = 2,
        CONNECTED_GROUP = 3,
    };
    static constexpr std::uint32_t TRACKERS_UID = 1;
    static constexpr std::uint32_t INFO_COUNTER_UID = 2;
    static constexpr std::uint32_t DATA_COUNTER_UID = 3;
    static constexpr const char* IDENTIFIER = "PSCT";

    explicit AbstractClient(QObject* parent = nullptr);
    ~AbstractClient() override;

    QString name() const { return _name; }
    QString address() const { return _address; }
    ushort port() const { return _port; }
    uchar versionMajor() const { return _versionMajor; }
    uchar versionMinor() const { return _versionMinor; }
    bool isConnected() const { return _isConnected; }
    // The three child pointers are const members set in the constructor, which is why their
    // properties can be CONSTANT and have no changed signal.
    TrackerList* trackers() const { return _trackers; }
    PacketCounter* infoCounter() const { return _infoCounter; }
    PacketCounter* dataCounter() const { return _dataCounter; }

    // These are virtual because the table reader calls them too. It ignores the returned bool, so
    // an override that refuses a value does not stop the rest of the read.
    virtual bool setName(const QString& value);
    virtual bool setAddress(const QString& value);
    virtual bool setPort(const ushort& value);
    virtual bool setVersionMajor(const uchar& value);
    virtual bool setVersionMinor(const uchar& value);
    virtual bool setConnected(const bool& value);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

signals:
    void nameChanged(QString name);
    void addressChanged(QString address);
    void portChanged(ushort port);
    void versionMajorChanged(uchar versionMajor);
    void versionMinorChanged(uchar versionMinor);
    void isConnectedChanged(bool isConnected);

protected:
    // Returns true for every table. A missing name, address or version keeps the present value,
    // while port and connected state are set each time.
    bool flatbuffersReadTable(const fbs::Client& table, const netrep::Flags& flags) override;

private:
    QString _name;
    QString _address;
    ushort _port = 0;
    uchar _versionMajor = 0;
    uchar _versionMinor = 0;
    bool _isConnected = false;
    // Children of this object, deleted first so they can still leave it.
    TrackerList* const _trackers;
    PacketCounter* const _infoCounter;
    PacketCounter* const _dataCounter;
};

} // namespace psn
