/*
 * Qt widgets with Delphi-style names and signals. TEdit emits OnChange on every textChanged, so
 * text set in code reports like typing. TUpDown keeps a clamped position, writes it into its
 * associated TEdit, reads typed numbers back through that edit's OnChange, and takes Up and Down
 * keys in the edit through an EventHook callback.
 */
#include "platform/toolkit/Edits.h"

#include "platform/toolkit/EventHook.h"

#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

TEdit::TEdit(QWidget *parent, const QString &name) : QLineEdit(parent)
{
    setObjectName(name);
    // textChanged, unlike textEdited, also fires for setText() calls.
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChange(); });
}

TMemo::TMemo(QWidget *parent, const QString &name) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setTabChangesFocus(true);
}

// Examples: "a\nb\n" gives [a, b]; "" gives no lines; "\n" gives one empty line, because only the
// raw text is checked for emptiness.
QStringList TMemo::Lines() const
{
    QString text = toPlainText();
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.isEmpty() && toPlainText().isEmpty() ? QStringList() : text.split(u'\n');
}

TUpDown::TUpDown(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *up = new QToolButton(this);
    auto *down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {up, down}) {
        b->setAutoRepeat(true);
        b->setFixedSize(16, 11);
        // The arrows never take focus, so clicking them leaves the caret in the associated edit.
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(up, &QToolButton::clicked, this, [this] { step(1); });
    connect(down, &QToolButton::clicked, this, [this] { step(-1); });
}

void TUpDown::setPosition(int position)
{
    // setText on the edit fires OnChange, which parses the same value back; Position does not
    // move.
    position_ = qBound(min_, position, max_);
    if (associate_)
        associate_->setText(QString::number(position_));
}

void TUpDown::setRange(int min, int max)
{
    min_ = min;
    // max is raised to min, so setRange(10, 5) allows 10 only; the old position is clamped afresh.
    max_ = qMax(min, max);
    setPosition(position_);
}

void TUpDown::setAssociate(TEdit *edit)
{
    associate_ = edit;
    if (!edit)
        return;
    connect(edit, &TEdit::OnChange, this, [this] {
        // Text that is not a number leaves Position alone; an out-of-range number moves Position
        // to the bound without rewriting the text.
        bool ok = false;
        const int v = associate_->text().toInt(&ok);
        if (ok)
            position_ = qBound(min_, v, max_);
    });
    new EventHook(edit, [self = QPointer<TUpDown>(this), edit](QEvent *event) {
        // The QPointer turns the callback inert once the up-down is gone, and the associate_ check
        // does the same for an edit it was linked to before.
        if (event->type() != QEvent::KeyPress || !self || self->associate_ != edit || !self->isEnabled())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Any modifier other than keypad lets the key through to the edit, e.g. Shift+Up selects
        // text.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (key->key() == Qt::Key_Up)
            self->step(1);
        else if (key->key() == Qt::Key_Down)
            self->step(-1);
        else
            return false;
        return true;
    });
    setPosition(position_);
}

void TUpDown::step(int delta)
{
    const int before = position_;
    setPosition(position_ + delta);
    // OnClick only for a real move: Up at Max emits nothing.
    if (position_ != before)
        emit OnClick();
}
