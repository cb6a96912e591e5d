/*
 * Reads a recording of UWB tag measures and annotated trackers into memory, then writes its state
 * at a given time into a show's tags. A replay draws on what the last successful load stored.
 * Recorded tags are matched by serial and change only their timecode values, whereas annotations
 * take over a tag's ordinary values, with the tracker's name as serial.
 */
#include "sensors/ElikoPlayback.h"

#include "model/Show.h"
#include "model/Timecode.h"
#include "model/Uwb.h"
#include "model/UwbTagList.h"

#include "lumivexio/AnnotationReading.h"
#include "lumivexio/Player.h"
#include "lumivexio/PlayerRecordEntryFilter.h"

#include <algorithm>
#include <exception>

namespace tesmir {

namespace {

QVector3D toVector(const lumivexio::v1::Vector3& v)
{
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

// The match is exact and the first one wins; nullptr tells replayAnnotations to append a tag.
UwbTag* findTag(const UwbTagList& tags, const std::string& serial)
{
    for (const auto& row : tags.rows()) {
        if (row.item->serial().toStdString() == serial)
            return row.item;
    }
    return nullptr;
}

} // namespace

std::optional<QString> ElikoPlayback::load(const QString& path)
{
    // Everything is read into locals first and the members are assigned last, so an exception
    // while reading keeps the previous recording and returns its text. An empty optional means
    // success.
    try {
        const std::string file = path.toStdString();
        lumivexio::Player player(file);
        lumivexio::UwbTagModel tags;
        for (auto& meta : player.readUwbTagMetas())
            tags.addMeta(std::move(meta));
        auto filter = lumivexio::PlayerRecordEntryFilter::filterAll();
        filter.uwbTagMeasures.reset();
        player.setPosition(std::chrono::milliseconds(0));
        // The entry at the start position is read before the first advance; testing goToNext first
        // would skip it.
        do {
            for (auto& measure : player.readRecordEntry(filter).uwbTagMeasures)
                tags.addMeasure(std::move(measure));
        } while (player.goToNext());
        auto trackers = lumivexio::utils::readAnnotatedTrackerModel(file, {false});
        _uwbTagModel = std::move(tags);
        _annotatedTrackerModel = std::move(trackers);
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return std::nullopt;
}

bool ElikoPlayback::playing(const Show& show)
{
    const Timecode* timecode = show.timecodeObject();
    return timecode && timecode->playbackEnabled() && timecode->connected();
}

void ElikoPlayback::stopTimecodeMeasures(Show& show)
{
    for (const auto& row : show.uwbObject()->tags()->rows())
        row.item->setConnectedTimecode(false);
}

void ElikoPlayback::replayAt(Show& show, std::uint64_t t) const
{
    replayTags(show, t);
    if (show.playAnnotationAsTag())
        replayAnnotations(show, t);
    else
        switchOffAnnotations(show);
}

void ElikoPlayback::replayTags(Show& show, std::uint64_t t) const
{
    const auto metas = _uwbTagModel.entries();
    for (const auto& row : show.uwbObject()->tags()->rows()) {
        UwbTag* tag = row.item;
        const std::string serial = tag->serial().toStdString();
        const auto meta = std::find_if(metas.begin(), metas.end(), [&](const auto& m) { return m.serial == serial; });
        // A tag that the recording doesn't know is disconnected without the signal below.
        if (meta == metas.end()) {
            tag->setConnectedTimecode(false);
            continue;
        }
        const auto measure = _uwbTagModel.getMeasure(meta->uid, lumivexio::Milliseconds(t));
        // The position alone decides the connection. Without one the tag keeps its last position
        // and sequence number, yet the signal still goes out.
        tag->setConnectedTimecode(measure.position != nullptr);
        if (measure.position) {
            // Counts replays that have a position, not distinct measures: replaying the same time
            // twice takes 7 to 9.
            tag->setTimecodeSequenceNumber(tag->timecodeSequenceNumber() + 1);
            tag->setPositionTimecode(toVector(*measure.position));
        }
        if (measure.position_std)
            tag->setStandardDeviationTimecode(toVector(*measure.position_std));
        emit tag->measureTimecodeAvailable();
    }
}

void ElikoPlayback::replayAnnotations(Show& show, std::uint64_t t) const
{
    UwbTagList* tags = show.uwbObject()->tags();
    const lumivexio::Milliseconds time(t);
    for (const std::uint32_t uid : _annotatedTrackerModel.entryUids()) {
        const std::string name = _annotatedTrackerModel.getName(uid);
        const bool alive = _annotatedTrackerModel.isAlive(uid, time);
        const auto measure = _annotatedTrackerModel.getMeasure(uid, time);
        // An incomplete measure leaves an existing tag as it was, connection included, and creates
        // none.
        if (!measure || !measure->position || !measure->scale)
            continue;
        // Shared by both branches below, so a new tag and a found one are filled in alike.
        const auto change = [&](UwbTag* tag) {
            const QString text = QString::fromStdString(name);
            tag->setSerial(text);
            tag->setName(text);
            // This mark is how switchOffAnnotations finds these tags again.
            tag->setKitName(ANNOTATION_KIT);
            tag->setConnected(alive);
            // Stays true once set: a tracker alive and then gone ends up disconnected but still
            // received once.
            tag->setMeasureReceivedOnce(tag->measureReceivedOnce() || alive);
            tag->setPosition(toVector(*measure->position));
            tag->setStandardDeviation(toVector(*measure->scale));
            if (alive)
                emit tag->measureAvailable();
        };
        if (UwbTag* tag = findTag(*tags, name))
            change(tag);
        else
            tags->append(change);
    }
}

void ElikoPlayback::switchOffAnnotations(Show& show)
{
    // The tags stay in the list, so a later replayAnnotations finds them by serial instead of
    // appending duplicates.
    for (const auto& row : show.uwbObject()->tags()->rows()) {
        if (row.item->kitName() == ANNOTATION_KIT) {
            row.item->setConnected(false);
            row.item->setPosition({});
        }
    }
}

} // namespace tesmir
