#pragma once

#include "model/show/ActionParamReference.h"
#include "scripting/JsShowObjectReference.h"

#include <QString>

namespace tesmir {

// What scripts see of every declared parameter: the bound parameter's name, human name,
// description and enabled flag, and the two hooks through which a typed class attaches to it.
class JsParam : public JsShowObjectReference<ActionParamReference> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString humanName READ humanName WRITE setHumanName NOTIFY humanNameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit JsParam(JavaScriptEngine* engine);

    ActionParamList* params() const { return list(); }
    ActionParam* param() const { return bound(); }

    virtual QString name() const;
    QString humanName() const;
    QString description() const;
    bool enabled() const;
    void setHumanName(const QString& humanName);
    void setDescription(const QString& description);
    void setEnabled(const bool& enabled);

signals:
    void nameChanged();
    void humanNameChanged();
    void descriptionChanged();
    void enabledChanged();

protected:
    virtual void disconnectFromParam(ActionParam*) {}
    virtual void connectToParam(ActionParam*) {}
    void connectToValue() override;
    void disconnectFromValue() override;
};

} // namespace tesmir
