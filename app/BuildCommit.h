#pragma once

namespace tesmir {

// The commit the program was built from (its first twelve hexadecimal digits), or "unknown" when
// the sources were no checkout of their own. Written at build time, so it follows new commits.
const char* buildCommit();

} // namespace tesmir
