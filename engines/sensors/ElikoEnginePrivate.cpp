/*
 * Turns parsed server records into changes on the show's tags and anchors. A handler packs the new
 * values into a change function, and updateTag or updateAnchor runs it on the matching row or
 * hands it to the list to append. Positions get the show's offset first. The server's clock, kept
 * from the last information record, decides whether a tag entry is too old. Without a show,
 * records leave the lists alone.
 */
#include "engines/sensors/ElikoEnginePrivate.h"

#include "engines/sensors/ElikoEngine.h"
#include "engines/sensors/TimecodeFilterEngine.h"

#include "model/show/Show.h"
#include "model/show/Uwb.h"
#include "model/show/UwbAnchorList.h"
#include "model/show/UwbTagList.h"

#include <algorithm>

namespace tesmir {

namespace {

// Scans the rows in order and returns the first match. The null at the end is cast so that both
// returns deduce the same pointer type.
template <class List, class Key>
auto* findItem(const List& list, const std::string& key, Key keyOf)
{
    for (const auto& row : list.rows()) {
        if (keyOf(*row.item).toStdString() == key)
            return row.item;
    }
    return static_cast<typename List::Item*>(nullptr);
}

} // namespace

// With a period of 2000 and ticks of 40 ms, the first call returns true, then the next true comes
// at 2040 ms, since exactly 2000 is not yet past the period. The 40 ms excess is dropped, not
// carried over.
bool ElikoEnginePrivate::PollTimer::advance(std::uint64_t dt)
{
    elapsedMs += dt;
    if (started && elapsedMs <= periodMs)
        return false;
    started = true;
    elapsedMs = 0;
    return true;
}

// The callbacks capture this and the transport and client keep pointers into this object, so it
// must stay at one address. The transport member is declared before the client that takes its
// address.
ElikoEnginePrivate::ElikoEnginePrivate(ElikoEngine* owner)
    : engine(owner)
    , restartElikoTimer(new QTimer(owner))
    , transport(this, owner)
    , api(&transport)
    , tcFilter(new TimecodeFilterEngine(owner))
{
    restartElikoTimer->setObjectName("restartElikoTimer");
    restartElikoTimer->setSingleShot(true);
    tcFilter->setObjectName("tcFilter");
    parser.maxSentenceSize = MAX_SENTENCE_BYTES;
    api.onTagBattery = [this](const elikopp::TagBattery& battery) { handle(battery); };
    api.onAnchorCoord = [this](const elikopp::AnchorCoord& anchor) { handle(anchor); };
    api.onCoordE = [this](const elikopp::CoordE& coord) { handle(coord); };
}

// Needs a show; the handlers that call it check for one first.
QVector3D ElikoEnginePrivate::withOffset(float x, float y, float z) const
{
    const QVector3D offset = show->elikoXYZOffset();
    return {x + offset.x(), y + offset.y(), z + offset.z()};
}

void ElikoEnginePrivate::handle(const elikopp::Tag& tag)
{
    if (!show)
        return;
    const QVector3D position = withOffset(tag.x, tag.y, tag.z);
    // Before the first information record there is no clock to compare with, so no tag is stale.
    // With the server at 100 s, an entry stamped 94 is stale and one stamped 95 is not.
    const bool stale = infoReceived && serverTimeNow - tag.timestamp.count() > STALE_TAG_SECONDS;
    updateTag(tag.serial, [&](UwbTag* item) {
        item->setSerial(QString::fromStdString(tag.serial));
        item->setName(QString::fromStdString(tag.name));
        item->setPosition(position);
        // A fresh entry does not connect the tag; that is left to a coordinate record.
        if (stale)
            item->setConnected(false);
    });
}

void ElikoEnginePrivate::handle(const elikopp::CoordE& coord)
{
    if (!show)
        return;
    const QVector3D position = withOffset(coord.x, coord.y, coord.z);
    updateTag(coord.serial, [&](UwbTag* item) {
        item->setSerial(QString::fromStdString(coord.serial));
        item->setPosition(position);
        item->setStandardDeviation({coord.stdX, coord.stdY, coord.stdZ});
        item->setMeasureReceivedOnce(true);
        item->setConnected(true);
        item->setInformation(QString::fromStdString(coord.information));
        item->setSequenceNumber(coord.sequenceNumber);
        // Emitted last, so listeners read the complete new measure.
        emit item->measureAvailable();
    });
}

void ElikoEnginePrivate::handle(const elikopp::TagBattery& battery)
{
    const double level = std::clamp(static_cast<double>(battery.level), 0.0, 1.0);
    updateTag(battery.serial, [&](UwbTag* item) {
        item->setSerial(QString::fromStdString(battery.serial));
        item->setBattery(level);
    });
}

void ElikoEnginePrivate::handle(const elikopp::AnchorCoord& anchor)
{
    if (!show)
        return;
    const QVector3D position = withOffset(anchor.x, anchor.y, anchor.z);
    updateAnchor(anchor.name, [&](UwbAnchor* item) {
        item->setName(QString::fromStdString(anchor.name));
        item->setConnected(anchor.state == 3);
        item->setPosition(position);
    });
}

void ElikoEnginePrivate::handleInfo(const elikopp::Info& info)
{
    serverTimeNow = info.timeNow.count();
    infoReceived = true;
}

// The change must set the serial: a tag appended without it would not be found by the next record
// and would be added again.
void ElikoEnginePrivate::updateTag(const std::string& serial, const std::function<void(UwbTag*)>& change)
{
    if (!show)
        return;
    UwbTagList* tags = show->uwbObject()->tags();
    if (UwbTag* tag = findItem(*tags, serial, [](const UwbTag& t) { return t.serial(); }))
        change(tag);
    else
        tags->append(change);
}

void ElikoEnginePrivate::updateAnchor(const std::string& name, const std::function<void(UwbAnchor*)>& change)
{
    if (!show)
        return;
    UwbAnchorList* anchors = show->uwbObject()->anchors();
    if (UwbAnchor* anchor = findItem(*anchors, name, [](const UwbAnchor& a) { return a.name(); }))
        change(anchor);
    else
        anchors->append(change);
}

void ElikoEnginePrivate::markTagsDisconnected()
{
    if (!show)
        return;
    for (const auto& row : show->uwbObject()->tags()->rows()) {
        row.item->setConnected(false);
        row.item->setMeasureReceivedOnce(false);
    }
}

} // namespace tesmir
