#pragma once

#include "lumivex/Camera.h"
#include "replication/obj/Path.h"

#include <QImage>
#include <QUndoCommand>

namespace tesmir::command {

// The camera a mask command edits; null when the path leads elsewhere.
inline lumivex::Camera* maskCommandTarget(const netrep::obj::Path& path, netrep::obj::ObjectNode* root)
{
    return path.find<lumivex::Camera>(root);
}

// The undo of both mask commands: the mask saved by the last redo goes back to the camera; a
// camera that is gone makes the command obsolete.
inline void restoreMask(const netrep::obj::Path& path, netrep::obj::ObjectNode* root, QImage& saved, QUndoCommand& command)
{
    lumivex::Camera* camera = maskCommandTarget(path, root);
    if (!camera) {
        command.setObsolete(true);
        return;
    }
    camera->setMask(saved);
    saved = QImage();
}

} // namespace tesmir::command
