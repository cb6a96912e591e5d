#pragma once

#include "tesmir/fbs/Timecode_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace tesmir {

// The show's timecode: the user's settings (stored) and the last timecode the input received
// (local, never stored).
// Its properties come from the declaration table Timecode.properties.
class Timecode : public netrep::obj::TableObject<fbs::Timecode, netrep::model::Object> {
    Q_OBJECT
#include "model/show/TimecodeProperties.h"

public:
    static constexpr std::uint8_t SETTINGS_GROUP = 0;
    static constexpr const char* IDENTIFIER = "TTMC";

    explicit Timecode(QObject* parent = nullptr);

    // The received timecode in milliseconds. A frame counts its period truncated to whole
    // milliseconds (33 ms at 30 fps), as recordings made with it compare; an fps that is not
    // positive, or so small that its period has no 64-bit count, adds no frame part; a negative
    // digit counts as 0.
    Q_INVOKABLE quint64 toMs() const;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void timecodeReceived();

protected:
    bool flatbuffersReadTable(const fbs::Timecode& table, const netrep::Flags& flags) override;
};

} // namespace tesmir
