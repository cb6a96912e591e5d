#pragma once

#include "tesmir/fbs/ActionParam_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

namespace tesmir {

// One typed parameter of an action or a module: a named value with the hints its editors use.
// Only the name, the description, the category, the type, the two switches, the secret flag and
// the value are saved; the other hints come again from the code that declares the parameter. A
// secret's value is left out of every file write (netrep::FILE_FLAG); the station keeps it apart.
// Its properties come from the declaration table ActionParam.properties.
class ActionParam : public netrep::obj::TableObject<fbs::ActionParam, netrep::model::Object> {
    Q_OBJECT
#include "model/show/ActionParamProperties.h"

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    static constexpr std::uint8_t VALUE_GROUP = 2;
    static constexpr const char* IDENTIFIER = "TACP";

    explicit ActionParam(QObject* parent = nullptr);

    bool setType(fbs::ActionParamType value) { return setType(static_cast<int>(value)); }
    // Whether the value is never to be shown or written out in clear: a parameter its module
    // marks secret, or the console module's "userPassword".
    bool isValueSecret() const;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

public slots:
    // Fires the parameter: valueChanged with a null value; nothing is stored or marked.
    void trigger();

protected:
    bool flatbuffersReadTable(const fbs::ActionParam& table, const netrep::Flags& flags) override;

private:
    // The stored value as this parameter's type wants it back: an Int parameter's unsigned
    // 32-bit member is the two's complement of its int.
    QVariant typedValue(QVariant stored) const;
};

} // namespace tesmir
