#pragma once

#include <QString>

namespace tesmir {

// The one rule for an object's name in an address of the program's own OSC protocol: how the
// feedback writes it and how the dispatcher reads it back, so that every name sent is one a
// controller can send back to reach the same object.
//
// A name compares by its canonical form: blanks trimmed, each inner run of blanks one '_', lower
// case unless the comparison is case-sensitive. On the wire that form is written with every
// character OSC reserves in an address (space # * , / ? [ ] { }), the '%' of the escape itself
// and everything outside printable ASCII as %XX of its UTF-8 bytes.
class OscName {
public:
    static QString canonical(const QString& name, Qt::CaseSensitivity cs);
    // The name as one address part.
    static QString escape(const QString& name);
    // An address part as the name it stands for: each %XX of two hex digits is one byte of UTF-8;
    // anything else, a '%' without two hex digits included, is taken as it is.
    static QString unescape(const QString& part);
};

} // namespace tesmir
