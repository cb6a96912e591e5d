/*
 * Adds two settings and their table to a replicated list of Client objects. The settings are
 * changed through virtual setters, by C++ code or by the table reader, and views can only read
 * them. The base class gets the roles and the display role name unchanged from the constructor.
 */
#pragma once

#include "psn/Client.h"
#include "psn/fbs/ClientList_generated.h"
#include "replication/model/List.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace psn {

// The remote sources of a server as a replicated list, with the two timing settings all of them
// use as its own table ("PSCL").
class AbstractClientList : public netrep::obj::TableObject<fbs::ClientList, netrep::model::List<Client>> {
    Q_OBJECT
    Q_PROPERTY(qulonglong minDeltaForNewClient READ minDeltaForNewClient NOTIFY minDeltaForNewClientChanged)
    Q_PROPERTY(qulonglong maxFrameTime READ maxFrameTime NOTIFY maxFrameTimeChanged)

public:
    // The only group, bit 0 of the attribute flags, shared by both settings.
    static constexpr std::uint8_t SETTINGS_GROUP = 0;
    static constexpr const char* IDENTIFIER = "PSCL";

    explicit AbstractClientList(
        QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {}, const QByteArray& displayRoleName = {});

    qulonglong minDeltaForNewClient() const { return _minDeltaForNewClient; }
    qulonglong maxFrameTime() const { return _maxFrameTime; }

    // The table reader calls both setters as well, so an override also runs for replicated values,
    // max frame time first.
    virtual bool setMinDeltaForNewClient(const qulonglong& value);
    virtual bool setMaxFrameTime(const qulonglong& value);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

signals:
    void minDeltaForNewClientChanged(qulonglong minDeltaForNewClient);
    void maxFrameTimeChanged(qulonglong maxFrameTime);

protected:
    bool flatbuffersReadTable(const fbs::ClientList& table, const netrep::Flags& flags) override;

private:
    // These values hold until a setter runs. They are separate from the defaults in the schema,
    // which a read yields for a field that the table lacks.
    qulonglong _minDeltaForNewClient = 15000;
    qulonglong _maxFrameTime = 100;
};

} // namespace psn
