#include "lumivex/media/FrameProcessor.h"

#include "lumivex/media/CvProc.h"
#include "lumivex/media/ProcessAndCompress.h"

#include "common/SignalStack.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace lumivex {

FrameProcessor::FrameProcessor(QObject* parent) : QObject(parent) {}

FrameProcessor::~FrameProcessor()
{
    for (Watcher* watcher : _jobs) {
        watcher->disconnect(this);
        watcher->waitForFinished();
        watcher->deleteLater();
    }
}

void FrameProcessor::setSettings(const FrameProcessorSettings& settings) { _settings.setConfig(settings.config()); }

bool FrameProcessor::needProcessing(const net::Frame& frame, const FrameProcessorSettingsEntry& entry)
{
    return cvproc::helper::needDebayer(frame, entry) || cvproc::helper::needAgc(frame, entry);
}

bool FrameProcessor::needCompression(const net::Frame&, const FrameProcessorSettingsEntry& entry)
{
    return cvproc::helper::needCompression(entry);
}

net::SharedFrame FrameProcessor::doProcessAndCompress(const net::SharedFrame& frame, FrameProcessorSettingsEntry entry)
{
    return processAndCompress(frame, std::move(entry));
}

void FrameProcessor::process(net::SharedFrame frame)
{
    if (!frame)
        return;
    run(frame, [this](net::SharedFrame processed, bool pooled) {
        if (processed || !pooled)
            emit frameAvailable(std::move(processed));
    });
}

void FrameProcessor::processWith(const net::SharedFrame& frame, Done done)
{
    if (!frame) {
        done(nullptr);
        return;
    }
    run(frame, [done = std::move(done)](net::SharedFrame processed, bool) { done(std::move(processed)); });
}

bool FrameProcessor::passesUnchanged(const net::Frame& frame) const
{
    const FrameProcessorSettingsEntry* entry = _settings.getSettings(frame.cameraUid);
    return !entry || !(needProcessing(frame, *entry) || needCompression(frame, *entry));
}

void FrameProcessor::run(const net::SharedFrame& frame, const Finished& finished)
{
    if (passesUnchanged(*frame)) {
        finished(frame, false);
        return;
    }
    const FrameProcessorSettingsEntry* entry = _settings.getSettings(frame->cameraUid);
    if (!entry->useThreadPool) {
        finished(processAndCompress(frame, *entry), false);
        return;
    }
    auto* watcher = new Watcher(this);
    connect(watcher, &Watcher::finished, this, [this, watcher, finished] {
        const Finished deliver = finished; // outlives the connection dropped below
        const net::SharedFrame processed = watcher->result();
        watcher->disconnect(this);
        watcher->deleteLater();
        _jobs.erase(watcher);
        deliver(processed, true);
    });
    watcher->setFuture(QtConcurrent::run(common::withSignalStack(&processAndCompress), frame, *entry));
    _jobs.insert(watcher);
}

} // namespace lumivex
