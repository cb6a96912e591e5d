/*
 * Builds the two lists as children registered under fixed uids, and signals a server error only
 * when its text changes.
 */
#include "model/show/Uwb.h"

#include "model/show/UwbAnchorList.h"
#include "model/show/UwbTagList.h"

namespace tesmir {

Uwb::Uwb(QObject* parent)
    : Object(parent)
    , _tags(new UwbTagList(this))
    , _anchors(new UwbAnchorList(this))
{
    _tags->setObjectName("tags");
    _anchors->setObjectName("anchors");
    registerPersistentChild(TAGS_UID, _tags);
    registerPersistentChild(ANCHORS_UID, _anchors);
}

bool Uwb::setServerError(const QString& error)
{
    if (_serverError == error)
        return false;
    _serverError = error;
    emit serverErrorChanged(error);
    return true;
}

// Defined here because converting to QObject* needs the full list type, which the header only
// forward-declares.
QObject* Uwb::tagsObject() const
{
    return _tags;
}

QObject* Uwb::anchorsObject() const
{
    return _anchors;
}

} // namespace tesmir
