#include "platform/toolkit/TabOrder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolBar>

#include <algorithm>
#include <tuple>

namespace {

// The widgets of Layout, nested layouts included, in reading order.
void LayoutOrder(QLayout *Layout, QList<QWidget *> &Order)
{
    struct Cell {
        int row, column;
        QLayoutItem *item;
    };
    std::vector<Cell> cells;
    for (int i = 0; i < Layout->count(); ++i) {
        int row = i, column = 0;
        if (auto *grid = qobject_cast<QGridLayout *>(Layout)) {
            int rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        } else if (auto *form = qobject_cast<QFormLayout *>(Layout)) {
            QFormLayout::ItemRole role = QFormLayout::LabelRole;
            form->getItemPosition(i, &row, &role);
            column = int(role);
        }
        cells.push_back({row, column, Layout->itemAt(i)});
    }
    std::stable_sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    });
    if (auto *box = qobject_cast<QBoxLayout *>(Layout);
        box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop))
        std::reverse(cells.begin(), cells.end());
    for (const Cell &cell : cells) {
        if (QWidget *w = cell.item->widget())
            Order << w;
        else if (QLayout *nested = cell.item->layout())
            LayoutOrder(nested, Order);
    }
}

bool ReadByLayout(const QLayout *Layout)
{
    return qobject_cast<const QGridLayout *>(Layout) || qobject_cast<const QFormLayout *>(Layout) ||
           qobject_cast<const QBoxLayout *>(Layout) || qobject_cast<const QStackedLayout *>(Layout);
}

// The other exclusive option buttons of Radio's group, itself included.
QList<QAbstractButton *> OptionGroup(QRadioButton *Radio)
{
    if (QButtonGroup *group = Radio->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton *>{Radio};
    if (!Radio->autoExclusive() || !Radio->parentWidget())
        return {Radio};
    QList<QAbstractButton *> group;
    for (QRadioButton *b : Radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (b->autoExclusive() && !b->group())
            group << b;
    return group;
}

class Walk {
public:
    explicit Walk(QWidget *Anchor) : anchor_(Anchor) {}

    QList<QWidget *> stops;

    void container(QWidget *W, const QWidget *Skip = nullptr)
    {
        QList<QWidget *> order;
        if (QLayout *layout = W->layout(); layout && ReadByLayout(layout))
            LayoutOrder(layout, order);
        QList<QWidget *> rest;
        for (QObject *o : W->children())
            if (auto *c = qobject_cast<QWidget *>(o); c && !c->isWindow() && !order.contains(c))
                rest << c;
        std::stable_sort(rest.begin(), rest.end(), [](const QWidget *a, const QWidget *b) {
            return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
        });
        for (QWidget *c : order + rest)
            if (c != Skip && c->parentWidget() == W)
                widget(c);
    }

private:
    void widget(QWidget *W)
    {
        if (W->isHidden())
            return;
        if (qobject_cast<QToolBar *>(W))
            return; // reached by the mouse and shortcuts, as on the desktop
        // A control whose focus goes to one of its children stands for it; one whose
        // focus goes elsewhere (a combo box's line edit, a scroll area's viewport) is
        // no stop of its own.
        QWidget *proxy = W->focusProxy();
        const bool inner = proxy && W->isAncestorOf(proxy);
        const qsizetype at = stops.size();
        if (W == anchor_ || ((!proxy || inner) && isStop(W)))
            stops << W;
        if (qobject_cast<QAbstractItemView *>(W))
            return; // a view's children are its own
        container(W, inner ? proxy : nullptr);
        // A scroll area around controls is passed over; one around a picture is a stop.
        if (qobject_cast<QScrollArea *>(W) && W != anchor_ && stops.size() > at + 1 && stops[at] == W)
            stops.removeAt(at);
    }

    bool isStop(QWidget *W) const
    {
        if ((W->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !W->isEnabled())
            return false;
        auto *radio = qobject_cast<QRadioButton *>(W);
        if (!radio)
            return true;
        const QList<QAbstractButton *> group = OptionGroup(radio);
        QAbstractButton *first = nullptr;
        for (QAbstractButton *b : group) {
            if (b->isHidden() || !b->isEnabled())
                continue;
            if (b == anchor_ || b->isChecked())
                return b == W; // the group has its stop
            if (!first)
                first = b;
        }
        return first == W;
    }

    QWidget *anchor_;
};

// The widget that stands for Focus among the stops: the outermost of its ancestors
// within Root that pass their focus on to it.
QWidget *Anchor(QWidget *Root, QWidget *Focus)
{
    QWidget *anchor = Focus;
    for (QWidget *w = Focus; w && w != Root; w = w->parentWidget()) {
        QWidget *proxy = w->focusProxy();
        while (proxy && proxy->focusProxy())
            proxy = proxy->focusProxy();
        if (proxy == Focus)
            anchor = w;
    }
    return anchor;
}

} // namespace

QList<QWidget *> TabStops(QWidget *Root)
{
    Walk walk(nullptr);
    walk.container(Root);
    return walk.stops;
}

bool FocusNextTabStop(QWidget *Root, bool Forward)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !Root->isAncestorOf(focus))
        return false;
    QWidget *anchor = Anchor(Root, focus);
    Walk walk(anchor);
    walk.container(Root);
    const QList<QWidget *> &stops = walk.stops;
    const qsizetype at = stops.indexOf(anchor);
    if (at < 0 || stops.size() < 2)
        return false;
    const qsizetype n = stops.size();
    QWidget *next = stops[(at + (Forward ? 1 : n - 1)) % n];
    next->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
