#pragma once

#include <string>

namespace telnet::testing {

// What a lighting console's telnet command line sends at login, with colours, erasures,
// a control character and a sequence the parser does not know.
inline const std::string& consoleSample()
{
    static const std::string sample = std::string("\x1b[2J\x1b[0mPlease login !\r\n")
        + "\x1b[1;32mLogged in as User 'guest'\x1b[0m\r\n"
        + "\x1b[38;5;208mError #43: \x1b[48;2;10;20;30mLogin\x1b[K\r\n" + "\x1b[?25l[Channel]>\\e\t\x07"
        + std::string("\0", 1) + "\x1b[31;44mOK\x1b[0J\r\n";
    return sample;
}

} // namespace telnet::testing
