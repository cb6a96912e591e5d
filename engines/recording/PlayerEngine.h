#pragma once

#include "engines/BaseEngine.h"
#include "engines/EngineSlots.h"
#include "engines/recording/Player.h"
#include "engines/recording/PlayerToDevicesAdapter.h"
#include "lumivex/DeviceList.h"
#include "lumivexio/AnnotatedTrackerModel.h"

#include <QDateTime>
#include <QString>

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace tesmir {

class IDetection2DModel;
class IDetection3DModel;
class ITrack2DModel;

// Replays the record file the show names: its player (looping, complete seeks) feeds a list of
// simulated devices through the adapter, and on every tick the camera device simulator mirrors
// them into the show's devices of the same serial while the show's switch is on; the tracking-core
// simulator turns the record's annotations into the show's trackers and into the results the
// core would report to the view models, while its switch is on. A source that failed to open is
// tried again only once its path or modification time changes. Main thread.
class PlayerEngine : public BaseEngine {
    Q_OBJECT

public:
    explicit PlayerEngine(QObject* parent = nullptr);
    ~PlayerEngine() override;

    // The root engine's last place: the engine reads the show on each tick, so it is handed no
    // lists.
    static void fillSlot(EngineSlots& places);

    tvex::Player* player() const { return _player; }
    tvex::PlayerToDevicesAdapter* adapter() const { return _adapter; }
    const lumivex::DeviceList* simulatedDevices() const { return _simulatedDevices; }
    const std::optional<lumivexio::AnnotatedTrackerModel>& annotations() const { return _annotations; }

    // Where the annotations of a record lie: beside it, named by its file name up to the first
    // dot, with the suffix "lvannotation".
    static QString annotationPathFor(const QString& source);
    // Loads the annotations of the player's source unless they are loaded already: the
    // annotation file beside it first, else the record's own.
    void readAnnotations();

    // Where the tracking-core simulator hands its results; none is owned.
    IDetection2DModel* detection2DModel() const { return _detection2DModel; }
    ITrack2DModel* track2DModel() const { return _track2DModel; }
    IDetection3DModel* detection3DModel() const { return _detection3DModel; }
    virtual bool setDetection2DModel(IDetection2DModel* model);
    virtual bool setTrack2DModel(ITrack2DModel* model);
    virtual bool setDetection3DModel(IDetection3DModel* model);
    // The detections' noise starts afresh from `seed` (from the system's random source by default).
    void setVornSimulatorSeed(std::uint32_t seed) { _noise.seed(seed); }

    // At most this many annotated trackers are simulated, numbered 1 on.
    static constexpr int MAX_SIMULATED_TRACKERS = 16;

public slots:
    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong dt) override;

    void onUpdateOsselSimulator(qulonglong dt);
    void onUpdateOsselDeviceSimulator(qulonglong dt, const lumivex::Device& simulated);
    void onUpdateVornSimulator(qulonglong dt);
    // The work of one tick at a player position, once the switch, the annotations and a moved
    // position allowed it.
    void runVornSimulation(int position);

signals:
    void detection2DModelChanged();
    void track2DModelChanged();
    void detection3DModelChanged();

private:
    struct OpenedSource {
        QString path;
        QDateTime modified;
        bool operator==(const OpenedSource& other) const { return path == other.path && modified == other.modified; }
    };
    static OpenedSource sourceState(const QString& path);
    void openChangedSource(const QString& path);
    lumivex::Device* showDeviceWithSerial(const QString& serial) const;
    lumivex::Device* createShowDevice(const lumivex::Device& simulated);
    void mirrorCamera(lumivex::Device& device, const lumivex::Camera& simulated);
    void leavePlayback(lumivex::Device& device);

    // PlayerEngineVornSimulator.cpp
    struct SimulatedTracker {
        int uid;
        float x, y, z;
        float sizeX, sizeY, sizeZ;
        double validity;
    };
    void stopVornSimulation();
    // Empties each result model not kept.
    void clearResults(bool keepDetections, bool keepTracks, bool keep3D);
    std::vector<SimulatedTracker> simulatedTrackers(int position) const;
    void driveShowTrackers(const std::vector<SimulatedTracker>& trackers);
    void simulate2DResults(const std::vector<SimulatedTracker>& trackers, IDetection2DModel* detections, ITrack2DModel* tracks);
    void simulate3DResults(const std::vector<SimulatedTracker>& trackers, IDetection3DModel* detections);
    // A noise factor in [−1, 1] in steps of 0.02.
    double noiseFactor();
    // A confidence in [0, 1] in steps of 0.01.
    float noiseConfidence();

    lumivex::DeviceList* _simulatedDevices;
    tvex::Player* _player;
    tvex::PlayerToDevicesAdapter* _adapter;
    std::optional<lumivexio::AnnotatedTrackerModel> _annotations;
    std::optional<QString> _annotationSource;
    std::optional<OpenedSource> _lastOpened;
    IDetection2DModel* _detection2DModel = nullptr;
    ITrack2DModel* _track2DModel = nullptr;
    IDetection3DModel* _detection3DModel = nullptr;
    bool _vornSimulationActive = false;
    std::optional<int> _lastSimulatedPosition;
    std::mt19937 _noise;
    std::uniform_int_distribution<int> _draw{0, 100};
    // Cleared for each request, so that a tick reuses their memory.
    flatbuffers::FlatBufferBuilder _requestBuilder{1024};
};

} // namespace tesmir
