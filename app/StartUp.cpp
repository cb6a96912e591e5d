#include "app/StartUp.h"

#include "common/qt/SettingsFile.h"
#include "net/iface/NetIface.h"
#include "net/stringify/Stringify.h"
#include "net/tcp/QmlRegistration.h"
#include "net/udp/NetUdp.h"
#include "psn/Psn.h"

#include <QCoreApplication>

#include <csignal>
#include <mutex>

// The resource of the built-in demo show; Q_INIT_RESOURCE works at file scope only.
static void loadDemoShowResource()
{
    Q_INIT_RESOURCE(TesmirDemo);
}

namespace tesmir {
namespace {

void carryOn(int) {}

// A write past the file-size limit fails with EFBIG, which the save reports, instead of ending
// the program. A handler rather than SIG_IGN: the commands the program runs start with the
// default again.
void surviveFileSizeLimit()
{
    struct sigaction action = {};
    action.sa_handler = &carryOn;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace

void StartUp::initialize()
{
    static std::once_flag once;
    std::call_once(once, [] {
        netiface::loadQmlResources();
        psn::loadQmlResources();
        netudp::loadQmlResources();
        net::tcp::loadQmlResources();
        stringify::loadQmlResources();
        loadDemoShowResource();
        surviveFileSizeLimit();
        common::qt::SettingsFile::install();
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    });
}

} // namespace tesmir
