/*
 * Runs the player's meta type registration as each worker is built, before derived constructors.
 */
#include "lumivex/media/AbstractPlayerWorker.h"

namespace lumivex {

AbstractPlayerWorker::AbstractPlayerWorker(QObject* parent)
    : AbstractPacedWorker(parent)
{
    registerPlayerMetaTypes();
}

} // namespace lumivex
