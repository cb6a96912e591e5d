#pragma once

#include "listmodel/Ivra.h"

#include <QString>

namespace corvalite {

// A node of a tree declared in QML by nesting: a label, an expanded flag, and the list of its
// children, which is the node itself.
class TreeElement : public ivra::Ivra<TreeElement> {
    Q_OBJECT
    Q_PROPERTY(corvalite::TreeElement* children READ children CONSTANT)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded RESET resetExpanded NOTIFY expandedChanged)
    Q_PROPERTY(QString text READ text WRITE setText RESET resetText NOTIFY textChanged)

public:
    explicit TreeElement(QObject* parent = nullptr);

    TreeElement* children() { return this; }
    bool expanded() const { return _expanded; }
    QString text() const { return _text; }

    virtual bool setExpanded(const bool& value);
    virtual bool setText(const QString& value);
    void resetExpanded() { setExpanded(false); }
    void resetText() { setText({}); }

signals:
    void expandedChanged(bool expanded);
    void textChanged(const QString& text);

private:
    bool _expanded = false;
    QString _text;
};

} // namespace corvalite
