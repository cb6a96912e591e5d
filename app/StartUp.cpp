#include "app/StartUp.h"

#include "net/iface/NetIface.h"
#include "net/stringify/Stringify.h"
#include "net/udp/NetUdp.h"
#include "psn/Psn.h"

#include <QCoreApplication>

#include <mutex>

namespace tesmir {

void StartUp::initialize()
{
    static std::once_flag once;
    std::call_once(once, [] {
        netiface::loadQmlResources();
        psn::loadQmlResources();
        netudp::loadQmlResources();
        stringify::loadQmlResources();
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    });
}

} // namespace tesmir
