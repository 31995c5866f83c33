#pragma once
// A combo box. An editable one keeps the text as the user typed it, in its case, when
// Enter is pressed or the focus leaves it, and adds nothing to its list; matching items
// are offered in a pop-up list and become the text only when the user takes one.
// Choosing an item of the drop-down list sets that item's text.

#include <QComboBox>

class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget *parent = nullptr, const QString &name = {}, bool editable = false);
};
