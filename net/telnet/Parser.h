#pragma once

#include "net/telnet/AnsiCommand.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

namespace telnet {

// Turns the bytes of a telnet-style console into text strings, complete lines, control
// commands and colours. Fed read after read: a sequence cut by the end of a read is kept back
// until the next one, and no byte is looked at again once decided, so any split of the same
// bytes gives the same events. Bytes of no recognised sequence are text. Memory stays bounded:
// text runs out as a string every TEXT_LIMIT bytes, the line as a line every LINE_LIMIT bytes,
// and a sequence not decided within SEQUENCE_LIMIT bytes is text. One thread at a time.
class Parser {
public:
    using Bytes = std::string;
    using Rgb = std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>;
    using BytesCallback = std::function<void(const Bytes&)>;
    using CommandCallback = std::function<void(AnsiCommand)>;
    using IndexCallback = std::function<void(std::uint8_t)>;
    using RgbCallback = std::function<void(Rgb)>;

    static constexpr std::size_t TEXT_LIMIT = 64 * 1024;
    static constexpr std::size_t LINE_LIMIT = 64 * 1024;
    static constexpr std::size_t SEQUENCE_LIMIT = 64;

    void parse(const std::uint8_t* data, const std::size_t& length);
    // Forgets the kept-back bytes and the line being assembled.
    void clear();

    void onStringAvailable(BytesCallback callback) { _onString = std::move(callback); }
    void onLineAvailable(BytesCallback callback) { _onLine = std::move(callback); }
    void onCommandAvailable(CommandCallback callback) { _onCommand = std::move(callback); }
    // An eight-colour code (Black to White), a 256-colour palette index, or 24-bit RGB.
    void onForegroundColorAvailable(CommandCallback callback) { _onForeground = std::move(callback); }
    void onForegroundColorAvailable(IndexCallback callback) { _onForegroundIndex = std::move(callback); }
    void onForegroundColorAvailable(RgbCallback callback) { _onForegroundRgb = std::move(callback); }
    void onBackgroundColorAvailable(CommandCallback callback) { _onBackground = std::move(callback); }
    void onBackgroundColorAvailable(IndexCallback callback) { _onBackgroundIndex = std::move(callback); }
    void onBackgroundColorAvailable(RgbCallback callback) { _onBackgroundRgb = std::move(callback); }

    // Bytes kept back from earlier input: text not yet delivered and an undecided sequence.
    std::size_t pendingSize() const { return _text.size() + _heldSize; }
    std::size_t lineSize() const { return _line.size(); }

private:
    // Graphic-rendition parameters that fit in SEQUENCE_LIMIT bytes.
    static constexpr std::size_t MAX_PARAMETERS = SEQUENCE_LIMIT / 2;

    // What the bytes at a command-start byte are.
    struct Decision {
        enum Kind { Text, Undecided, Command, Rendition } kind = Text;
        std::size_t length = 1;
        AnsiCommand command = AnsiCommand::Null;
        std::array<std::uint32_t, MAX_PARAMETERS> parameters {};
        std::size_t parameterCount = 0;
    };

    static Decision decide(const std::uint8_t* data, std::size_t available);
    static Decision decideGraphicRendition(const std::uint8_t* data, std::size_t available);

    void walk(const std::uint8_t* data, std::size_t length);
    // Decides the held sequence with the first input bytes; advances past those it used.
    void resumeHeld(const std::uint8_t*& data, std::size_t& length);
    void apply(const Decision& decision);
    void applyGraphicRendition(const Decision& decision);
    void appendText(const std::uint8_t* data, std::size_t length);
    void flushText();
    void stringAvailable(const Bytes& text);
    void commandAvailable(AnsiCommand command);
    void lineAvailable(const Bytes& line);

    BytesCallback _onString;
    BytesCallback _onLine;
    CommandCallback _onForeground;
    CommandCallback _onBackground;
    IndexCallback _onForegroundIndex;
    IndexCallback _onBackgroundIndex;
    RgbCallback _onForegroundRgb;
    RgbCallback _onBackgroundRgb;
    CommandCallback _onCommand;

    Bytes _text;
    std::array<std::uint8_t, SEQUENCE_LIMIT> _held {};
    std::size_t _heldSize = 0;
    Bytes _line;
};

} // namespace telnet
