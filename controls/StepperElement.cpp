/*
 * Implements the setters of a step, each handing its own field and signal to a common helper and
 * returning the helper's result. No setter touches another field, so marking a step done leaves
 * its alert text in place.
 */
#include "controls/StepperElement.h"

#include "common/Assign.h"

namespace corvalite {

StepperElement::StepperElement(QObject* parent)
    : QObject(parent)
{
}

bool StepperElement::setText(const QString& value)
{
    return common::assignAndNotify(this, _text, value, &StepperElement::textChanged);
}

bool StepperElement::setDone(const bool& value)
{
    return common::assignAndNotify(this, _done, value, &StepperElement::doneChanged);
}

bool StepperElement::setOptional(const bool& value)
{
    return common::assignAndNotify(this, _optional, value, &StepperElement::optionalChanged);
}

// An empty message is accepted like any other text.
bool StepperElement::setAlertMessage(const QString& value)
{
    return common::assignAndNotify(this, _alertMessage, value, &StepperElement::alertMessageChanged);
}

bool StepperElement::setSupportingText(const QString& value)
{
    return common::assignAndNotify(this, _supportingText, value, &StepperElement::supportingTextChanged);
}

} // namespace corvalite
