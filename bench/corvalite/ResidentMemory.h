#pragma once

namespace corvalitebench {

// The process's resident set, in KiB.
long residentKiB();

} // namespace corvalitebench
