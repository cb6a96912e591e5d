#pragma once

#include <QString>

namespace lumivex {

// Whether a name made from a user's format is one path component: not empty, no folder
// separator, not "." or "..", so that it stays inside the folder it is joined to.
bool isSinglePathComponent(const QString& name);

} // namespace lumivex
