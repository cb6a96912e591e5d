/*
 * Runs the same bytes through two separate players, one verifying CRCs and buffers and one not,
 * and returns both outcomes for comparison. A pass tries to open the record, stops there on
 * failure, and otherwise guards each read on its own so that one error does not hide the next.
 * Camera frames circulate meanwhile: finished entries hand theirs to a pool from which the
 * player's provider takes them back.
 */
#include "fuzz/lumivexio/PlayRecordBytes.h"

#include "lumivexio/Player.h"
#include "lumivexio/testing/MemoryFile.h"

#include <exception>

namespace lumivexio::fuzz {
namespace {

constexpr std::chrono::milliseconds COMPLETION_SPAN(1000);

class PassPlayer {
public:
    // The provider captures this, so the object must stay where it is while the player can call
    // it.
    PassPlayer(const std::string& path, bool checks) : _path(path)
    {
        _player.setVerifyCrc(checks);
        _player.setVerifyFlatbuffers(checks);
        _player.setCameraFrameProvider([this](const v1::CameraFrame*) { return recycled(); });
    }

    PlayPass run()
    {
        _pass.opened = attempt([&] { _player.open(_path); });
        if (!_pass.opened)
            return std::move(_pass);
        attempt([&] { _player.createdAtTimePoint(); });
        attempt([&] { _player.lastEditedAtTimePoint(); });
        attempt([&] { _player.readDevices(); });
        attempt([&] { _player.readAnnotatedTrackerMetas(); });
        attempt([&] { _player.readActionAreas(); });
        attempt([&] { _player.readUwbTagMetas(); });
        attempt([&] { _player.readUwbAnchorMetas(); });
        attempt([&] { _player.readUwbSystemMetas(); });
        // The body runs before the first advance, so an opened record counts at least one entry,
        // and an entry whose reads both fail is counted too.
        do {
            ++_pass.entries;
            attempt([&] { recycle(_player.readRecordEntry()); });
            attempt([&] { recycle(_player.readCompleteRecordEntry(COMPLETION_SPAN)); });
        } while (_player.goToNext());
        return std::move(_pass);
    }

private:
    template <class Action>
    bool attempt(const Action& action)
    {
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            _pass.errors.emplace_back(error.what());
            return false;
        }
    }

    v1::CameraFrameT recycled()
    {
        if (_frames.empty())
            return {};
        v1::CameraFrameT frame = std::move(_frames.back());
        _frames.pop_back();
        return frame;
    }

    // Reached only when the read returned; a read that throws gives nothing back to the pool.
    void recycle(PlayerRecordEntry entry)
    {
        for (auto& frame : entry.cameraFrames)
            _frames.push_back(std::move(frame));
    }

    std::string _path;
    Player _player;
    PlayPass _pass;
    std::vector<v1::CameraFrameT> _frames;
};

} // namespace

PlayReport playRecordBytes(const std::uint8_t* data, std::size_t size)
{
    // Must outlive both passes, which open it by path.
    const MemoryFile memory(data, size);
    PlayReport report;
    report.checked = PassPlayer(memory.path(), true).run();
    report.unchecked = PassPlayer(memory.path(), false).run();
    return report;
}

} // namespace lumivexio::fuzz
