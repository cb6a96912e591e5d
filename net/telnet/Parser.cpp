#include "net/telnet/Parser.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace telnet {

namespace {

constexpr std::uint8_t BACKSLASH = 0x5C;

// Only at these bytes can a sequence begin.
constexpr std::array<bool, 256> commandStarts()
{
    std::array<bool, 256> table {};
    for (const int byte : { 0x00, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x5C, 0x7F, 0x1B })
        table[std::size_t(byte)] = true;
    return table;
}
constexpr std::array<bool, 256> COMMAND_START = commandStarts();

bool singleByteCommand(std::uint8_t byte, AnsiCommand& command)
{
    switch (byte) {
    case 0x00: command = AnsiCommand::Null; return true;
    case 0x07: command = AnsiCommand::Bell; return true;
    case 0x08: command = AnsiCommand::Backspace; return true;
    case 0x09: command = AnsiCommand::HorizontalTab; return true;
    case 0x0A: command = AnsiCommand::LineFeed; return true;
    case 0x0B: command = AnsiCommand::VerticalTab; return true;
    case 0x0C: command = AnsiCommand::FormFeed; return true;
    case 0x0D: command = AnsiCommand::CarriageReturn; return true;
    case 0x7F: command = AnsiCommand::Delete; return true;
    default: return false;
    }
}

// ESC [ J, ESC [ 0 J ... ESC [ 2 K.
bool eraseCommand(std::uint8_t mode, std::uint8_t final, AnsiCommand& command)
{
    int base = 0;
    if (final == 'J')
        base = int(AnsiCommand::EraseDisplay);
    else if (final == 'K')
        base = int(AnsiCommand::EraseLine);
    else
        return false;
    if (mode == 0) {
        command = AnsiCommand(base);
        return true;
    }
    if (mode < '0' || mode > '2')
        return false;
    command = AnsiCommand(base + 1 + (mode - '0'));
    return true;
}

bool endsLine(AnsiCommand command)
{
    return command == AnsiCommand::Null || command == AnsiCommand::LineFeed || command == AnsiCommand::CarriageReturn
        || (command >= AnsiCommand::EraseDisplay && command <= AnsiCommand::EraseLineAll);
}

} // namespace

void Parser::parse(const std::uint8_t* data, const std::size_t& length)
{
    if (!data)
        return;
    const std::uint8_t* rest = data;
    std::size_t left = length;
    resumeHeld(rest, left);
    walk(rest, left);
}

void Parser::clear()
{
    _text.clear();
    _heldSize = 0;
    _line.clear();
}

void Parser::walk(const std::uint8_t* data, std::size_t length)
{
    std::size_t position = 0;
    std::size_t textStart = 0;
    while (position < length) {
        if (!COMMAND_START[data[position]]) {
            ++position;
            continue;
        }
        const auto decision = decide(data + position, std::min(length - position, SEQUENCE_LIMIT));
        if (decision.kind == Decision::Text) {
            ++position;
            continue;
        }
        appendText(data + textStart, position - textStart);
        if (decision.kind == Decision::Undecided) {
            // Shorter than SEQUENCE_LIMIT, or it would have been decided.
            _heldSize = length - position;
            std::memcpy(_held.data(), data + position, _heldSize);
            return;
        }
        apply(decision);
        position += decision.length;
        textStart = position;
    }
    appendText(data + textStart, length - textStart);
}

void Parser::resumeHeld(const std::uint8_t*& data, std::size_t& length)
{
    while (_heldSize != 0 && length != 0) {
        const std::size_t held = _heldSize;
        const std::size_t taken = std::min(length, SEQUENCE_LIMIT - held);
        std::array<std::uint8_t, SEQUENCE_LIMIT> joined;
        std::memcpy(joined.data(), _held.data(), held);
        std::memcpy(joined.data() + held, data, taken);
        const auto decision = decide(joined.data(), held + taken);
        if (decision.kind == Decision::Undecided) {
            // All the input fitted and still decides nothing.
            std::memcpy(_held.data() + held, data, taken);
            _heldSize += taken;
            data += taken;
            length -= taken;
            return;
        }
        if (decision.kind == Decision::Text) {
            appendText(joined.data(), 1);
        } else {
            flushText();
            apply(decision);
        }
        _heldSize = 0;
        if (decision.length >= held) {
            data += decision.length - held;
            length -= decision.length - held;
        } else {
            // The held bytes behind the one decided are looked at again, once.
            walk(joined.data() + decision.length, held - decision.length);
        }
    }
}

