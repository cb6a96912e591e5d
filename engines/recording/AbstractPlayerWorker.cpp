/*
 * Each worker constructed calls the player meta type registration again.
 */
#include "engines/recording/AbstractPlayerWorker.h"

namespace tvex {

AbstractPlayerWorker::AbstractPlayerWorker(QObject* parent)
    : AbstractPacedWorker(parent)
{
    registerPlayerMetaTypes();
}

} // namespace tvex
