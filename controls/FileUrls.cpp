/*
 * Turns a file URL into a local path through QUrl.
 */
#include "controls/FileUrls.h"

namespace corvalite {

QString FileUrls::toLocalFile(const QUrl& url) const
{
    return url.toLocalFile();
}

} // namespace corvalite
