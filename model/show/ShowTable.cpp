#include "model/ColorFlatbuffers.h"
#include "model/FbsVector.h"
#include "model/show/Show.h"

#include "common/PositiveZero.h"
#include "common/qt/FbsText.h"

namespace tesmir {

namespace {

// Every floating-point value is read through common::positiveZero: a stored negative zero reads as zero.
using common::positiveZero;

bool wanted(const netrep::Flags& attributes, std::uint8_t group) { return (attributes >> group) & 1u; }

flatbuffers::Offset<flatbuffers::String> text(flatbuffers::FlatBufferBuilder& builder, const QString& value)
{
    return builder.CreateString(value.toStdString());
}

} // namespace

flatbuffers::uoffset_t Show::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::ShowInfo> info;
    if (wanted(attributes, INFO_GROUP)) {
        const auto nameText = text(builder, name());
        const auto uuidText = text(builder, showUuidString());
        info = fbs::CreateShowInfo(builder, uuidText, nameText);
    }
    flatbuffers::Offset<fbs::ShowEliko> eliko;
    if (wanted(attributes, ELIKO_GROUP)) {
        const auto main = text(builder, serverMainElikoAddress());
        const auto spare = text(builder, serverSpareElikoAddress());
        const auto kit = text(builder, usedKitName());
        const auto playback = text(builder, playbackElikoFile());
        const fbs::Vector3f offset = toVector3f(elikoXYZOffset());
        eliko = fbs::CreateShowEliko(builder, main, spare, useMainElikoServer(), enableElikoNmeaLog(), enableEliko(),
            elikoUpdateRate(), kit, playback, delayBeforeUsingPlaybackTag(), elikoFilterDistanceLength(),
            elikoFilterFirstCoordinate(), elikoFilterSecondCoordinate(), elikoInputAlgorithm(), &offset,
            elikoDebugReport(), elikoEnableLegacyFilter(), elikoPositionStdTooNoisy(), playAnnotationAsTag(),
            elikoEnableAnchorLed(), elikoEnableUpdateRate());
    }
    flatbuffers::Offset<fbs::ShowState> state;
    if (wanted(attributes, STATE_GROUP))
        state = fbs::CreateShowState(builder, enabled(), admin(), sessionRecordEnabled(), showTrackWithColors());
    flatbuffers::Offset<fbs::ShowPSN> psn;
    if (wanted(attributes, PSN_GROUP)) {
        const auto xyz = text(builder, psnXYZMulticastAddress());
        const auto xzy = text(builder, psnXZYMulticastAddress());
        psn = fbs::CreateShowPSN(builder, xyz, psnXYZMulticastPort(), psnXYZEnableMulticast(), xzy, psnXZYMulticastPort(),
            psnXZYEnableMulticast());
    }
    flatbuffers::Offset<fbs::ShowLumivex> lumivex;
    if (wanted(attributes, LUMIVEX_GROUP)) {
        const auto maskColor = flatbuffersWriteColor(builder, lumivexShowMaskColor());
        lumivex = fbs::CreateShowLumivex(builder, lumivexDistortVisibleAmount(), lumivexRecordLowFps(),
            lumivexRecordAllJpeg(), lumivexRecordAllJpegCompression(), lumivexShow2dDetections(), lumivexShow2dTracks(),
            lumivexShow3dDetections(), lumivexShow3dDetectionsCombined(), lumivexShowUwbTags(), lumivexDisplayUndistort(),
            static_cast<float>(lumivexDisplayUndistortAlpha()), lumivexShowActionAreas(), lumivexShowMask(),
            static_cast<float>(lumivexShowMaskAlpha()), lumivexShowPose2dDetections(), lumivexShowPose2dTracks(),
            maskColor);
    }
    flatbuffers::Offset<fbs::ShowTargetPatcher> targetPatcher;
    if (wanted(attributes, TARGET_PATCHER_GROUP))
        targetPatcher = fbs::CreateShowTargetPatcher(builder, enablePredictionSliderInTargetPatcher(),
            enableSmoothingSliderInTargetPatcher(), enableManualZSliderInTargetPatcher(),
            showDisabledSliderInTargetPatcher(), enable2DModeSwitchInTargetPatcher());
    flatbuffers::Offset<fbs::ShowSimulator> simulator;
    if (wanted(attributes, SIMULATOR_GROUP)) {
        const auto path = text(builder, playbackSimulatorFilepath());
        simulator = fbs::CreateShowSimulator(builder, enableOsselSimulator(), enableVornSimulator(), path);
    }
    flatbuffers::Offset<fbs::ShowWayfell> wayfell;
    if (wanted(attributes, WAYFELL_GROUP)) {
        const auto url = text(builder, wayfellUrl());
        wayfell = fbs::CreateShowWayfell(builder, url);
    }
    return fbs::CreateShow(builder, info, eliko, state, psn, lumivex, targetPatcher, simulator, wayfell).o;
}

bool Show::flatbuffersReadTable(const fbs::Show& table, const netrep::Flags&)
{
    if (const auto* group = table.info())
        readInfo(*group);
    if (const auto* group = table.eliko())
        readEliko(*group);
    if (const auto* group = table.state())
        readState(*group);
    if (const auto* group = table.psn())
        readPsn(*group);
    if (const auto* group = table.lumivex())
        readLumivex(*group);
    if (const auto* group = table.targetPatcher())
        readTargetPatcher(*group);
    if (const auto* group = table.simulator())
        readSimulator(*group);
    if (const auto* group = table.wayfell())
        readWayfell(*group);
    return true;
}

