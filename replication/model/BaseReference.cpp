#include "replication/model/BaseReference.h"

#include "replication/Logger.h"

namespace netrep::model {

BaseReference::BaseReference(QObject* parent)
    : QObject(parent)
{
    connect(this, &BaseReference::refIdQtUInt32Changed, this, &BaseReference::modelIdChanged);
    connect(this, &BaseReference::refQtObjectChanged, this, &BaseReference::modelIdChanged);
    connect(this, &BaseReference::listQtObjectChanged, this, &BaseReference::modelIdChanged);
}

void BaseReference::logDebug(const char* text) const
{
    Logger::OBJECT_REFERENCE->debug("[{}] {}", static_cast<const void*>(this), text);
}

void BaseReference::logInfo(const char* text) const
{
    Logger::OBJECT_REFERENCE->info("[{}] {}", static_cast<const void*>(this), text);
}

void BaseReference::logWarn(const char* text) const
{
    Logger::OBJECT_REFERENCE->warn("[{}] {}", static_cast<const void*>(this), text);
}

void BaseReference::logErr(const char* text) const
{
    Logger::OBJECT_REFERENCE->error("[{}] {}", static_cast<const void*>(this), text);
}

} // namespace netrep::model
