#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace netrep::command {

// zlib's CRC-32 of a command class's bare name: the merge key the program's command classes use
// ("SetTargetPrediction" gives 0xC85157EE).
constexpr std::uint32_t commandKey(std::string_view className)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char character : className) {
        crc ^= static_cast<std::uint8_t>(character);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// One command class and its merge key. `keyName` is the text the key is the CRC-32 of when it
// is not the class's own name: classes that share a key say so by naming the same text.
struct CommandKey {
    std::string_view name;
    std::uint32_t key;
    std::string_view keyName = {};

    constexpr std::string_view keySource() const { return keyName.empty() ? name : keyName; }
};

// A command class keyed by the CRC-32 of its name.
constexpr CommandKey namedKey(std::string_view className)
{
    return {className, commandKey(className)};
}

// A command class keyed by the CRC-32 of another text, which classes meant to share one key name.
constexpr CommandKey sharedKey(std::string_view className, std::string_view keyName)
{
    return {className, commandKey(keyName), keyName};
}

// Reached only when a table is asked for a name it lacks. Not being constexpr, it stops the
// build where the key is a constant (a template argument); declared only, so that a lookup at
// run time does not link either.
std::uint32_t commandKeyNotInTable();

// The keys of the command classes that meet on one stack, in one table: each class declaration
// takes its key from the table by name, and the table's keys are checked to differ at build
// time (static_assert on valid()). Two entries may share a key only when both are keyed by the
// same text (sharedKey).
template <std::size_t N>
struct CommandKeys {
    std::array<CommandKey, N> entries;

    constexpr std::uint32_t operator[](std::string_view name) const
    {
        for (const CommandKey& entry : entries) {
            if (entry.name == name)
                return entry.key;
        }
        return commandKeyNotInTable();
    }

    // The index of the first entry that repeats an earlier entry's class name, or its key without
    // being keyed by the same text; N when none does.
    constexpr std::size_t firstDuplicate() const
    {
        for (std::size_t later = 1; later < N; ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                const CommandKey& a = entries[earlier];
                const CommandKey& b = entries[later];
                if (a.name == b.name || (a.key == b.key && a.keySource() != b.keySource()))
                    return later;
            }
        }
        return N;
    }

    constexpr bool unique() const { return firstDuplicate() == N; }

    // The index of the first entry whose key reads as id -1, which switches merging off for its
    // class on Qt's stack; N when none does.
    constexpr std::size_t firstAllOnes() const
    {
        for (std::size_t index = 0; index < N; ++index) {
            if (entries[index].key == 0xFFFFFFFFu)
                return index;
        }
        return N;
    }

    constexpr bool valid() const { return unique() && firstAllOnes() == N; }

    // This table followed by `other`, to check the keys of two tables against each other.
    template <std::size_t M>
    constexpr CommandKeys<N + M> operator+(const CommandKeys<M>& other) const
    {
        CommandKeys<N + M> joined{};
        for (std::size_t i = 0; i < N; ++i)
            joined.entries[i] = entries[i];
        for (std::size_t i = 0; i < M; ++i)
            joined.entries[N + i] = other.entries[i];
        return joined;
    }
};

template <class... Keys>
constexpr CommandKeys<sizeof...(Keys)> commandKeys(const Keys&... keys)
{
    return {{{keys...}}};
}

// The library's own command classes; the program's table is joined to it for its check.
inline constexpr auto LIBRARY_COMMAND_KEYS =
    commandKeys(CommandKey{"UniqueCommand", 0xDA2F8FEC}, CommandKey{"MacroCommand", 0xD2F1343C});
static_assert(LIBRARY_COMMAND_KEYS.valid(), "two library command classes share a merge key");

} // namespace netrep::command
