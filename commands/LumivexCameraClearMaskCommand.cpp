#include "commands/LumivexCameraClearMaskCommand.h"

#include "commands/MaskCommandTarget.h"
#include "replication/command/MemoryUse.h"

namespace tesmir::command {

LumivexCameraClearMaskCommand::LumivexCameraClearMaskCommand(netrep::obj::Path cameraPath, netrep::command::Command* parent)
    : netrep::command::Command(QStringLiteral("Clear Mask"), parent)
    , _cameraPath(std::move(cameraPath))
{
}

void LumivexCameraClearMaskCommand::redo(netrep::obj::ObjectNode* root, const std::uint32_t&)
{
    lumivex::Camera* camera = maskCommandTarget(_cameraPath, root);
    if (!camera || camera->mask().isNull()) {
        fail();
        return;
    }
    _previousMask = camera->mask();
    camera->setMask(QImage());
}

std::size_t LumivexCameraClearMaskCommand::memoryUse() const
{
    return Command::memoryUse() + netrep::command::memoryUse(_cameraPath)
        + static_cast<std::size_t>(_previousMask.sizeInBytes());
}

void LumivexCameraClearMaskCommand::undo(netrep::obj::ObjectNode* root, const std::uint32_t&)
{
    restoreMask(_cameraPath, root, _previousMask, *this);
}

} // namespace tesmir::command
