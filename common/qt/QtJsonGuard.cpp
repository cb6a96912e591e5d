#include "common/qt/QtJsonGuard.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace common::qt {

namespace {

struct Level {
    bool object;
    bool expectKey;
    // Where its keys start in the keys of all the open objects.
    std::size_t firstKey;
};

// A key as a view into the text, with its first bytes as a number: most keys differ in their
// length or there, so sorting them seldom calls memcmp.
struct Key {
    explicit Key(std::string_view t)
        : text(t)
    {
        std::memcpy(&head, t.data(), std::min(t.size(), sizeof head));
    }
    bool operator<(const Key& other) const
    {
        if (text.size() != other.text.size())
            return text.size() < other.text.size();
        if (head != other.head)
            return head < other.head;
        return text.compare(other.text) < 0;
    }
    bool operator==(const Key& other) const { return head == other.head && text == other.text; }

    std::uint64_t head = 0;
    std::string_view text;
};

// The keys of the object that ends: sorted once, so a large object costs n log n whatever its
// keys are, then taken off.
bool repeatsAKey(std::vector<Key>& keys, std::size_t first)
{
    const auto begin = keys.begin() + std::ptrdiff_t(first);
    std::sort(begin, keys.end());
    const bool repeated = std::adjacent_find(begin, keys.end()) != keys.end();
    keys.erase(begin, keys.end());
    return repeated;
}

} // namespace

const char* unreadableByQtJson(const QByteArray& json)
{
    constexpr const char* REPEATED = "repeated or escaped key";
    std::vector<Level> levels;
    // The keys of every open object, in one buffer; views into the text.
    std::vector<Key> keys;
    for (int i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            const int start = i + 1;
            bool escaped = false;
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (static_cast<unsigned char>(json[i]) < 0x20)
                    return "control character in a string";
                if (json[i] == '\\') {
                    escaped = true;
                    ++i;
                }
            }
            if (levels.empty() || !levels.back().object || !levels.back().expectKey)
                continue;
            if (escaped)
                return REPEATED;
            keys.emplace_back(std::string_view(json.constData() + start, std::size_t(std::min(i, int(json.size())) - start)));
            levels.back().expectKey = false;
        } else if (c == '{' || c == '[') {
            levels.push_back({c == '{', c == '{', keys.size()});
        } else if ((c == '}' || c == ']') && !levels.empty()) {
            if (repeatsAKey(keys, levels.back().firstKey))
                return REPEATED;
            levels.pop_back();
        } else if (c == ',' && !levels.empty() && levels.back().object) {
            levels.back().expectKey = true;
        }
    }
    // Objects the text leaves open: Qt reads them as far as they go before it fails.
    while (!levels.empty()) {
        if (repeatsAKey(keys, levels.back().firstKey))
            return REPEATED;
        levels.pop_back();
    }
    return nullptr;
}

JsonReading readOutsideJson(const QByteArray& json)
{
    if (const char* reason = unreadableByQtJson(json))
        return {{}, QString::fromLatin1(reason)};
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return {{}, QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset)};
    return {std::move(document), {}};
}

} // namespace common::qt
