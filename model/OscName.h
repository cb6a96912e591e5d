#pragma once

#include <QString>

namespace tesmir {

// The one rule for an object's name in an address of the program's own OSC protocol: how the
// feedback writes it, how the dispatcher reads it back and which names the show holds apart, so
// that every name sent is one a controller can send back to reach the same object.
//
// A name compares by its canonical form (its OSC form): blanks trimmed, each inner run of blanks
// one '_', lower case unless the comparison is case-sensitive. Two names of one form answer to one
// address; a blank name has no form, so no address. On the wire that form is written with every
// character OSC reserves in an address (space # * , / ? [ ] { }), the '%' of the escape itself
// and everything outside printable ASCII as %XX of its UTF-8 bytes, a lone surrogate as the three
// bytes UTF-8 would give its code.
class OscName {
public:
    static QString canonical(const QString& name, Qt::CaseSensitivity cs);
    // Whether a name has no OSC form: empty, or blanks only.
    static bool isBlank(const QString& name);
    // The name as one address part.
    static QString escape(const QString& name);
    // An address part as the name it stands for: each %XX of two hex digits is one byte; anything
    // else, a '%' without two hex digits included, is taken as it is. Bytes that are no UTF-8
    // (nor a surrogate's three bytes) read as U+FFFD, one each.
    static QString unescape(const QString& part);
};

} // namespace tesmir
