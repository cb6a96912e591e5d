#pragma once

#include <QByteArray>

#include <optional>
#include <string>

#include <sys/types.h>

namespace crashreport {

class BreadcrumbRing;

// Writes one report when the process dies of a fatal signal, then lets the signal take its
// course (the previous handler, or the default action). The report is `head` (an open event,
// see EventJson), the time, the signal as the event's exception with the stack of the thread that
// received it (see CrashStack) and the breadcrumbs of `ring`. Everything the handler needs is
// copied here by arm(), so the handler itself only writes. The handler runs on a stack of its own
// on the thread that armed it and on every thread that took one (common::SignalStack), so that a
// stack overflow there is reported too. A fatal signal in another thread meanwhile waits until
// the report is written.
class CrashHandler {
public:
    static constexpr std::size_t MAX_HEAD_BYTES = 8192;
    // Ends the name a report has while it is written (see partialPath).
    static constexpr const char* PARTIAL_SUFFIX = ".part";

    // A file of the folder written under this name first, "<path>.<writer's process id>.part",
    // takes `path` once whole: one left behind by a process that is gone was cut off for good.
    static std::string partialPath(const std::string& path, pid_t writer);
    struct Partial {
        std::string path;
        // 0 when the name does not say (written so by an older version).
        pid_t writer = 0;
    };
    // What a partial path stands for; nothing for any other path.
    static std::optional<Partial> partialOf(const std::string& path);

    // Appends the report to `appendFd` when it is not -1, else creates the file `createPath`
    // (mode 0600), written under its partial path first and renamed once whole.
    // False, with nothing installed, when `head` or the path is too long.
    static bool arm(const QByteArray& head, int appendFd, const std::string& createPath, const BreadcrumbRing* ring);
    // Restores the previous handlers.
    static void disarm();
};

} // namespace crashreport
