#pragma once

#include "model/show/ActionParamList.h"
#include "tesmir/fbs/Module_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>

namespace tesmir {

// One module of the show: which native driver it runs and how, the driver's live status and the
// parameters the driver declares (its persistent child "properties"). The other properties come
// from the declaration table Module.properties.
class Module : public netrep::obj::TableObject<fbs::Module, netrep::model::Object> {
    Q_OBJECT
#include "model/show/ModuleProperties.h"
    Q_PROPERTY(QObject* properties READ properties CONSTANT)

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    static constexpr std::uint8_t AVAILABILITY_GROUP = 2;
    static constexpr std::uint8_t SCRIPT_STATUS_GROUP = 3;
    static constexpr std::uint8_t CONNECTION_STATUS_GROUP = 4;
    static constexpr std::uint8_t PACKET_STATUS_GROUP = 5;
    static constexpr std::uint8_t INFO_STATUS_GROUP = 6;
    static constexpr std::uint8_t FUNCTION_NAMES_GROUP = 7;
    static constexpr std::uint8_t CALLBACK_NAMES_GROUP = 8;
    static constexpr std::uint32_t PROPERTIES_UID = 1;
    static constexpr qint32 DEFAULT_INFO_TYPE = 1;
    static constexpr const char* IDENTIFIER = "TMDL";

    explicit Module(QObject* parent = nullptr);
    ~Module() override;

    ActionParamList* properties() const { return _properties; }

    // A built-in driver of that kind: listeners of the kind's change already see it built in.
    void setPluginUidBuiltIn(fbs::ModuleBuiltInUid uid);
    // The parameter of lowest local uid with exactly this name, or null.
    ActionParam* getProperty(const QString& name) const;
    // Why a module may not be called `name`: U+0000 ends a name as the show file, the history and
    // the replicas read it, so a name holding it would come back as another; a blank name answers
    // to no address. Nothing when it may. The setter holds no rule: a show stored with other
    // names opens with them.
    static QString nameRefusal(const QString& name);
    // The same, and why no module of `modules` but the one at `uid` (0: a new one; no list: none)
    // may have it: another module's name has its OSC form (OscName), so both would answer to one
    // address.
    static QString nameRefusal(const QString& name, const netrep::obj::ObjectList<Module>* modules, std::uint32_t uid);
    // Why no module of `modules` but the one at `uid` (0: a new one) may have `name`, whatever
    // rule the name keeps to: another module's name has its OSC form. Nothing when none has.
    static QString takenNameRefusal(const QString& name, const netrep::obj::ObjectList<Module>* modules, std::uint32_t uid);
    // The same for this module in the list that holds it: the rule of every write of its name, a
    // script's among them.
    QString renameRefusal(const QString& name) const;
    QString addressRefusal(const QString& name) const { return renameRefusal(name); }
    // The driver's status (availability, script error, connection, packets, info) back to what a
    // new module shows, so that a loaded show carries no stale status of its last run.
    void resetStatus();

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void requestReload();
    void requestClearLog();
    void requestFunctionCall(QString function, QVariantList args);
    void requestCallbackCall(QString function, QVariantList args);

protected:
    bool flatbuffersReadTable(const fbs::Module& table, const netrep::Flags& flags) override;

private:
    void readStatus(const fbs::Module& table);

    ActionParamList* _properties;
};

} // namespace tesmir
