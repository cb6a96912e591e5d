#include "common/qt/QtJsonGuard.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace common::qt {

const char* unreadableByQtJson(const QByteArray& json)
{
    struct Level {
        bool object;
        bool expectKey;
        std::vector<QByteArray> keys;
    };
    std::vector<Level> levels;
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
            const QByteArray key = json.mid(start, i - start);
            auto& keys = levels.back().keys;
            if (escaped || std::find(keys.begin(), keys.end(), key) != keys.end())
                return "repeated or escaped key";
            keys.push_back(key);
            levels.back().expectKey = false;
        } else if (c == '{' || c == '[') {
            levels.push_back({c == '{', c == '{', {}});
        } else if ((c == '}' || c == ']') && !levels.empty()) {
            levels.pop_back();
        } else if (c == ',' && !levels.empty() && levels.back().object) {
            levels.back().expectKey = true;
        }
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
