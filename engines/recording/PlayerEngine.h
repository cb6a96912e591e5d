#pragma once

#include "engines/BaseEngine.h"
#include "engines/EngineSlots.h"
#include "engines/recording/Player.h"
#include "engines/recording/PlayerToDevicesAdapter.h"
#include "lumivex/DeviceList.h"
#include "lumivexio/AnnotatedTrackerModel.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tesmir {

// Replays the record file the show names: its player (looping, complete seeks) feeds a list of
// simulated devices through the adapter, and on every tick the camera device simulator mirrors
// them into the show's devices of the same serial while the show's switch is on. A source that
// failed to open is tried again only once its path or modification time changes. Main thread.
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

public slots:
    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong dt) override;

    void onUpdateOsselSimulator(qulonglong dt);
    void onUpdateOsselDeviceSimulator(qulonglong dt, const lumivex::Device& simulated);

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

    lumivex::DeviceList* _simulatedDevices;
    tvex::Player* _player;
    tvex::PlayerToDevicesAdapter* _adapter;
    std::optional<lumivexio::AnnotatedTrackerModel> _annotations;
    std::optional<QString> _annotationSource;
    std::optional<OpenedSource> _lastOpened;
};

} // namespace tesmir
