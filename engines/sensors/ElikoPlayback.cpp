/*
 * Reads a recording into a tag model and an annotation model, then writes their values for a given
 * time into the show's tags. Recorded tag measures go only to tags the show already has, in
 * separate timecode fields. Annotations use the ordinary position and connection fields and can
 * append tags, which are recognised later by their kit name.
 */
#include "engines/sensors/ElikoPlayback.h"

#include "common/qt/Finite.h"
#include "model/show/Show.h"
#include "model/show/Timecode.h"
#include "model/show/Uwb.h"
#include "model/show/UwbTagList.h"

#include "lumivexio/AnnotationReading.h"
#include "lumivexio/Player.h"
#include "lumivexio/PlayerRecordEntryFilter.h"

#include <algorithm>
#include <exception>

namespace tesmir {

namespace {

// The recorded vector as the tags hold it; none when a component is no finite float.
std::optional<QVector3D> toVector(const lumivexio::v1::Vector3* v)
{
    using common::qt::fitsFloat;
    if (!v || !fitsFloat(v->x()) || !fitsFloat(v->y()) || !fitsFloat(v->z()))
        return std::nullopt;
    return QVector3D(static_cast<float>(v->x()), static_cast<float>(v->y()), static_cast<float>(v->z()));
}

UwbTag* findTag(const UwbTagList& tags, const std::string& serial)
{
    for (const auto& row : tags.rows()) {
        if (row.item->serial().toStdString() == serial)
            return row.item;
    }
    return nullptr;
}

} // namespace

// Returns the error text on failure and nothing on success, so an empty optional means the
// recording is loaded.
std::optional<QString> ElikoPlayback::load(const QString& path)
{
    lumivexio::Player player;
    try {
        player.open(path.toStdString());
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return load(player);
}

// Both models are built in locals and moved into the members only after all reading has succeeded,
// so a failed load keeps the previous recording whole.
std::optional<QString> ElikoPlayback::load(lumivexio::Player& player)
{
    try {
        lumivexio::UwbTagModel tags;
        for (auto& meta : player.readUwbTagMetas())
            tags.addMeta(std::move(meta));
        auto filter = lumivexio::PlayerRecordEntryFilter::filterAll();
        filter.uwbTagMeasures.reset();
        // The player may come in at any position, so reading restarts at zero. The loop reads
        // before it advances; advancing first would skip the entry at the start.
        player.setPosition(std::chrono::milliseconds(0));
        do {
            for (auto& measure : player.readRecordEntry(filter).uwbTagMeasures)
                tags.addMeasure(std::move(measure));
        } while (player.goToNext());
        auto trackers = lumivexio::utils::readAnnotatedTrackerModel(player, {false});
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
        // A tag that is not in the recording loses its timecode connection and gets no signal.
        if (meta == metas.end()) {
            tag->setConnectedTimecode(false);
            continue;
        }
        const auto measure = _uwbTagModel.getMeasure(meta->uid, lumivexio::Milliseconds(t));
        const auto position = toVector(measure.position.get());
        const auto deviation = toVector(measure.position_std.get());
        // A missing deviation is accepted, but one that is present and does not fit a float
        // rejects the whole measure. Position (1, 2, 3) without a deviation is valid and leaves
        // the tag's previous deviation in place; with an infinite deviation component it is not
        // valid.
        const bool valid = position && (deviation || !measure.position_std);
        tag->setConnectedTimecode(valid);
        if (valid) {
            tag->setTimecodeSequenceNumber(tag->timecodeSequenceNumber() + 1);
            tag->setPositionTimecode(*position);
            if (deviation)
                tag->setStandardDeviationTimecode(*deviation);
        }
        // Fires for an invalid measure too, with the sequence number and position unchanged;
        // listeners can tell the two apart by the timecode connection.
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
        const auto position = measure ? toVector(measure->position.get()) : std::nullopt;
        const auto scale = measure ? toVector(measure->scale.get()) : std::nullopt;
        // Without both a usable position and scale the tag is neither created nor changed.
        if (!position || !scale)
            continue;
        const auto change = [&](UwbTag* tag) {
            const QString text = QString::fromStdString(name);
            // The annotation's name serves as the serial, which is how findTag meets the same tag
            // again at the next replay instead of appending another.
            tag->setSerial(text);
            tag->setName(text);
            // Marks the tag for switchOffAnnotations, which finds its rows by this value.
            tag->setKitName(ANNOTATION_KIT);
            tag->setConnected(alive);
            // Once the annotation has been alive this stays true, even when a later time finds it
            // no longer alive.
            tag->setMeasureReceivedOnce(tag->measureReceivedOnce() || alive);
            tag->setPosition(*position);
            // The annotation's scale takes the place of a measured deviation.
            tag->setStandardDeviation(*scale);
            if (alive)
                emit tag->measureAvailable();
        };
        if (UwbTag* tag = findTag(*tags, name))
            change(tag);
        else
            tags->append(change);
    }
}

// Runs at each replay while annotations are not played as tags. The rows stay in the list,
// disconnected and moved to the origin, so replayAnnotations can take them up again by serial.
void ElikoPlayback::switchOffAnnotations(Show& show)
{
    for (const auto& row : show.uwbObject()->tags()->rows()) {
        if (row.item->kitName() == ANNOTATION_KIT) {
            row.item->setConnected(false);
            row.item->setPosition({});
        }
    }
}

} // namespace tesmir
