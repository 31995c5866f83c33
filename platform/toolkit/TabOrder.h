#pragma once
// Tab and Shift+Tab follow the controls as they stand: in each container top to bottom
// and left to right, the controls of a nested container together. A container with a
// grid, form or box layout is read by the layout's rows and columns, any other by the
// controls' positions. A group of exclusive option buttons is one stop, its checked
// button (the first when none is checked).

#include <QList>

class QWidget;

// The stops of Root in order: shown, enabled controls that take the focus by Tab.
QList<QWidget *> TabStops(QWidget *Root);

// Moves the focus from the control that has it to the next (Forward) or the previous
// stop of Root, wrapping around at the ends. False, and nothing done, when the focus
// is not inside Root.
bool FocusNextTabStop(QWidget *Root, bool Forward);
