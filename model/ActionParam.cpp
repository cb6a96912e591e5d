/*
 * Implements an action parameter: setters that store a value, signal it and mark its group for
 * replication, and the conversion to and from the FlatBuffers table. The groups decide what
 * travels: flatbuffersWrite() emits only sub-tables whose bit is set, and flatbuffersReadTable()
 * applies only those present, through the same setters. A secret value is the exception, since it
 * is left out when the target is a file.
 */
#include "model/ActionParam.h"

#include "model/VariantFlatbuffers.h"

#include "common/Assign.h"
#include "common/qt/FbsText.h"

namespace tesmir {

using common::assignReplicated;

ActionParam::ActionParam(QObject* parent)
    : TableObject(parent)
{
    // An empty human name reads as the name, so a rename then changes both: setName("speed") also
    // signals humanNameChanged("speed").
    connect(this, &ActionParam::nameChanged, this, [this](const QString& name) {
        if (_humanName.isEmpty())
            emit humanNameChanged(name);
    });
}

bool ActionParam::setName(const QString& value)
{
    return assignReplicated(this, _name, value, &ActionParam::nameChanged, DESCRIPTION_GROUP);
}

// The signal carries what the getter now answers, which falls back on the name.
bool ActionParam::setHumanName(const QString& value)
{
    // Compares the stored text, not what the getter answers. Clearing it on a parameter named
    // "speed" stores an empty text but signals "speed".
    if (_humanName == value)
        return false;
    _humanName = value;
    emit humanNameChanged(humanName());
    setReplicatedAttributeChanged(DESCRIPTION_GROUP);
    return true;
}

bool ActionParam::setDescription(const QString& value)
{
    return assignReplicated(this, _description, value, &ActionParam::descriptionChanged, DESCRIPTION_GROUP);
}

bool ActionParam::setCategory(const QString& value)
{
    return assignReplicated(this, _category, value, &ActionParam::categoryChanged, DESCRIPTION_GROUP);
}

bool ActionParam::setType(const int& value)
{
    return assignReplicated(this, _type, value, &ActionParam::typeChanged, DESCRIPTION_GROUP);
}

bool ActionParam::setEnabled(const bool& value)
{
    return assignReplicated(this, _enabled, value, &ActionParam::enabledChanged, CONFIGURATION_GROUP);
}

bool ActionParam::setUseSwitch(const bool& value)
{
    return assignReplicated(this, _useSwitch, value, &ActionParam::useSwitchChanged, CONFIGURATION_GROUP);
}

bool ActionParam::setSecret(const bool& value)
{
    return assignReplicated(this, _secret, value, &ActionParam::secretChanged, CONFIGURATION_GROUP);
}

bool ActionParam::setRegexValidator(const QString& value)
{
    return assignReplicated(this, _regexValidator, value, &ActionParam::regexValidatorChanged, CONFIGURATION_GROUP);
}

bool ActionParam::setUseIntValidator(const bool& value)
{
    return assignReplicated(this, _useIntValidator, value, &ActionParam::useIntValidatorChanged, CONFIGURATION_GROUP);
}

bool ActionParam::setFrom(const double& value)
{
    return assignReplicated(this, _from, value, &ActionParam::fromChanged, CONFIGURATION_GROUP);
}

bool ActionParam::setTo(const double& value)
{
    return assignReplicated(this, _to, value, &ActionParam::toChanged, CONFIGURATION_GROUP);
}

bool ActionParam::setDecimalCount(const int& value)
{
    return assignReplicated(this, _decimalCount, value, &ActionParam::decimalCountChanged, CONFIGURATION_GROUP);
}

bool ActionParam::setUnit(const QString& value)
{
    return assignReplicated(this, _unit, value, &ActionParam::unitChanged, CONFIGURATION_GROUP);
}

bool ActionParam::setEnumValues(const QStringList& value)
{
    return assignReplicated(this, _enumValues, value, &ActionParam::enumValuesChanged, CONFIGURATION_GROUP);
}

bool ActionParam::setValue(const QVariant& value)
{
    // The value has a group of its own, so a change of it can be written without the description
    // and configuration.
    return assignReplicated(this, _value, value, &ActionParam::valueChanged, VALUE_GROUP);
}

void ActionParam::trigger()
{
    // Signals an invalid QVariant without touching _value or marking a group, so a listener sees
    // the trigger only in the signal's argument.
    emit valueChanged(QVariant());
}

flatbuffers::uoffset_t ActionParam::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const
{
    // An offset left at its default means the sub-table is absent, and a reader then keeps its
    // current values.
    flatbuffers::Offset<fbs::ActionParamConfiguration> configuration;
    if (attributes & (netrep::Flags{1} << CONFIGURATION_GROUP))
        configuration = fbs::CreateActionParamConfiguration(builder, _useSwitch, _enabled, _secret);
    flatbuffers::Offset<fbs::ActionParamDescription> description;
    if (attributes & (netrep::Flags{1} << DESCRIPTION_GROUP)) {
        // FlatBuffers forbids nested building, so the strings must be finished before the
        // description starts, and the three sub-tables before the final table.
        const auto name = builder.CreateString(_name.toStdString());
        const auto text = builder.CreateString(_description.toStdString());
        const auto category = builder.CreateString(_category.toStdString());
        description = fbs::CreateActionParamDescription(
            builder, name, category, text, static_cast<fbs::ActionParamType>(static_cast<std::uint32_t>(_type)));
    }
    flatbuffers::Offset<fbs::ActionParamValue> value;
    // With both _secret and FILE_FLAG set, the value is omitted even if its bit is set; without
    // FILE_FLAG a secret value is written like any other.
    const bool keptApart = _secret && (flags & netrep::FILE_FLAG);
    if ((attributes & (netrep::Flags{1} << VALUE_GROUP)) && !keptApart) {
        const auto [kind, member] = flatbuffersWriteVariant(builder, _value);
        value = fbs::CreateActionParamValue(builder, kind, member);
    }
    return fbs::CreateActionParam(builder, description, configuration, value).o;
}

QVariant ActionParam::typedValue(QVariant stored) const
{
    // The value of an Int parameter can arrive as unsigned; 4294967295 then becomes -1. Other
    // combinations pass through unchanged.
    if (_type == static_cast<int>(fbs::ActionParamType::Int) && stored.userType() == QMetaType::UInt)
        return static_cast<int>(stored.toUInt());
    return stored;
}

bool ActionParam::flatbuffersReadTable(const fbs::ActionParam& table, const netrep::Flags&)
{
    // The description must be applied before the value, because typedValue() depends on the type
    // set here. Without a description the current type applies, and a text missing from it leaves
    // the current text.
    if (const auto* d = table.description()) {
        if (const auto* text = d->name())
            setName(common::qt::textOf(*text));
        if (const auto* text = d->description())
            setDescription(common::qt::textOf(*text));
        if (const auto* text = d->category())
            setCategory(common::qt::textOf(*text));
        setType(static_cast<int>(d->type()));
    }
    if (const auto* c = table.configuration()) {
        setUseSwitch(c->useSwitch());
        setEnabled(c->enabled());
        setSecret(c->secret());
    }
    // A missing or empty value leaves the current one in place, as when a secret parameter is read
    // back from a file.
    if (const auto* v = table.value(); v && v->value())
        setValue(typedValue(flatbuffersReadVariant(v->value(), v->value_type())));
    return true;
}

} // namespace tesmir
