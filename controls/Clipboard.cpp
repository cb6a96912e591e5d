#include "controls/Clipboard.h"

#include "common/qt/QmlSingleton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace corvalite {

Clipboard::Clipboard()
    : _clipboard(QGuiApplication::clipboard())
{
    connect(_clipboard, &QClipboard::dataChanged, this, &Clipboard::onDataChanged);
}

Clipboard* Clipboard::clipboard()
{
    return common::qt::processInstance<Clipboard>();
}

QObject* Clipboard::provide(QQmlEngine*, QJSEngine*)
{
    return common::qt::qmlSingleton<Clipboard>();
}

QString Clipboard::text() const
{
    const QMimeData* data = _clipboard->mimeData(QClipboard::Clipboard);
    return data && data->hasText() ? data->text() : QString();
}

void Clipboard::setText(const QString& text)
{
    const QMimeData* current = _clipboard->mimeData(QClipboard::Clipboard);
    if (owns() && current && current->hasText() && current->text() == text)
        return;
    auto* data = new QMimeData;
    data->setText(text);
    _clipboard->setMimeData(data, QClipboard::Clipboard);
    emit ownsChanged();
}

bool Clipboard::owns() const
{
    return _clipboard->ownsClipboard();
}

void Clipboard::clear()
{
    _clipboard->clear(QClipboard::Clipboard);
}

void Clipboard::onDataChanged()
{
    const QMimeData* data = _clipboard->mimeData(QClipboard::Clipboard);
    if (!data)
        return;
    if (data->hasText())
        emit textChanged();
    emit ownsChanged();
}

} // namespace corvalite