void Show::readInfo(const fbs::ShowInfo& table)
{
    if (const auto* value = table.name())
        setName(common::qt::textOf(*value));
    // Braced or not; a text that is no uuid gives the null uuid.
    if (const auto* value = table.uuid())
        setShowUid(QUuid::fromString(common::qt::textOf(*value)));
}

void Show::readEliko(const fbs::ShowEliko& table)
{
    if (const auto* value = table.serverMainElikoAddress())
        setServerMainElikoAddress(common::qt::textOf(*value));
    if (const auto* value = table.serverSpareElikoAddress())
        setServerSpareElikoAddress(common::qt::textOf(*value));
    setEnableElikoNmeaLog(table.enableElikoNmeaLog());
    setUseMainElikoServer(table.useMainElikoServer());
    setEnableEliko(table.enableEliko());
    setElikoUpdateRate(positiveZero(table.elikoUpdateRate()));
    if (const auto* value = table.usedKitName())
        setUsedKitName(common::qt::textOf(*value));
    if (const auto* value = table.playbackElikoFile())
        setPlaybackElikoFile(common::qt::textOf(*value));
    setDelayBeforeUsingPlaybackTag(table.delayBeforeUsingPlaybackTag());
    setElikoFilterDistanceLength(table.elikoFilterDistanceLength());
    setElikoFilterFirstCoordinate(table.elikoFilterFirstCoordinate());
    setElikoFilterSecondCoordinate(table.elikoFilterSecondCoordinate());
    setElikoInputAlgorithm(table.elikoInputAlgorithm());
    if (const auto* value = table.elikoXYZOffset())
        setElikoXYZOffset(toQVector3D(*value));
    setElikoDebugReport(table.elikoDebugReport());
    setElikoEnableLegacyFilter(table.elikoEnableLegacyFilter());
    setElikoPositionStdTooNoisy(positiveZero(table.elikoPositionStdTooNoisy()));
    setPlayAnnotationAsTag(table.playAnnotationAsTag());
    setElikoEnableAnchorLed(table.elikoEnableAnchorLed());
    setElikoEnableUpdateRate(table.elikoEnableUpdateRate());
}

void Show::readState(const fbs::ShowState& table)
{
    setEnabled(table.enabled());
    setAdmin(table.admin());
    setSessionRecordEnabled(table.sessionRecordEnabled());
    setShowTrackWithColors(table.showTrackWithColors());
}

void Show::readPsn(const fbs::ShowPSN& table)
{
    if (const auto* value = table.psnXYZMulticastAddress())
        setPsnXYZMulticastAddress(common::qt::textOf(*value));
    setPsnXYZMulticastPort(table.psnXYZMulticastPort());
    setPsnXYZEnableMulticast(table.psnXYZEnableMulticast());
    if (const auto* value = table.psnXZYMulticastAddress())
        setPsnXZYMulticastAddress(common::qt::textOf(*value));
    setPsnXZYMulticastPort(table.psnXZYMulticastPort());
    setPsnXZYEnableMulticast(table.psnXZYEnableMulticast());
}

void Show::readLumivex(const fbs::ShowLumivex& table)
{
    setLumivexDistortVisibleAmount(positiveZero(table.lumivexDistortVisibleAmount()));
    setLumivexRecordLowFps(table.lumivexRecordLowFps());
    setLumivexRecordAllJpeg(table.lumivexRecordAllJpeg());
    setLumivexRecordAllJpegCompression(table.lumivexRecordAllJpegCompression());
    setLumivexShow2dDetections(table.lumivexShow2dDetections());
    setLumivexShow2dTracks(table.lumivexShow2dTracks());
    setLumivexShow3dDetections(table.lumivexShow3dDetections());
    setLumivexShow3dDetectionsCombined(table.lumivexShow3dDetectionsCombined());
    setLumivexShowUwbTags(table.lumivexShowUwbTags());
    setLumivexDisplayUndistort(table.lumivexDisplayUndistort());
    setLumivexDisplayUndistortAlpha(positiveZero(table.lumivexDisplayUndistortAlpha()));
    setLumivexShowActionAreas(table.lumivexShowActionAreas());
    setLumivexShowMask(table.lumivexShowMask());
    setLumivexShowMaskAlpha(positiveZero(table.lumivexShowMaskAlpha()));
    setLumivexShowPose2dDetections(table.lumivexShowPose2dDetections());
    setLumivexShowPose2dTracks(table.lumivexShowPose2dTracks());
    if (const auto* value = table.lumivexShowMaskColor())
        setLumivexShowMaskColor(flatbuffersReadColor(value));
}

void Show::readTargetPatcher(const fbs::ShowTargetPatcher& table)
{
    setEnablePredictionSliderInTargetPatcher(table.enablePredictionSliderInTargetPatcher());
    setEnableSmoothingSliderInTargetPatcher(table.enableSmoothingSliderInTargetPatcher());
    setEnableManualZSliderInTargetPatcher(table.enableManualZSliderInTargetPatcher());
    setShowDisabledSliderInTargetPatcher(table.showDisabledSliderInTargetPatcher());
    setEnable2DModeSwitchInTargetPatcher(table.enable2DModeSwitchInTargetPatcher());
}

void Show::readSimulator(const fbs::ShowSimulator& table)
{
    setEnableOsselSimulator(table.enableOsselSimulator());
    setEnableVornSimulator(table.enableVornSimulator());
    if (const auto* value = table.playbackSimulatorFilepath())
        setPlaybackSimulatorFilepath(common::qt::textOf(*value));
}

void Show::readWayfell(const fbs::ShowWayfell& table)
{
    if (const auto* value = table.wayfellUrl())
        setWayfellUrl(common::qt::textOf(*value));
}

} // namespace tesmir
