/*
 * Fills the empty string properties of a deriving component with their own names on completion,
 * when declared values are already in place and are kept.
 */
#include "platform/quickflux/KeyTable.h"

#include <QMetaProperty>

namespace quickflux {

void KeyTable::componentComplete()
{
    const QMetaObject& meta = *metaObject();
    // Starting past the inherited properties keeps `objectName` from being filled in.
    for (int i = staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
        QMetaProperty property = meta.property(i);
        if (property.userType() == QMetaType::QString && property.isWritable()
            && property.read(this).toString().isEmpty())
            property.write(this, QString::fromUtf8(property.name()));
    }
}

} // namespace quickflux
