#include "platform/toolkit/ComboBox.h"

#include <QCompleter>

TComboBox::TComboBox(QWidget *parent, const QString &name, bool editable) : QComboBox(parent)
{
    setObjectName(name);
    if (!editable)
        return;
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The box looks for the typed text among its items with its completer's case
    // sensitivity; an inline completion would be text the user never typed.
    auto *completer = new QCompleter(model(), this);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    setCompleter(completer);
}
