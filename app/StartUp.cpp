#include "app/StartUp.h"

#include "net/iface/NetIface.h"
#include "net/stringify/Stringify.h"
#include "net/tcp/QmlRegistration.h"
#include "net/udp/NetUdp.h"
#include "psn/Psn.h"

#include <QCoreApplication>

#include <mutex>

// The resource of the built-in demo show; Q_INIT_RESOURCE works at file scope only.
static void loadDemoShowResource()
{
    Q_INIT_RESOURCE(TesmirDemo);
}

namespace tesmir {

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
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    });
}

} // namespace tesmir
