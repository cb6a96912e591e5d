#pragma once

#include "lumivexio/PlayerRecordEntryFilter.h"
#include "lumivexio/Schema.h"

#include <functional>
#include <memory>
#include <vector>

// Keeps the block references of an index entry that a filter lets through, before any block is
// read. The references returned point into the index entry and live as long as it does.
namespace lumivexio::details {

template <class Entry>
using EntryReferences = std::vector<std::reference_wrapper<const Entry>>;
template <class Entry>
using Entries = std::vector<std::unique_ptr<Entry>>;

// Camera frames without uid always pass.
EntryReferences<v1::RecordTimestampCameraFrameEntryT> filterEntries(
    const Entries<v1::RecordTimestampCameraFrameEntryT>& entries, const PlayerRecordEntryFilter& filter);
// A device frame passes when one of its cameras is asked for; it is never split.
EntryReferences<v1::RecordTimestampDeviceFrameEntryT> filterEntries(
    const Entries<v1::RecordTimestampDeviceFrameEntryT>& entries, const PlayerRecordEntryFilter& filter);
EntryReferences<v1::RecordTimestampDepthMapFrameEntryT> filterEntries(
    const Entries<v1::RecordTimestampDepthMapFrameEntryT>& entries, const PlayerRecordEntryFilter& filter);
EntryReferences<v1::RecordTimestampAnnotatedTrackerEntryT> filterEntries(
    const Entries<v1::RecordTimestampAnnotatedTrackerEntryT>& entries, const PlayerRecordEntryFilter& filter);
EntryReferences<v1::RecordTimestampImuBeaconEntryT> filterEntries(
    const Entries<v1::RecordTimestampImuBeaconEntryT>& entries, const PlayerRecordEntryFilter& filter);
EntryReferences<v1::RecordTimestampCameraFrameMaskEntryT> filterEntries(
    const Entries<v1::RecordTimestampCameraFrameMaskEntryT>& entries, const PlayerRecordEntryFilter& filter);
EntryReferences<v1::RecordTimestampAnnotatedTrackerSegmentationEntryT> filterEntries(
    const Entries<v1::RecordTimestampAnnotatedTrackerSegmentationEntryT>& entries,
    const PlayerRecordEntryFilter& filter);
EntryReferences<v1::RecordTimestampUwbTagMeasureEntryT> filterEntries(
    const Entries<v1::RecordTimestampUwbTagMeasureEntryT>& entries, const PlayerRecordEntryFilter& filter);
EntryReferences<v1::RecordTimestampUwbAnchorMeasureEntryT> filterEntries(
    const Entries<v1::RecordTimestampUwbAnchorMeasureEntryT>& entries, const PlayerRecordEntryFilter& filter);
EntryReferences<v1::RecordTimestampDebugReportEntryT> filterEntries(
    const Entries<v1::RecordTimestampDebugReportEntryT>& entries, const PlayerRecordEntryFilter& filter);

} // namespace lumivexio::details
