#include "commands/ItemJson.h"

#include "model/Logger.h"
#include "model/layout/PasswordHasher.h"
#include "replication/command/JsonProperties.h"

#include "common/qt/QtJsonGuard.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace tesmir::command {

namespace {

const QString PASSWORD = QStringLiteral("password");

bool isNull(const QString& json)
{
    const QString trimmed = json.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("null");
}

} // namespace

void applyItemJson(QObject* item, const QString& json)
{
    if (!item || isNull(json))
        return;
    const common::qt::JsonReading reading = common::qt::readOutsideJson(json.toUtf8());
    if (!reading.ok()) {
        Logger::TESMIR->error(
            "Fail to parse the JSON text of a new item ({} characters): {}", json.size(), reading.error.toStdString());
        return;
    }
    netrep::command::json::readPropertyFromJson(item, json);
}

QString nameOfItemJson(const QString& json)
{
    if (isNull(json))
        return {};
    QVariant name = common::qt::readOutsideJson(json.toUtf8()).document.object().value(QStringLiteral("name")).toVariant();
    // The conversion the property's write makes; what it cannot convert leaves the name empty.
    return name.convert(QMetaType::QString) ? name.toString() : QString();
}

QString withPasswordHashed(const QString& json)
{
    QJsonObject members = common::qt::readOutsideJson(json.toUtf8()).document.object();
    const QString clear = members.value(PASSWORD).toString();
    if (clear.isEmpty() || PasswordHasher::isStoredForm(clear))
        return json;
    members.insert(PASSWORD, PasswordHasher::hash(clear));
    return QString::fromUtf8(QJsonDocument(members).toJson(QJsonDocument::Compact));
}

} // namespace tesmir::command
