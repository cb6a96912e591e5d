#pragma once

#include <QString>

namespace common::qt {

// Outside text as a log line or a message may show it: at most `maxCharacters` of it, line
// breaks and tabs written as "\n", "\r", "\t", "\u2028" and "\u2029", every other character
// that is not printable (a control, a byte of a binary file) as U+FFFD, and, when cut, how many
// characters follow.
QString printableExcerpt(const QString& text, int maxCharacters = 200);

} // namespace common::qt
