#pragma once

#include "commands/ShowCommandKeys.h"
#include "replication/command/Command.h"
#include "replication/obj/Path.h"

#include <QImage>

namespace tesmir::command {

// Empties a camera's mask; undo puts the former image back. A camera without a mask leaves no
// step. Exists only on the local stack: it is never serialised.
class LumivexCameraClearMaskCommand : public netrep::command::Command {
public:
    static constexpr std::uint32_t KEY = SHOW_COMMAND_KEYS["LumivexCameraClearMaskCommand"];

    explicit LumivexCameraClearMaskCommand(netrep::obj::Path cameraPath, netrep::command::Command* parent = nullptr);

    using netrep::command::Command::redo;
    using netrep::command::Command::undo;
    void redo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid) override;
    void undo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid) override;
    std::uint32_t key() const override { return KEY; }
    std::size_t memoryUse() const override;

private:
    netrep::obj::Path _cameraPath;
    QImage _previousMask;
};

} // namespace tesmir::command
