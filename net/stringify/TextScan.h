#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The small scanner the address readers are written with: one pass from left to right, no
// recursion and no backtracking, so any length of text is read in linear time and constant stack.
namespace stringify::scan {

inline bool isDecimal(char c) { return c >= '0' && c <= '9'; }

inline int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Cursor {
public:
    explicit Cursor(std::string_view text)
        : _text(text)
    {
    }

    bool atEnd() const { return _position == _text.size(); }

    bool take(char c)
    {
        if (atEnd() || _text[_position] != c)
            return false;
        ++_position;
        return true;
    }

    char peek() const { return atEnd() ? '\0' : _text[_position]; }

    // Reads up to `most` decimal digits, as many as there are; returns how many.
    std::size_t decimal(std::size_t most, unsigned& value) { return digits(most, 10, value); }

    // Reads up to `most` hexadecimal digits of either case, as many as there are; returns how many.
    std::size_t hexadecimal(std::size_t most, unsigned& value) { return digits(most, 16, value); }

private:
    std::size_t digits(std::size_t most, unsigned base, unsigned& value)
    {
        std::size_t count = 0;
        value = 0;
        while (!atEnd() && count < most) {
            const char c = _text[_position];
            const int digit = base == 10 ? (isDecimal(c) ? c - '0' : -1) : hexValue(c);
            if (digit < 0)
                break;
            value = value * base + unsigned(digit);
            ++_position;
            ++count;
        }
        return count;
    }

    std::string_view _text;
    std::size_t _position = 0;
};

} // namespace stringify::scan
