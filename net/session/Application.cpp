#include "net/session/Application.h"

#include "net/session/State.h"
#include "net/session/WireText.h"
#include "netsession/fbs/Notify_generated.h"

#include <QSysInfo>
#include <QUuid>

namespace netsession {
namespace {

constexpr uchar NEVER_MASTER_PRIORITY = 255;

flatbuffers::Offset<flatbuffers::String> writeText(flatbuffers::FlatBufferBuilder& builder, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return builder.CreateString(utf8.constData(), static_cast<size_t>(utf8.size()));
}

// Absent fields change nothing.
template <class Setter>
void readText(const flatbuffers::String* text, Setter set)
{
    if (text)
        set(wireText(text));
}

bool isActiveState(int state) { return state == Joining || state == Slave || state == Master; }

// Anything but Joining, Slave or Master travels and reads as Idle.
std::uint8_t stateToByte(int state) { return static_cast<std::uint8_t>(isActiveState(state) ? state : Idle); }
int stateFromByte(std::uint8_t byte) { return isActiveState(byte) ? int(byte) : int(Idle); }

} // namespace

Application::Application(QObject* parent) : QObject(parent)
{
    connect(this, &Application::priorityChanged, this,
        [this](uchar priority) { setAllowMaster(priority != NEVER_MASTER_PRIORITY); }, Qt::DirectConnection);
}

void Application::readSystem()
{
    setBuildCpuArchitecture(QSysInfo::buildCpuArchitecture());
    setCurrentCpuArchitecture(QSysInfo::currentCpuArchitecture());
    setKernelType(QSysInfo::kernelType());
    setKernelVersion(QSysInfo::kernelVersion());
    setMachineHostName(QSysInfo::machineHostName());
    setMachineUniqueId(QSysInfo::machineUniqueId());
    setProductType(QSysInfo::productType());
    setProductVersion(QSysInfo::productVersion());
    setUid(QUuid::createUuid().toString());
}

flatbuffers::Offset<fbs::Application> Application::write(flatbuffers::FlatBufferBuilder& builder) const
{
    const auto buildCpuArchitecture = writeText(builder, _buildCpuArchitecture);
    const auto currentCpuArchitecture = writeText(builder, _currentCpuArchitecture);
    const auto kernelType = writeText(builder, _kernelType);
    const auto kernelVersion = writeText(builder, _kernelVersion);
    const auto machineUniqueId = builder.CreateVector(
        reinterpret_cast<const std::uint8_t*>(_machineUniqueId.constData()), static_cast<size_t>(_machineUniqueId.size()));
    const auto machineHostName = writeText(builder, _machineHostName);
    const auto productType = writeText(builder, _productType);
    const auto productVersion = writeText(builder, _productVersion);
    const auto sysInfo = fbs::CreateSysInfo(builder, buildCpuArchitecture, currentCpuArchitecture, kernelType,
        kernelVersion, machineHostName, machineUniqueId, productType, productVersion);

    const auto appName = writeText(builder, _appName);
    const auto sessionName = writeText(builder, _sessionName);
    const auto version = writeText(builder, _version);
    const auto metaData = writeText(builder, _metaData);
    const auto hostName = writeText(builder, _hostName);
    const auto uid = writeText(builder, _uid);
    return fbs::CreateApplication(
        builder, uid, _priority, stateToByte(_state), sessionName, appName, version, metaData, hostName, sysInfo);
}

bool Application::read(const fbs::Application* table)
{
    if (!table)
        return false;
    if (const auto* sys = table->sysInfo()) {
        readText(sys->buildCpuArchitecture(), [this](const QString& v) { setBuildCpuArchitecture(v); });
        readText(sys->currentCpuArchitecture(), [this](const QString& v) { setCurrentCpuArchitecture(v); });
        readText(sys->kernelType(), [this](const QString& v) { setKernelType(v); });
        readText(sys->kernelVersion(), [this](const QString& v) { setKernelVersion(v); });
        if (const auto* id = sys->machineUniqueId())
            setMachineUniqueId(QByteArray(reinterpret_cast<const char*>(id->data()), static_cast<int>(id->size())));
        readText(sys->machineHostName(), [this](const QString& v) { setMachineHostName(v); });
        readText(sys->productType(), [this](const QString& v) { setProductType(v); });
        readText(sys->productVersion(), [this](const QString& v) { setProductVersion(v); });
    }
    readText(table->appName(), [this](const QString& v) { setAppName(v); });
    readText(table->sessionName(), [this](const QString& v) { setSessionName(v); });
    readText(table->version(), [this](const QString& v) { setVersion(v); });
    readText(table->metaData(), [this](const QString& v) { setMetaData(v); });
    readText(table->hostName(), [this](const QString& v) { setHostName(v); });
    readText(table->uid(), [this](const QString& v) { setUid(v); });
    setPriority(table->priority());
    setState(stateFromByte(table->state()));
    return true;
}

} // namespace netsession
