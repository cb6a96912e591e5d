#include "PlatformDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

QFileDialog* PlatformDialogs::shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Shown, mapped and holding the input focus: pressing keys or closing it before then races the
// X server's late focus request for a window that is no longer there.
bool PlatformDialogs::isOpen() const
{
    QFileDialog* dialog = shown();
    return dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed() && dialog->isActiveWindow();
}

bool PlatformDialogs::pressEscape() const
{
    QFileDialog* dialog = shown();
    if (!dialog)
        return false;
    QTest::keyClick(dialog, Qt::Key_Escape);
    return true;
}

bool PlatformDialogs::clickAccept(const QString& selection) const
{
    QFileDialog* dialog = shown();
    auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    if (!name || !buttons)
        return false;
    name->setText(selection);
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}
