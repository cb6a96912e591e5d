/*
 * Keeps a replay player on the file the show names and loads the annotations that belong to it.
 * Each update hands the path to the player, opens it if it is closed and the file has not been
 * tried in its present state, then runs the two simulators. The last try is remembered as a path
 * and modification time, which a start forgets. Annotations are cached by source path, apart from
 * that record.
 */
#include "engines/recording/PlayerEngine.h"

#include "common/Assign.h"
#include "lumivexio/AnnotationReading.h"
#include "lumivexio/Player.h"
#include "model/Logger.h"

#include <QDir>
#include <QFileInfo>

namespace tesmir {

PlayerEngine::PlayerEngine(QObject* parent)
    : BaseEngine(parent)
    , _simulatedDevices(new lumivex::DeviceList(this))
    , _player(new tvex::Player(this))
    , _adapter(new tvex::PlayerToDevicesAdapter(this))
    , _noise(std::random_device{}())
{
    _player->setObjectName(QStringLiteral("playerSimulator"));
    _player->setVerifyCrc(false);
    _player->setVerifyFlatbuffers(false);
    _player->setLoop(true);
    _player->setTryFetchCompleteFrame(true);
    _adapter->setDevices(_simulatedDevices);
    _adapter->setPlayer(_player);
    // Every open, also the player's own restarts, counts as a try of that source.
    connect(_player, &tvex::IPlayer::isOpenChanged, this, [this](bool open) {
        // Reads the path from the player, since an open can happen outside openChangedSource.
        if (open)
            _lastOpened = sourceState(_player->source());
    });
}

PlayerEngine::~PlayerEngine() = default;

void PlayerEngine::fillSlot(EngineSlots& places)
{
    places.fill(EngineSlotId::Player, [](QObject* parent) { return new PlayerEngine(parent); });
}

bool PlayerEngine::setDetection2DModel(IDetection2DModel* model)
{
    return common::assignPointer(this, _detection2DModel, model, &PlayerEngine::detection2DModelChanged);
}

bool PlayerEngine::setTrack2DModel(ITrack2DModel* model)
{
    return common::assignPointer(this, _track2DModel, model, &PlayerEngine::track2DModelChanged);
}

bool PlayerEngine::setDetection3DModel(IDetection3DModel* model)
{
    return common::assignPointer(this, _detection3DModel, model, &PlayerEngine::detection3DModelChanged);
}

// The next tick opens the show's file, even one that failed before.
void PlayerEngine::onStart() { _lastOpened.reset(); }

void PlayerEngine::onStop() { _player->stop(); }

void PlayerEngine::onUpdate(qulonglong dt)
{
    if (!show())
        return;
    const auto path = show()->playbackSimulatorFilepath();
    // The source must be set before openChangedSource, whose open call passes no path.
    _player->setSource(path);
    openChangedSource(path);
    onUpdateOsselSimulator(dt);
    onUpdateVornSimulator(dt);
}

PlayerEngine::OpenedSource PlayerEngine::sourceState(const QString& path)
{
    // A missing file has an invalid time, so the state changes, and a new try follows, once the
    // file appears.
    return {path, QFileInfo(path).lastModified()};
}

void PlayerEngine::openChangedSource(const QString& path)
{
    // A closed player is opened on a new source; a source that failed is not retried on every
    // tick, only once the file changes.
    if (_player->isOpen() || path.isEmpty())
        return;
    const auto state = sourceState(path);
    if (_lastOpened && *_lastOpened == state)
        return;
    // Recorded before the open, so a failed attempt also counts and the next tick returns at the
    // comparison above.
    _lastOpened = state;
    _player->open();
}

QString PlayerEngine::annotationPathFor(const QString& source)
{
    const QFileInfo info(source);
    // baseName stops at the first dot: "/data/run.2.lumivex" gives "/data/run.lvannotation".
    return info.absoluteDir().absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral(".lvannotation");
}

void PlayerEngine::readAnnotations()
{
    const auto source = _player->source();
    // Set only after a successful load, so the same path returns at once with the annotations
    // held. A different path clears both before anything is read.
    if (_annotationSource) {
        if (*_annotationSource == source)
            return;
        _annotationSource.reset();
    }
    _annotations.reset();
    if (source.isEmpty() || !QFileInfo::exists(source))
        return;
    const auto annotationPath = annotationPathFor(source);
    Logger::PLAYERENGINE->debug("Try to open lvannotation from \"{}\"", annotationPath.toStdString());
    try {
        lumivexio::Player reader(annotationPath.toStdString());
        lumivexio::AnnotatedTrackerModel model;
        lumivexio::utils::details::readAnnotatedTrackerMetaToModel(reader, model, true);
        lumivexio::utils::details::readAnnotatedTrackerMeasuresToModel(reader, model, true);
        // Reached only when both reads succeed. An exception in either leaves _annotations empty,
        // so a half-filled model is discarded and the recording itself is read next.
        _annotations = std::move(model);
    } catch (const std::exception& e) {
        Logger::PLAYERENGINE->warn("Fail to load from lvannotation, load annotations from lumivex: {}", e.what());
    }
    if (!_annotations) {
        try {
            _annotations = lumivexio::utils::readAnnotatedTrackerModel(source.toStdString(), {true});
        } catch (const std::exception& e) {
            Logger::PLAYERENGINE->warn("Fail to load from lumivex: {}", e.what());
            // Leaves _annotationSource unset, so the next call tries both files again.
            return;
        }
    }
    _annotationSource = source;
}

} // namespace tesmir
