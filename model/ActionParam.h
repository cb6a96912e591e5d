#pragma once

#include "tesmir/fbs/ActionParam_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

namespace tesmir {

// One typed parameter of an action or a module: a named value with the hints its editors use.
// Only the name, the description, the category, the type, the two switches, the secret flag and
// the value are saved; the other hints come again from the code that declares the parameter. A
// secret's value is left out of every file write (netrep::FILE_FLAG); the station keeps it apart.
class ActionParam : public netrep::obj::TableObject<fbs::ActionParam, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString humanName READ humanName WRITE setHumanName RESET resetHumanName NOTIFY humanNameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription RESET resetDescription NOTIFY
            descriptionChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory RESET resetCategory NOTIFY categoryChanged)
    Q_PROPERTY(int type READ type NOTIFY typeChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool useSwitch READ useSwitch WRITE setUseSwitch RESET resetUseSwitch NOTIFY useSwitchChanged)
    // Set by the code that declares the parameter, not by editors.
    Q_PROPERTY(bool secret READ secret NOTIFY secretChanged)
    Q_PROPERTY(QString regexValidator READ regexValidator WRITE setRegexValidator RESET resetRegexValidator NOTIFY
            regexValidatorChanged)
    Q_PROPERTY(bool useIntValidator READ useIntValidator WRITE setUseIntValidator RESET resetUseIntValidator NOTIFY
            useIntValidatorChanged)
    Q_PROPERTY(double from READ from WRITE setFrom RESET resetFrom NOTIFY fromChanged)
    Q_PROPERTY(double to READ to WRITE setTo RESET resetTo NOTIFY toChanged)
    Q_PROPERTY(int decimalCount READ decimalCount WRITE setDecimalCount RESET resetDecimalCount NOTIFY
            decimalCountChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit RESET resetUnit NOTIFY unitChanged)
    Q_PROPERTY(QStringList enumValues READ enumValues WRITE setEnumValues RESET resetEnumValues NOTIFY
            enumValuesChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue RESET resetValue NOTIFY valueChanged)

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    static constexpr std::uint8_t VALUE_GROUP = 2;
    static constexpr const char* IDENTIFIER = "TACP";

    explicit ActionParam(QObject* parent = nullptr);

    QString name() const { return _name; }
    // The name while no human name is set.
    QString humanName() const { return _humanName.isEmpty() ? _name : _humanName; }
    QString description() const { return _description; }
    QString category() const { return _category; }
    int type() const { return _type; }
    bool enabled() const { return _enabled; }
    bool useSwitch() const { return _useSwitch; }
    bool secret() const { return _secret; }
    QString regexValidator() const { return _regexValidator; }
    bool useIntValidator() const { return _useIntValidator; }
    double from() const { return _from; }
    double to() const { return _to; }
    int decimalCount() const { return _decimalCount; }
    QString unit() const { return _unit; }
    QStringList enumValues() const { return _enumValues; }
    QVariant value() const { return _value; }

    virtual bool setName(const QString& value);
    virtual bool setHumanName(const QString& value);
    virtual bool setDescription(const QString& value);
    virtual bool setCategory(const QString& value);
    virtual bool setType(const int& value);
    virtual bool setEnabled(const bool& value);
    virtual bool setUseSwitch(const bool& value);
    virtual bool setSecret(const bool& value);
    virtual bool setRegexValidator(const QString& value);
    virtual bool setUseIntValidator(const bool& value);
    virtual bool setFrom(const double& value);
    virtual bool setTo(const double& value);
    virtual bool setDecimalCount(const int& value);
    virtual bool setUnit(const QString& value);
    virtual bool setEnumValues(const QStringList& value);
    // Equal values by QVariant's own comparison (an int 1 equals a double 1.0) change nothing.
    virtual bool setValue(const QVariant& value);
    bool setType(fbs::ActionParamType value) { return setType(static_cast<int>(value)); }

    void resetHumanName() { setHumanName({}); }
    void resetDescription() { setDescription({}); }
    void resetCategory() { setCategory({}); }
    void resetEnabled() { setEnabled(true); }
    void resetUseSwitch() { setUseSwitch(false); }
    void resetRegexValidator() { setRegexValidator({}); }
    void resetUseIntValidator() { setUseIntValidator(false); }
    void resetFrom() { setFrom(0.0); }
    void resetTo() { setTo(1.0); }
    void resetDecimalCount() { setDecimalCount(2); }
    void resetUnit() { setUnit({}); }
    void resetEnumValues() { setEnumValues({}); }
    void resetValue() { setValue({}); }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

public slots:
    // Fires the parameter: valueChanged with a null value; nothing is stored or marked.
    void trigger();

signals:
    void nameChanged(QString name);
    void humanNameChanged(QString humanName);
    void descriptionChanged(QString description);
    void categoryChanged(QString category);
    void typeChanged(int type);
    void enabledChanged(bool enabled);
    void useSwitchChanged(bool useSwitch);
    void secretChanged(bool secret);
    void regexValidatorChanged(QString regexValidator);
    void useIntValidatorChanged(bool useIntValidator);
    void fromChanged(double from);
    void toChanged(double to);
    void decimalCountChanged(int decimalCount);
    void unitChanged(QString unit);
    void enumValuesChanged(QStringList enumValues);
    void valueChanged(QVariant value);

protected:
    bool flatbuffersReadTable(const fbs::ActionParam& table, const netrep::Flags& flags) override;

private:
    // The stored value as this parameter's type wants it back: an Int parameter's unsigned
    // 32-bit member is the two's complement of its int.
    QVariant typedValue(QVariant stored) const;

    QString _name;
    QString _humanName;
    QString _description;
    QString _category;
    int _type = 0;
    bool _enabled = true;
    bool _useSwitch = false;
    bool _secret = false;
    QString _regexValidator;
    bool _useIntValidator = false;
    double _from = 0.0;
    double _to = 1.0;
    int _decimalCount = 2;
    QString _unit;
    QStringList _enumValues;
    QVariant _value;
};

} // namespace tesmir
