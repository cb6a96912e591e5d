// The "TDEV" table of a device: one sub-table per attribute group, with the streaming option.
#include "lumivex/IDevice.h"

#include "lumivex/FbsGeometry.h"

#include "common/PositiveZero.h"
#include "common/qt/FbsText.h"

namespace lumivex {

namespace {

using Builder = flatbuffers::FlatBufferBuilder;

// Bounds both conversions below, so it has to grow with the schema's list of models.
constexpr int DEVICE_MODEL_COUNT = 3;

// The device keeps the schema value plus one, 0 standing for Unknown; Unknown goes out as Virtual.
fbs::DeviceModel modelToTable(int model)
{
    // Model 2 gives schema value 1 and 3 gives 2. Everything else, 0, 1 and 4 included, gives
    // Virtual.
    return model >= 2 && model <= DEVICE_MODEL_COUNT ? static_cast<fbs::DeviceModel>(model - 1) : fbs::DeviceModel::Virtual;
}

int modelFromTable(fbs::DeviceModel model)
{
    const int raw = static_cast<int>(model);
    // Schema values 0, 1 and 2 give 1, 2 and 3; from 3 on the result is 0, Unknown.
    return raw < DEVICE_MODEL_COUNT ? raw + 1 : 0;
}

// Empty text is written as a present string. The reader skips absent texts, so this is what lets
// an emptied user name reach the other side.
flatbuffers::Offset<flatbuffers::String> string(Builder& builder, const QString& text)
{
    return builder.CreateString(text.toStdString());
}

// Bit n stands for group n: a mask of 0x81 asks for groups 0 and 7, status and configuration.
bool asked(const netrep::Flags& groups, std::uint8_t group) { return (groups >> group) & 1u; }

} // namespace

// Writes the groups asked for, except that streaming drops network, network status and
// configuration even when they are requested, along with the playback state. The receiver keeps
// its own values for those.
flatbuffers::uoffset_t IDevice::flatbuffersWrite(
    Builder& builder, const netrep::Flags& groups, const netrep::Flags& flags) const
{
    const bool streaming = (flags & STREAMING) != 0;
    flatbuffers::Offset<fbs::DeviceStatus> status;
    if (asked(groups, STATUS_GROUP)) {
        fbs::DeviceStatusBuilder table(builder);
        table.add_temperatureAvailable(temperatureAvailable());
        // The temperature is added only when available; the reader makes the same test and
        // otherwise keeps its last value.
        if (temperatureAvailable())
            table.add_temperature(static_cast<float>(temperature()));
        if (!streaming)
            table.add_inPlayback(inPlayback());
        status = table.Finish();
    }
    flatbuffers::Offset<fbs::DeviceCapture> capture;
    if (asked(groups, CAPTURE_GROUP))
        capture = fbs::CreateDeviceCapture(builder, this->capture());
    flatbuffers::Offset<fbs::DeviceDescription> description;
    if (asked(groups, DESCRIPTION_GROUP)) {
        const auto serialText = string(builder, serial());
        const auto nameText = string(builder, name());
        const auto versionText = string(builder, version());
        // Streamed, it stays at the schema default: how the show came by the device is its own record.
        description = fbs::CreateDeviceDescription(
            builder, nameText, serialText, modelToTable(deviceModel()), versionText, streaming || discovered());
    }
    flatbuffers::Offset<fbs::DeviceUserData> userData;
    // The string is an argument, so it is complete before the call opens the table, as FlatBuffers
    // requires.
    if (asked(groups, USER_DATA_GROUP))
        userData = fbs::CreateDeviceUserData(builder, string(builder, userName()));
    flatbuffers::Offset<fbs::DeviceNetworkStatus> networkStatus;
    if (asked(groups, NETWORK_STATUS_GROUP) && !streaming)
        networkStatus =
            fbs::CreateDeviceNetworkStatus(builder, isConnected(), connectRequested(), timeout(), connectedOnce());
    flatbuffers::Offset<fbs::DeviceNetwork> network;
    if (asked(groups, NETWORK_GROUP) && !streaming)
        network = fbs::CreateDeviceNetwork(builder, string(builder, address()), port());
    flatbuffers::Offset<fbs::DeviceConfiguration> configuration;
    if (asked(groups, CONFIGURATION_GROUP) && !streaming) {
        const fbs::Vector3f positionValue = toVector3f(position());
        const fbs::Vector3f rotationValue = toVector3f(rotation());
        configuration = fbs::CreateDeviceConfiguration(builder, &positionValue, &rotationValue, flipped());
    }
    flatbuffers::Offset<fbs::DeviceFrameSynchronization> synchronization;
    if (asked(groups, FRAME_SYNCHRONIZATION_GROUP))
        synchronization = fbs::CreateDeviceFrameSynchronization(builder, frameSynchronized());
    flatbuffers::Offset<fbs::DeviceHardware> hardware;
    if (asked(groups, HARDWARE_GROUP))
        hardware = fbs::CreateDeviceHardware(builder, hardwareIRDimmer());

    // Opened last, since FlatBuffers doesn't allow a table to be built inside another. Groups left
    // out have null offsets, which add nothing.
    fbs::DeviceBuilder root(builder);
    // Added whatever groups are asked for, because a non-streaming read sets it from any table. If
    // it were left out of a partial update, the reader would take the schema default for it.
    root.add_enableVorn(enableVorn());
    root.add_status(status);
    root.add_capture(capture);
    root.add_description(description);
    root.add_userData(userData);
    root.add_networkStatus(networkStatus);
    root.add_network(network);
    root.add_configuration(configuration);
    root.add_frameSynchronization(synchronization);
    root.add_hardware(hardware);
    return root.Finish().o;
}

// Sub-tables that are absent change nothing. Streaming must be passed when reading as well as when
// writing: it is what keeps the local endpoint, connection state, pose and discovery record from
// being replaced.
bool IDevice::flatbuffersReadTable(const fbs::Device& table, const netrep::Flags& flags)
{
    const bool streaming = (flags & STREAMING) != 0;
    if (!streaming) {
        setEnableVorn(table.enableVorn());
        if (const auto* network = table.network()) {
            if (network->address())
                setAddress(common::qt::textOf(*network->address()));
            setPort(network->port());
        }
        if (const auto* description = table.description())
            setDiscovered(description->discovered());
        if (const auto* networkStatus = table.networkStatus()) {
            // If this turns the connection on, the constructor's handler sets connectedOnce too;
            // the `||` in the next call keeps it set.
            setConnected(networkStatus->isConnected());
            // Tables of earlier versions have no flag, but a connection they show counts.
            setConnectedOnce(networkStatus->connectedOnce() || networkStatus->isConnected());
            setConnectRequested(networkStatus->connectRequested());
            setTimeout(networkStatus->timeout());
        }
    }
    if (const auto* description = table.description())
        readDescription(*description);
    // An absent user name keeps the current one, while a present but empty one clears it, and
    // favoriteName then falls back to the device's name.
    if (const auto* userData = table.userData(); userData && userData->userName())
        setUserName(common::qt::textOf(*userData->userName()));
    if (const auto* capture = table.capture())
        setCapture(capture->capture());
    if (const auto* status = table.status())
        readStatus(*status, streaming);
    // A streaming reader also keeps its own frame synchronisation and infrared dimmer, although
    // the writer includes those two groups when asked, streaming or not.
    if (!streaming) {
        if (const auto* configuration = table.configuration()) {
            if (configuration->position())
                setPosition(toQVector3D(*configuration->position()));
            if (configuration->rotation())
                setRotation(toQVector3D(*configuration->rotation()));
            setFlipped(configuration->flipped());
        }
        if (const auto* synchronization = table.frameSynchronization())
            setFrameSynchronized(synchronization->synchronized_());
        if (const auto* hardware = table.hardware())
            setHardwareIRDimmer(hardware->ir_dimmer());
    }
    return true;
}

// Used with and without streaming, so `discovered` isn't handled here but by the caller, which
// skips it when streaming.
void IDevice::readDescription(const fbs::DeviceDescription& description)
{
    if (description.name())
        setName(common::qt::textOf(*description.name()));
    if (description.serial())
        setSerial(common::qt::textOf(*description.serial()));
    if (description.version())
        setVersion(common::qt::textOf(*description.version()));
    // An absent model reads as the schema default, Virtual.
    setDeviceModel(modelFromTable(description.model()));
}

void IDevice::readStatus(const fbs::DeviceStatus& status, bool streaming)
{
    // A streaming writer omits this field, so reading it would reset the local playback state to
    // the schema default.
    if (!streaming)
        setInPlayback(status.inPlayback());
    // Must come before the temperature, because the test below reads the property just set.
    setTemperatureAvailable(status.temperatureAvailable());
    if (temperatureAvailable())
        setTemperature(common::positiveZero(static_cast<double>(status.temperature())));
}

} // namespace lumivex
