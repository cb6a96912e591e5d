// Saves a large show named "A" and prints "saved". Without a third argument it then saves again
// and again, alternating the name between "B" and "A", until it is killed. With a third argument
// (per mille of the first file's size) it lowers its file size limit to that share and saves "B"
// once: the kernel ends it with SIGXFSZ at exactly that point of the write.
#include "app/Station.h"

#include "model/show/Show.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool saveNamed(tesmir::Station& station, tesmir::Show& show, const QString& path, const char* name)
{
    show.setName(QString::fromLatin1(name));
    if (!station.saveShowToFile(path))
        return false;
    std::puts("saved");
    std::fflush(stdout);
    return true;
}

void limitFileSize(rlim_t bytes)
{
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit size{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &size);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    tesmir::Show show;
    show.sanitize();
    for (int i = 0, count = std::atoi(argv[2]); i < count; ++i)
        show.actionScriptList()->append([i](tesmir::ActionScript* script) { script->setName(QString::number(i)); });
    tesmir::Station station;
    station.setShow(&show);
    if (!saveNamed(station, show, path, "A"))
        return 1;
    if (argc == 4) {
        limitFileSize(rlim_t(QFileInfo(path).size() * std::atoll(argv[3]) / 1000));
        return saveNamed(station, show, path, "B") ? 0 : 1;
    }
    for (bool b = true;; b = !b) {
        if (!saveNamed(station, show, path, b ? "B" : "A"))
            return 1;
    }
}
