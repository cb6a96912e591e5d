/*
 * Keeps the state of one step as five properties that QML can bind, write and reset. Writes and
 * resets both end in a virtual setter, which passes the field with its change signal to a common
 * helper. The properties do not depend on one another, so whoever uses a step decides which of
 * them takes precedence.
 */
#pragma once

#include <QObject>
#include <QString>

namespace corvalite {

// One step of a stepper: its text, whether it is done or optional, an alert and a supporting text.
class StepperElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText RESET resetText NOTIFY textChanged)
    Q_PROPERTY(bool done READ done WRITE setDone RESET resetDone NOTIFY doneChanged)
    Q_PROPERTY(bool optional READ optional WRITE setOptional RESET resetOptional NOTIFY optionalChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage WRITE setAlertMessage RESET resetAlertMessage NOTIFY alertMessageChanged)
    Q_PROPERTY(QString supportingText READ supportingText WRITE setSupportingText RESET resetSupportingText NOTIFY supportingTextChanged)

public:
    explicit StepperElement(QObject* parent = nullptr);

    QString text() const { return _text; }
    bool done() const { return _done; }
    bool optional() const { return _optional; }
    QString alertMessage() const { return _alertMessage; }
    QString supportingText() const { return _supportingText; }

    // Overriding a setter catches writes from QML as well as resets, because both call it.
    virtual bool setText(const QString& value);
    virtual bool setDone(const bool& value);
    virtual bool setOptional(const bool& value);
    virtual bool setAlertMessage(const QString& value);
    virtual bool setSupportingText(const QString& value);
    // `{}` is an empty string, the state `_text` starts in, so a reset step equals a new one.
    void resetText() { setText({}); }
    void resetDone() { setDone(false); }
    void resetOptional() { setOptional(false); }
    void resetAlertMessage() { setAlertMessage({}); }
    void resetSupportingText() { setSupportingText({}); }

signals:
    void textChanged(const QString& text);
    void doneChanged(bool done);
    void optionalChanged(bool optional);
    void alertMessageChanged(const QString& alertMessage);
    void supportingTextChanged(const QString& supportingText);

private:
    QString _text;
    // Initialised here because a plain `bool` has no default value, unlike the strings.
    bool _done = false;
    bool _optional = false;
    QString _alertMessage;
    QString _supportingText;
};

} // namespace corvalite
