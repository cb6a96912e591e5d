#include "lumivex/media/FrameProcessorSettings.h"

#include "fbsjson/TJsonParser.h"
#include "lumivex/Logger.h"
#include "lumivex/fbs/FrameProcessorSettingsRc.h"
#include "lumivex/fbs/FrameProcessorSettings_generated.h"
#include "replication/serialization/BufferCheck.h"

#include <algorithm>
#include <vector>

namespace lumivex {

namespace {

void clampBounds(FrameProcessorSettingsEntry& entry)
{
    entry.agcLowerBound = std::clamp(entry.agcLowerBound, 0.0f, 1.0f);
    entry.agcUpperBound = std::clamp(entry.agcUpperBound, 0.0f, 1.0f);
}

} // namespace

FrameProcessorSettingsEntry* FrameProcessorSettings::getSettings(std::uint32_t uid)
{
    const auto it = _settings.find(uid);
    return it == _settings.end() ? nullptr : &it->second;
}

const FrameProcessorSettingsEntry* FrameProcessorSettings::getSettings(std::uint32_t uid) const
{
    const auto it = _settings.find(uid);
    return it == _settings.end() ? nullptr : &it->second;
}

void FrameProcessorSettings::addSettings(const FrameProcessorSettingsEntry& entry)
{
    auto& stored = _settings[entry.uid];
    stored = entry;
    clampBounds(stored);
}

void FrameProcessorSettings::removeSettings(const std::uint32_t& uid) { _settings.erase(uid); }

void FrameProcessorSettings::clearSettings() { _settings.clear(); }

void FrameProcessorSettings::setConfig(const Map& config) { _settings = config; }

flatbuffers::uoffset_t FrameProcessorSettings::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    std::vector<flatbuffers::Offset<fbs::FrameProcessorSettingsEntry>> entries;
    entries.reserve(_settings.size());
    for (const auto& [uid, entry] : _settings) {
        entries.push_back(fbs::CreateFrameProcessorSettingsEntry(builder, uid, entry.useThreadPool, entry.agc,
            entry.agcStatic, entry.agcLowerBound, entry.agcUpperBound, entry.agcRenderUpperBound, entry.debayer,
            entry.quality));
    }
    return fbs::CreateFrameProcessorSettings(builder, builder.CreateVector(entries)).o;
}

const flatbuffers::Table* FrameProcessorSettings::flatbuffersReadRoot(const netrep::Buffer& buffer) const
{
    return netrep::serialization::untypedTable(netrep::serialization::verifiedRoot<fbs::FrameProcessorSettings>(
        buffer, IDENTIFIER, *Logger::MEDIA_IMAGE_PROCESSOR, this));
}

bool FrameProcessorSettings::flatbuffersRead(const flatbuffers::Table* table, const netrep::Flags&)
{
    if (!table)
        return false;
    const auto* root = netrep::serialization::typedTable<fbs::FrameProcessorSettings>(table);
    _settings.clear();
    const auto* entries = root->settings();
    if (!entries)
        return true;
    for (const auto* stored : *entries) {
        auto& entry = _settings[stored->uid()];
        entry.uid = stored->uid();
        entry.useThreadPool = stored->useThreadPool();
        entry.agc = stored->agc();
        entry.agcStatic = stored->agcStatic();
        entry.agcLowerBound = stored->agcLowerBound();
        entry.agcUpperBound = stored->agcUpperBound();
        entry.agcRenderUpperBound = stored->agcRenderUpperBound();
        entry.debayer = stored->debayer();
        entry.quality = stored->quality();
        clampBounds(entry);
    }
    return true;
}

std::shared_ptr<flatbuffers::JsonParser> FrameProcessorSettings::jsonParser() const
{
    return std::make_shared<flatbuffers::TJsonParser<fbs::FrameProcessorSettings, fbs::FrameProcessorSettingsRc>>();
}

} // namespace lumivex
