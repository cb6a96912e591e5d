#include "model/show/ActionParam.h"

#include "model/VariantFlatbuffers.h"

#include "common/qt/FbsText.h"

namespace tesmir {

ActionParam::ActionParam(QObject* parent)
    : TableObject(parent)
{
    connect(this, &ActionParam::nameChanged, this, [this](const QString& name) {
        if (_humanName.isEmpty())
            emit humanNameChanged(name);
    });
}

QString ActionParam::humanName() const
{
    return _humanName.isEmpty() ? _name : _humanName;
}

bool ActionParam::isValueSecret() const
{
    return _secret || _name == QLatin1String("userPassword");
}

void ActionParam::trigger()
{
    emit valueChanged(QVariant());
}

flatbuffers::uoffset_t ActionParam::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const
{
    flatbuffers::Offset<fbs::ActionParamConfiguration> configuration;
    if (attributes & (netrep::Flags{1} << CONFIGURATION_GROUP))
        configuration = fbs::CreateActionParamConfiguration(builder, _useSwitch, _enabled, _secret);
    flatbuffers::Offset<fbs::ActionParamDescription> description;
    if (attributes & (netrep::Flags{1} << DESCRIPTION_GROUP)) {
        const auto name = builder.CreateString(_name.toStdString());
        const auto text = builder.CreateString(_description.toStdString());
        const auto category = builder.CreateString(_category.toStdString());
        description = fbs::CreateActionParamDescription(
            builder, name, category, text, static_cast<fbs::ActionParamType>(static_cast<std::uint32_t>(_type)));
    }
    flatbuffers::Offset<fbs::ActionParamValue> value;
    const bool keptApart = _secret && (flags & netrep::FILE_FLAG);
    if ((attributes & (netrep::Flags{1} << VALUE_GROUP)) && !keptApart) {
        const auto [kind, member] = flatbuffersWriteVariant(builder, _value);
        value = fbs::CreateActionParamValue(builder, kind, member);
    }
    return fbs::CreateActionParam(builder, description, configuration, value).o;
}

QVariant ActionParam::typedValue(QVariant stored) const
{
    if (_type == static_cast<int>(fbs::ActionParamType::Int) && stored.userType() == QMetaType::UInt)
        return static_cast<int>(stored.toUInt());
    return stored;
}

bool ActionParam::flatbuffersReadTable(const fbs::ActionParam& table, const netrep::Flags&)
{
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
    if (const auto* v = table.value(); v && v->value())
        setValue(typedValue(flatbuffersReadVariant(v->value(), v->value_type())));
    return true;
}

} // namespace tesmir
