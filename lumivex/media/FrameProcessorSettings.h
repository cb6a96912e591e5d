#pragma once

#include "lumivex/media/FrameProcessorSettingsEntry.h"
#include "replication/serialization/IFlatbuffersJsonSerializable.h"

#include <cstdint>
#include <map>

namespace lumivex {

// The processing settings of the cameras served together, keyed by camera uid: a plain value
// with the table form "TDFP" and its JSON text.
class FrameProcessorSettings : public netrep::serialization::IFlatbuffersJsonSerializable {
public:
    using Map = std::map<std::uint32_t, FrameProcessorSettingsEntry>;

    static constexpr const char* IDENTIFIER = "TDFP";

    // The entry of that uid, or null; valid until the entry is removed or the table cleared,
    // read or replaced.
    FrameProcessorSettingsEntry* getSettings(std::uint32_t uid);
    const FrameProcessorSettingsEntry* getSettings(std::uint32_t uid) const;
    // Inserts or replaces the entry under its uid, both bounds clamped into [0, 1].
    void addSettings(const FrameProcessorSettingsEntry& entry);
    void removeSettings(const std::uint32_t& uid);
    void clearSettings();
    // The whole map, as given (no clamping).
    void setConfig(const Map& config);
    const Map& config() const { return _settings; }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const flatbuffers::Table* flatbuffersReadRoot(const netrep::Buffer& buffer) const override;
    bool flatbuffersRead(const flatbuffers::Table* table, const netrep::Flags& flags) override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    // A new parser each call: strict JSON, defaults printed, unknown fields skipped, indent 2.
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

private:
    Map _settings;
};

} // namespace lumivex
