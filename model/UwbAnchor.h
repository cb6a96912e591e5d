#pragma once

#include "tesmir/fbs/UwbAnchor_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>
#include <QVector3D>

#include <cstdint>

namespace tesmir {

// One fixed receiver of the UWB system as its server reports it; found by name.
class UwbAnchor : public netrep::obj::TableObject<fbs::UwbAnchor, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QVector3D position READ position NOTIFY positionChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)

public:
    static constexpr std::uint8_t ANCHOR_GROUP = 0;
    static constexpr const char* IDENTIFIER = "TANC";

    explicit UwbAnchor(QObject* parent = nullptr);

    QString name() const { return _name; }
    QVector3D position() const { return _position; }
    bool connected() const { return _connected; }

    virtual bool setName(const QString& value);
    virtual bool setPosition(const QVector3D& value);
    virtual bool setConnected(const bool& value);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void nameChanged(QString name);
    void positionChanged(QVector3D position);
    void connectedChanged(bool connected);

protected:
    bool flatbuffersReadTable(const fbs::UwbAnchor& table, const netrep::Flags& flags) override;

private:
    QString _name;
    QVector3D _position;
    bool _connected = false;
};

} // namespace tesmir
