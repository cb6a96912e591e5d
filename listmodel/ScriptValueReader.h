#pragma once

#include <QJSValue>
#include <QList>
#include <QMetaObject>
#include <QString>

class QObject;

namespace ivra {

// Sorts the loose values QML hands to a list model against the model's item class, and writes
// the warnings for what it refuses. `classText` is the model's name in those warnings.
class ScriptValueReader {
public:
    ScriptValueReader(const QMetaObject& itemClass, QString classText);

    // The object the value wraps when it is of the item class (or derives from it), else null.
    QObject* item(const QJSValue& value) const;

    // The items among the elements of an array, in index order; each refused element gets a
    // warning made with `elementText`. Only the elements the array holds are visited, so a
    // sparse array with a huge length costs no more than its elements.
    QList<QObject*> arrayItems(const QJSValue& array, const char* elementText) const;

    // class text, `text`, the value's text, ", item isn't a", the item class, "derived class"
    void warnNotItem(const char* text, const QJSValue& value) const;
    // class text, `text`, the value's text, `reason`
    void warnRefused(const char* text, const QJSValue& value, const char* reason) const;

private:
    const QMetaObject& m_itemClass;
    QString m_classText;
};

} // namespace ivra
