// Saves a large show to one file again and again, alternating its name between "A" and "B",
// and prints "saved" after each save, until it is killed.
#include "app/Station.h"

#include "model/Show.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    tesmir::Show show;
    show.sanitize();
    for (int i = 0, count = std::atoi(argv[2]); i < count; ++i)
        show.actionScriptList()->append([i](tesmir::ActionScript* script) { script->setName(QString::number(i)); });
    tesmir::Station station;
    station.setShow(&show);
    for (bool a = true;; a = !a) {
        show.setName(a ? QStringLiteral("A") : QStringLiteral("B"));
        if (!station.saveShowToFile(QString::fromLocal8Bit(argv[1])))
            return 1;
        std::puts("saved");
        std::fflush(stdout);
    }
}