Parser::Decision Parser::decide(const std::uint8_t* data, std::size_t available)
{
    Decision decision;
    if (singleByteCommand(data[0], decision.command)) {
        decision.kind = Decision::Command;
        return decision;
    }
    // Undecided while more bytes may complete a sequence; at SEQUENCE_LIMIT it is text.
    const auto needMore = [&decision, available] {
        decision.kind = available < SEQUENCE_LIMIT ? Decision::Undecided : Decision::Text;
        return decision;
    };
    if (available < 2)
        return needMore();
    if (data[0] == BACKSLASH) {
        if (data[1] == 'e') {
            decision.kind = Decision::Command;
            decision.command = AnsiCommand::Escape;
            decision.length = 2;
        }
        return decision;
    }
    // The only start byte left is ESC.
    if (data[1] != '[')
        return decision;
    if (available < 3)
        return needMore();
    if (eraseCommand(0, data[2], decision.command)) {
        decision.kind = Decision::Command;
        decision.length = 3;
        return decision;
    }
    if (data[2] >= '0' && data[2] <= '2') {
        if (available < 4)
            return needMore();
        if (eraseCommand(data[2], data[3], decision.command)) {
            decision.kind = Decision::Command;
            decision.length = 4;
            return decision;
        }
    }
    return decideGraphicRendition(data, available);
}

// ESC [ n ; n ... m: non-empty decimal parameters within the signed 32-bit range.
Parser::Decision Parser::decideGraphicRendition(const std::uint8_t* data, std::size_t available)
{
    Decision decision;
    std::uint64_t value = 0;
    bool hasDigits = false;
    for (std::size_t i = 2; i < available; ++i) {
        const std::uint8_t byte = data[i];
        if (byte >= '0' && byte <= '9') {
            value = value * 10 + std::uint64_t(byte - '0');
            if (value > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
                return decision;
            hasDigits = true;
            continue;
        }
        if ((byte != ';' && byte != 'm') || !hasDigits)
            return decision;
        decision.parameters[decision.parameterCount++] = std::uint32_t(value);
        value = 0;
        hasDigits = false;
        if (byte == 'm') {
            decision.kind = Decision::Rendition;
            decision.length = i + 1;
            return decision;
        }
    }
    decision.kind = available < SEQUENCE_LIMIT ? Decision::Undecided : Decision::Text;
    return decision;
}

void Parser::apply(const Decision& decision)
{
    flushText();
    if (decision.kind == Decision::Command)
        commandAvailable(decision.command);
    else
        applyGraphicRendition(decision);
}

void Parser::applyGraphicRendition(const Decision& decision)
{
    enum class Extended { None, Foreground, Background } extended = Extended::None;
    std::uint32_t selector = 0;
    std::array<std::uint8_t, 3> components {};
    std::size_t componentCount = 0;
    for (std::size_t i = 0; i < decision.parameterCount; ++i) {
        const std::uint32_t number = decision.parameters[i];
        const bool foreground = extended == Extended::Foreground;
        if (extended == Extended::None) {
            if (number <= 5)
                commandAvailable(AnsiCommand(int(AnsiCommand::Reset) + int(number)));
            else if (number >= 7 && number <= 9)
                commandAvailable(AnsiCommand(int(AnsiCommand::Reverse) + int(number) - 7));
            else if (number >= 30 && number <= 37 && _onForeground)
                _onForeground(AnsiCommand(int(number) - 3));
            else if (number >= 40 && number <= 47 && _onBackground)
                _onBackground(AnsiCommand(int(number) - 13));
            else if (number == 38 || number == 48) {
                extended = number == 38 ? Extended::Foreground : Extended::Background;
                selector = 0;
                componentCount = 0;
            }
        } else if (selector == 0) {
            // A selector of 0 counts as none: the next number is the selector.
            selector = number;
        } else if (selector == 5) {
            const auto& callback = foreground ? _onForegroundIndex : _onBackgroundIndex;
            if (callback)
                callback(std::uint8_t(number & 0xFF));
            extended = Extended::None;
        } else if (selector == 2) {
            components[componentCount++] = std::uint8_t(number & 0xFF);
            if (componentCount == components.size()) {
                const auto& callback = foreground ? _onForegroundRgb : _onBackgroundRgb;
                if (callback)
                    callback({ components[0], components[1], components[2] });
                extended = Extended::None;
            }
        } else {
            extended = Extended::None;
        }
    }
}

void Parser::appendText(const std::uint8_t* data, std::size_t length)
{
    while (_text.size() + length >= TEXT_LIMIT) {
        const std::size_t taken = TEXT_LIMIT - _text.size();
        _text.append(reinterpret_cast<const char*>(data), taken);
        data += taken;
        length -= taken;
        flushText();
    }
    _text.append(reinterpret_cast<const char*>(data), length);
}

void Parser::flushText()
{
    if (_text.empty())
        return;
    stringAvailable(_text);
    _text.clear();
}

void Parser::stringAvailable(const Bytes& text)
{
    if (_onString)
        _onString(text);
    _line += text;
    while (_line.size() >= LINE_LIMIT) {
        lineAvailable(_line.substr(0, LINE_LIMIT));
        _line.erase(0, LINE_LIMIT);
    }
}

void Parser::commandAvailable(AnsiCommand command)
{
    if (_onCommand)
        _onCommand(command);
    if (endsLine(command) && !_line.empty()) {
        lineAvailable(_line);
        _line.clear();
    }
}

void Parser::lineAvailable(const Bytes& line)
{
    if (_onLine)
        _onLine(line);
}

} // namespace telnet
