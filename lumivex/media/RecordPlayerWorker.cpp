/*
 * Builds the entry filters and the error text used by the worker template, outside the template
 * because none of it depends on the form.
 */
#include "lumivex/media/RecordPlayerWorker.h"

namespace lumivex::recordreplay {

// Resetting a field lets that kind of data through. Both variants are built once, on the first
// call, and returned by reference, so a playback step doesn't build a filter again.
const lumivexio::PlayerRecordEntryFilter& playbackFilter(bool elikoReports)
{
    static const auto make = [](bool withReports) {
        auto f = lumivexio::PlayerRecordEntryFilter::filterAll();
        f.cameraFrames.reset();
        f.imuBeacons.reset();
        f.uwbTagMeasures.reset();
        if (withReports)
            f.debugReports = std::vector<std::string>{"eliko-report"};
        return f;
    };
    static const auto withReports = make(true);
    static const auto withoutReports = make(false);
    return elikoReports ? withReports : withoutReports;
}

const lumivexio::PlayerRecordEntryFilter& framesFilter()
{
    static const auto filter = [] {
        auto f = lumivexio::PlayerRecordEntryFilter::filterAll();
        f.cameraFrames.reset();
        return f;
    }();
    return filter;
}

QString failText(const char* what, const QString& source, const std::string& reason)
{
    return QString::fromLatin1(what) + source + QStringLiteral(", ") + QString::fromStdString(reason);
}

} // namespace lumivex::recordreplay
