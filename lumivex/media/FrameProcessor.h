#pragma once

#include "lumivex/media/FrameProcessorSettings.h"
#include "lumivex/net/Frame.h"

#include <QObject>

#include <functional>
#include <set>

template <typename T>
class QFutureWatcher;

namespace lumivex {

// Processes the frames of the cameras its table names, each with its camera's entry, on the
// calling thread or, when the entry says so, on Qt's global thread pool. Frames without an
// entry, or whose entry asks for nothing they need, go through untouched.
class FrameProcessor : public QObject {
    Q_OBJECT

public:
    // Called once, on the processor's thread, with the frame to pass on: the frame itself when
    // nothing applies, else the result (null when processing failed).
    using Done = std::function<void(net::SharedFrame processed)>;

    explicit FrameProcessor(QObject* parent = nullptr);
    // Waits for the running jobs; their results are not delivered.
    ~FrameProcessor() override;

    FrameProcessorSettingsEntry* getSettings(std::uint32_t uid) { return _settings.getSettings(uid); }
    const FrameProcessorSettings& settings() const { return _settings; }
    void setSettings(const FrameProcessorSettings& settings);
    void addSettings(const FrameProcessorSettingsEntry& entry) { _settings.addSettings(entry); }
    void removeSettings(const std::uint32_t& uid) { _settings.removeSettings(uid); }

    // Like `process`, but the result goes to `done` instead of `frameAvailable`, null results of
    // the thread pool included, and a null frame gives null.
    void processWith(const net::SharedFrame& frame, Done done);
    // Jobs started on the thread pool and not finished yet.
    std::size_t runningJobs() const { return _jobs.size(); }

    // True when the settings ask nothing of this frame: every path passes it on as it is.
    bool passesUnchanged(const net::Frame& frame) const;
    static bool needProcessing(const net::Frame& frame, const FrameProcessorSettingsEntry& entry);
    static bool needCompression(const net::Frame& frame, const FrameProcessorSettingsEntry& entry);
    // Processes and compresses on the calling thread; null on failure.
    static net::SharedFrame doProcessAndCompress(const net::SharedFrame& frame, FrameProcessorSettingsEntry entry);

public slots:
    // A null frame is ignored. The synchronous path emits every result, null included; the
    // thread pool's null results are dropped.
    void process(lumivex::net::SharedFrame frame);

signals:
    void frameAvailable(lumivex::net::SharedFrame frame);

private:
    using Finished = std::function<void(net::SharedFrame processed, bool pooled)>;
    using Watcher = QFutureWatcher<net::SharedFrame>;

    void run(const net::SharedFrame& frame, const Finished& finished);

    FrameProcessorSettings _settings;
    std::set<Watcher*> _jobs;
};

} // namespace lumivex
