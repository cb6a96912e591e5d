#include "commands/ItemJson.h"

#include "model/Logger.h"
#include "model/layout/PasswordHasher.h"
#include "replication/command/JsonProperties.h"

#include <QJsonDocument>
#include <QJsonObject>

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
    QJsonParseError error;
    QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        Logger::TESMIR->error("Fail to parse the JSON text of a new item ({} characters): {} at offset {}",
            json.size(), error.errorString().toStdString(), error.offset);
        return;
    }
    netrep::command::json::readPropertyFromJson(item, json);
}

QString withPasswordHashed(const QString& json)
{
    QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    QJsonObject members = document.object();
    const QString clear = members.value(PASSWORD).toString();
    if (clear.isEmpty() || PasswordHasher::isStoredForm(clear))
        return json;
    members.insert(PASSWORD, PasswordHasher::hash(clear));
    return QString::fromUtf8(QJsonDocument(members).toJson(QJsonDocument::Compact));
}

} // namespace tesmir::command
