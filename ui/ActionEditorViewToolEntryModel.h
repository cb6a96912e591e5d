#pragma once

#include <QObject>
#include <QString>

namespace tesmir {

// One tab of the script editor's tool bar: its text and the tool uid it shows.
class ActionEditorViewToolEntryModel : public QObject {
    Q_OBJECT
#include "ui/ActionEditorViewToolEntryModelProperties.h"

public:
    explicit ActionEditorViewToolEntryModel(QObject* parent = nullptr) : QObject(parent) {}
    ActionEditorViewToolEntryModel(const QString& text, int uid, QObject* parent = nullptr)
        : QObject(parent)
        , _text(text)
        , _uid(uid)
    {
    }
};

} // namespace tesmir
