#include "net/stringify/Stringify.h"

#include "net/stringify/Version.h"

#include <QByteArray>
#include <QtQml>

static void initStringifyResources()
{
    Q_INIT_RESOURCE(Stringify);
}

namespace stringify {

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    // Kept for the process: registration runs on the main thread at start-up.
    static QByteArray lastUri("Stringify");
    if (uri)
        lastUri = uri;
    qmlRegisterSingletonType<Version>(lastUri.constData(), major, minor, "Version", &Version::setVersion);
}

void loadQmlResources()
{
    initStringifyResources();
}

} // namespace stringify
