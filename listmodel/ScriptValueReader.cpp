/*
 * Turns script values into objects of one item class and logs a warning for array elements it
 * can't use. `arrayItems()` collects the indexed elements, sorts them, then passes them through
 * `item()`, so a bad element is skipped and the rest still arrive.
 */
#include "listmodel/ScriptValueReader.h"

#include "listmodel/Logger.h"

#include "common/qt/DebugText.h"

#include <QJSValueIterator>
#include <QObject>
#include <QVector>

#include <algorithm>
#include <utility>

namespace ivra {

namespace {

// The array index a property name stands for: its canonical decimal form below 2^32 - 1.
bool arrayIndex(const QString& name, quint32& index)
{
    bool ok = false;
    index = name.toUInt(&ok);
    // The round trip rejects other spellings of a number: "7" is index 7, but "07" also parses as
    // 7 and prints back as "7", so it stays an ordinary property name.
    return ok && index != 0xFFFFFFFFu && QString::number(index) == name;
}

} // namespace

// The meta-object is kept by reference and must outlive the reader.
ScriptValueReader::ScriptValueReader(const QMetaObject& itemClass, QString classText)
    : m_itemClass(itemClass)
    , m_classText(std::move(classText))
{
}

QObject* ScriptValueReader::item(const QJSValue& value) const
{
    return m_itemClass.cast(value.toQObject());
}

QList<QObject*> ScriptValueReader::arrayItems(const QJSValue& array, const char* elementText) const
{
    QVector<std::pair<quint32, QJSValue>> elements;
    QJSValueIterator it(array);
    while (it.hasNext()) {
        it.next();
        quint32 index = 0;
        // Skips named properties such as "length".
        if (arrayIndex(it.name(), index))
            elements.append({ index, it.value() });
    }
    // Compares numbers, not names, so 9 comes before 10.
    std::sort(elements.begin(), elements.end(),
        [](const auto& left, const auto& right) { return left.first < right.first; });

    QList<QObject*> items;
    for (const auto& element : qAsConst(elements)) {
        const QJSValue& value = element.second;
        // Tested before `item()`, whose null result alone couldn't tell a non-object, such as the
        // number 5, from an object of the wrong class.
        if (!value.isQObject())
            warnRefused(elementText, value, ", item isn't QObject");
        else if (QObject* object = item(value))
            items.append(object);
        else
            warnNotItem(elementText, value);
    }
    return items;
}

void ScriptValueReader::warnNotItem(const char* text, const QJSValue& value) const
{
    Logger::LIST->warn("{} {} {} , item isn't a {} derived class", common::qt::debugText(m_classText), text,
        common::qt::debugText(value.toString()), m_itemClass.className());
}

void ScriptValueReader::warnRefused(const char* text, const QJSValue& value, const char* reason) const
{
    Logger::LIST->warn("{} {} {} {}", common::qt::debugText(m_classText), text, common::qt::debugText(value.toString()), reason);
}

} // namespace ivra
