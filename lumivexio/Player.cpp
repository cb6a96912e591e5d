/*
 * Forwards playback calls to one private object that holds the open file, the record's meta, the
 * index of entries and the read settings. Position, stepping and the counts of the availability
 * family are answered from the index, while reads of entries and descriptions go through the
 * private object. The position lives in the index alone, so a step changes what the next count or
 * read refers to. Stepping asks for an open file first; plain queries do not and fall back to
 * values such as 0.
 */
#include "lumivexio/Player.h"

#include "lumivexio/PlayerPrivate.h"

#include <gsl/util>

#include <stdexcept>

namespace lumivexio {

using std::chrono::milliseconds;

namespace {

using details::TimestampList;
using References = details::PlayerIndex::References;

// The counts of the availability family, by list; a device frame counts once.
std::size_t frames(References references)
{
    return details::countOf(references, TimestampList::CameraFrames)
        + details::countOf(references, TimestampList::DeviceFrames);
}

// Makes the list a template argument, so that each instantiation is a plain function whose address
// fits the pointer parameter of goToNextHolding.
template <TimestampList List>
std::size_t countOfList(References references)
{
    return details::countOf(references, List);
}

constexpr auto depthMaps = countOfList<TimestampList::DepthMapFrames>;
constexpr auto imuBeacons = countOfList<TimestampList::ImuBeacons>;
constexpr auto annotatedTrackers = countOfList<TimestampList::AnnotatedTrackers>;
constexpr auto cameraFrameMasks = countOfList<TimestampList::CameraFrameMasks>;
constexpr auto segmentations = countOfList<TimestampList::AnnotatedTrackerSegmentations>;

// Searches the entries after the current one and leaves the position alone when none has a nonzero
// count.
bool goToNextHolding(PlayerPrivate& player, std::size_t (*count)(References))
{
    // Checked first, so that false can only mean that no later entry matches, not that there is no
    // file.
    player.requireOpen();
    return player.index.goToNext([count](References references) { return count(references) != 0; });
}

// The stored date, or the timestamp in the form dates are written in.
std::string dateOr(const v1::RecordMetaTimestampT* dates, const std::string v1::RecordMetaTimestampT::*text,
    Milliseconds timestamp)
{
    // A missing table and an empty text both count as no date.
    if (dates && !(dates->*text).empty())
        return dates->*text;
    return details::timePointToRfc3339(details::NanosecondTimePoint(timestamp));
}

} // namespace

// The private object must exist before open is called, since open works on it. When open throws,
// the exception leaves the constructor and no player comes into being.
Player::Player(std::string_view path) : _d(std::make_unique<PlayerPrivate>())
{
    if (!path.empty())
        open(path);
}

// Defaulted here and not in the header, because unique_ptr needs the complete PlayerPrivate to
// delete it and the header only declares the class.
Player::~Player() = default;
// Moves just the pointer. The source is left with a null `_d`, which the other methods dereference
// without a check.
Player::Player(Player&& other) noexcept = default;
Player& Player::operator=(Player&& other) noexcept = default;

void Player::open(std::string_view path) { _d->open(path); }

void Player::close() { _d->reset(); }

bool Player::isOpen() const { return _d->file.isOpen(); }

bool Player::exists(std::string_view path) { return RecordFile::exists(path); }

std::uint64_t Player::size() const { return _d->file.isOpen() ? _d->file.size() : 0; }

bool Player::verifyCrc() const { return _d->verifyCrc; }

// The flag is kept even while closed, for a later open to apply; a file that is already open is
// told at once.
void Player::setVerifyCrc(bool verify)
{
    _d->verifyCrc = verify;
    if (_d->file.isOpen())
        _d->file.setVerifyCrc(verify);
}

bool Player::verifyFlatbuffers() const { return _d->verifyFlatbuffers; }

void Player::setVerifyFlatbuffers(bool verify)
{
    _d->verifyFlatbuffers = verify;
    if (_d->file.isOpen())
        _d->file.setVerifyFlatbuffers(verify);
}

void Player::setCameraFrameProvider(details::CameraFrameProvider provider)
{
    _d->cameraFrameProvider = std::move(provider);
}

std::int32_t Player::versionMajor() const { return _d->meta.version ? _d->meta.version->major : 0; }

std::int32_t Player::versionMinor() const { return _d->meta.version ? _d->meta.version->minor : 0; }

// The stored uuid is a vector that may have any length, so it is checked before it is converted.
Uuid Player::uuid() const
{
    return isVectorValidUuid(_d->meta.uuid) ? createUuidFromVector(_d->meta.uuid) : emptyUuid();
}

bool Player::syncWithTimecode() const { return _d->meta.sync_with_timecode; }

std::string Player::createdAt() const
{
    return dateOr(_d->meta.meta_timestamp.get(), &v1::RecordMetaTimestampT::created_at, startTimestamp());
}

std::string Player::lastEditedAt() const
{
    return dateOr(_d->meta.meta_timestamp.get(), &v1::RecordMetaTimestampT::last_edited_at, endTimestamp());
}

// Parses the text that createdAt returns, so without a stored date the start timestamp is
// formatted and then parsed back.
details::NanosecondTimePoint Player::createdAtTimePoint() const { return details::rfc3339ToTimePoint(createdAt()); }

details::NanosecondTimePoint Player::lastEditedAtTimePoint() const
{
    return details::rfc3339ToTimePoint(lastEditedAt());
}

milliseconds Player::duration() const { return _d->index.duration(); }

milliseconds Player::position() const { return _d->index.position(); }

// Does not ask for an open file, unlike the stepping methods; with an empty index the call has no
// effect.
void Player::setPosition(milliseconds position) { _d->index.setPosition(position); }

bool Player::hasNext() const { return _d->index.hasNext(); }

bool Player::hasPrevious() const { return _d->index.hasPrevious(); }

bool Player::goToNext()
{
    _d->requireOpen();
    return _d->index.goToNext();
}

bool Player::goToPrevious()
{
    _d->requireOpen();
    return _d->index.goToPrevious();
}

bool Player::goToNext(const EntryPredicate& predicate) { return goToNextWithPredicate(predicate); }

// Steps entry by entry, because the predicate wants the object form, which is obtained for the
// current position only. From entry 2 of 0 to 5, with a match at 4, it visits 3 and 4 and stays;
// without a match it runs to 5 and is put back to 2.
bool Player::goToNextWithPredicate(const EntryPredicate& predicate)
{
    _d->requireOpen();
    if (!predicate)
        throw std::invalid_argument("goToNextWithPredicate: please provide valid predicate");
    // Declared before the guard, which refers to it: locals are destroyed in reverse order, so it
    // is still alive when the guard runs.
    bool found = false;
    // Where it was when none satisfies the predicate, or the predicate throws.
    const auto restore = gsl::finally([this, &found, mark = _d->index.mark()] {
        if (!found)
            _d->index.restore(mark);
    });
    // A successful step means there is a current entry, so the pointer can be dereferenced.
    while (!found && _d->index.goToNext())
        found = predicate(*_d->currentObjectEntry());
    return found;
}

milliseconds Player::forwardPeriod() const { return _d->index.forwardPeriod(); }

milliseconds Player::backwardPeriod() const { return _d->index.backwardPeriod(); }

Milliseconds Player::startTimestamp() const { return _d->index.start(); }

Milliseconds Player::endTimestamp() const { return _d->index.end(); }

std::optional<Milliseconds> Player::implicitStartTimestamp() const { return _d->index.implicitStart(); }

std::optional<Milliseconds> Player::implicitEndTimestamp() const { return _d->index.implicitEnd(); }

// With an empty index the position is 0, so this is the start timestamp.
Milliseconds Player::absolutePosition() const { return toAbsoluteTimestamp(position()); }

Milliseconds Player::toAbsoluteTimestamp(milliseconds position) const
{
    return _d->index.toAbsoluteTimestamp(position);
}

milliseconds Player::toRelativeMs(Milliseconds timestamp) const { return _d->index.toRelativeMs(timestamp); }

// The callback is checked before the entry, so an empty one is refused even when there is nothing
// to count.
std::size_t Player::countAvailable(const EntryCount& count) const
{
    if (!count)
        throw std::invalid_argument("countAvailableAtCurrentRecordTimestampEntry: please provide callback");
    const auto* entry = _d->currentObjectEntry();
    return entry ? count(*entry) : 0;
}

// These six count the references the index holds for the current entry, without needing its object
// form as countAvailable does.
std::size_t Player::framesAvailable() const { return frames(_d->index.current()); }
std::size_t Player::depthMapsAvailable() const { return depthMaps(_d->index.current()); }
std::size_t Player::imuBeaconsAvailable() const { return imuBeacons(_d->index.current()); }
std::size_t Player::annotatedTrackersAvailable() const { return annotatedTrackers(_d->index.current()); }
std::size_t Player::cameraFrameMasksAvailable() const { return cameraFrameMasks(_d->index.current()); }
std::size_t Player::annotatedTrackerSegmentationAvailable() const { return segmentations(_d->index.current()); }

// Each search uses the same count function as its query above, so after a true result the matching
// query is not 0.
bool Player::goToNextFramesAvailable() { return goToNextHolding(*_d, frames); }
bool Player::goToNextDepthMapsAvailable() { return goToNextHolding(*_d, depthMaps); }
bool Player::goToNextImuBeaconsAvailable() { return goToNextHolding(*_d, imuBeacons); }
bool Player::goToNextAnnotatedTrackersAvailable() { return goToNextHolding(*_d, annotatedTrackers); }
bool Player::goToNextCameraFrameMasksAvailable() { return goToNextHolding(*_d, cameraFrameMasks); }
bool Player::goToNextAnnotatedTrackerSegmentationAvailable() { return goToNextHolding(*_d, segmentations); }

std::vector<v1::DeviceT> Player::readDevices() const { return _d->readDevices(); }

// Here and below, the type to read is spelled out beside the list in the meta, so the two must be
// changed together.
std::vector<v1::AnnotatedTrackerMetaT> Player::readAnnotatedTrackerMetas() const
{
    return _d->readAll<v1::AnnotatedTrackerMetaT>(_d->meta.tracker_metas);
}

std::vector<v1::ActionAreaT> Player::readActionAreas() const
{
    return _d->readAll<v1::ActionAreaT>(_d->meta.action_areas);
}

std::vector<v1::UwbTagMetaT> Player::readUwbTagMetas() const
{
    return _d->readAll<v1::UwbTagMetaT>(_d->meta.uwb_tag_metas);
}

std::vector<v1::UwbAnchorMetaT> Player::readUwbAnchorMetas() const
{
    return _d->readAll<v1::UwbAnchorMetaT>(_d->meta.uwb_anchor_metas);
}

std::vector<v1::UwbSystemMetaT> Player::readUwbSystemMetas() const
{
    return _d->readAll<v1::UwbSystemMetaT>(_d->meta.uwb_system_metas);
}

// Starts from an empty entry, so there is no storage to reuse; a loop over many entries is better
// served by the overload that fills the caller's entry.
PlayerRecordEntry Player::readRecordEntry(const PlayerRecordEntryFilter& filter) const
{
    PlayerRecordEntry entry;
    _d->readRecordEntry(filter, entry);
    return entry;
}

void Player::readRecordEntry(PlayerRecordEntry& entry, const PlayerRecordEntryFilter& filter) const
{
    _d->readRecordEntry(filter, entry);
}

PlayerRecordEntry Player::readCompleteRecordEntry(milliseconds maxSpan, const PlayerRecordEntryFilter& filter) const
{
    return _d->readCompleteRecordEntry(maxSpan, filter);
}

} // namespace lumivexio
