#include "engines/recording/LumivexPlayerWorker.h"

#include "lumivex/media/RecordPlayerWorkerImpl.h"

#include <QDebug>

namespace tvex {

void RecordReplay::warnEntryRead(const void*, bool complete, const char* what)
{
    qWarning() << (complete ? "Fail to read complete record entry" : "Fail to read record entry") << what;
}

void RecordReplay::warnLateTick(const void*, std::uint64_t ms, std::uint64_t timeout, std::uint64_t fetched)
{
    qWarning().nospace() << "Read of " << ms << " ms took more than " << timeout << " ms. Only " << fetched
                         << " ms have been fetched. "
                         << "Go to position to avoid accumulating latency";
}

} // namespace tvex

template class lumivex::RecordPlayerWorker<tvex::RecordReplay>;

namespace tvex {

LumivexPlayerWorker::LumivexPlayerWorker(QObject* parent)
    : RecordPlayerWorker(parent)
{
}

LumivexPlayerWorker::~LumivexPlayerWorker() = default;

} // namespace tvex
