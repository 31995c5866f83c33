// The toolkit controls behave as the handlers of the main window rely on.

#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/Edits.h"
#include "platform/toolkit/RadioGroup.h"
#include "platform/toolkit/StringGrid.h"
#include "platform/toolkit/TabOrder.h"

#include <QApplication>
#include <QGridLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Each setter below changes a property from code and expects the same signal a user's click or
// edit would send, counted by a lambda.
TEST(Toolkit, ChangesInCodeRunTheClickAndChangeHandlers)
{
    QWidget parent;
    TRadioGroup group(&parent, "Group");
    int clicks = 0;
    QObject::connect(&group, &TRadioGroup::OnClick, [&] { ++clicks; });
    group.setItems({"a", "b", "c"});
    // A group that has just been given items has no selection, and ItemIndex reports that as -1.
    EXPECT_EQ(group.ItemIndex(), -1);
    group.setItemIndex(1);
    group.setItemIndex(1); // no change, no click
    group.setItemIndex(7); // out of range: no selection
    // The first setItemIndex(1) moves the index from -1 to 1 and sends the first click. Repeating
    // it sends nothing. The out-of-range 7 clears the selection back to -1 and sends the second
    // click, so a change to no selection counts as a click too.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(group.ItemIndex(), -1);

    TCheckBox box(&parent, "Box");
    int boxClicks = 0;
    QObject::connect(&box, &TCheckBox::OnClick, [&] { ++boxClicks; });
    box.setChecked(true);
    box.setChecked(true);
    box.setChecked(false);
    // Of the three calls, only true after the initial state and then false change the state, so
    // two clicks are counted.
    EXPECT_EQ(boxClicks, 2);

    TEdit edit(&parent, "Edit");
    int changes = 0;
    QObject::connect(&edit, &TEdit::OnChange, [&] { ++changes; });
    edit.setText("x");
    // Setting the text from code sends OnChange exactly once.
    EXPECT_EQ(changes, 1);
}

TEST(Toolkit, SpeedButtonsOfOneGroupAreExclusive)
{
    QWidget parent;
    // The trailing number puts a and b in one group and other in a group of its own.
    TSpeedButton a(&parent, "A", 1), b(&parent, "B", 1), other(&parent, "Other", 2);
    a.setDown(true);
    other.setDown(true);
    b.setDown(true);
    // Pressing b releases a, its group mate, while other, in a different group, stays down.
    EXPECT_FALSE(a.Down());
    EXPECT_TRUE(b.Down());
    EXPECT_TRUE(other.Down());
    // Clicking the button that is already down does not release it, so the group is never left
    // with no button down.
    b.click(); // a group keeps one button down
    EXPECT_TRUE(b.Down());
}

// An up-down with its edit.
class ToolkitUpDown : public testing::Test {
protected:
    // The range is set before the edit is associated, so the position the edit receives already
    // lies within Min..Max.
    void Associate(int Min, int Max)
    {
        upDown.setRange(Min, Max);
        upDown.setAssociate(&edit);
    }

    QWidget parent;
    TEdit edit{&parent, "Edit"};
    TUpDown upDown{&parent, "UpDown"};
};

TEST_F(ToolkitUpDown, KeepsItsRangeAndWritesItsEdit)
{
    Associate(1, 10);
    upDown.setPosition(42);
    // 42 lies above Max 10 and is clamped to 10, and the edit shows the clamped value, not the
    // requested one.
    EXPECT_EQ(upDown.Position(), 10);
    EXPECT_EQ(edit.Text(), "10");
    edit.setText("3");
    // Writing the edit from code moves the position, so the link works in both directions.
    EXPECT_EQ(upDown.Position(), 3);
}

TEST(Toolkit, GridShowsItsFixedRowAsHeaderAndGrowsByColumn)
{
    TStringGrid grid(nullptr, "Grid", 2, 1, 1);
    grid.setCells(0, 0, "Alter Name");
    // Row 0 is the fixed row, and its cell (0, 0) becomes the view's horizontal header, not a
    // model row.
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Alter Name");
    // With only the fixed row, the model has no data rows.
    EXPECT_EQ(grid.model()->rowCount(), 0);
    grid.setColumn(1, 1, {"x", "y", "z"});
    // Writing three values into column 1 from row 1 grows the grid to 1 fixed row plus 3 rows,
    // which makes 4. The model shows only the 3 data rows.
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.Cells(1, 3), "z");
    // Column 0 of a row created by that growth reads as empty.
    EXPECT_EQ(grid.Cells(0, 3), "");
    // Cells takes the column first, so column 5 lies outside the two columns and reads as empty
    // instead of failing.
    EXPECT_EQ(grid.Cells(5, 1), ""); // outside the grid
    // Unlike setColumn, setCells past the last row is dropped and the grid does not grow.
    grid.setCells(1, 9, "ignored");
    EXPECT_EQ(grid.RowCount(), 4);
}

// Stops in reading order whatever the order of creation: grid rows and columns, a
// nested layout in its cell, an option group as its checked button, a scroll area
// around fields passed over; hidden, disabled and up-down buttons are no stops.
TEST(Toolkit, TabGoesThroughTheControlsAsTheyStand)
{
    QWidget page;
    // The controls are created in the order Right, Below, Left, but they are placed so that the
    // grid, not the order of creation, decides the tab order.
    auto *grid = new QGridLayout(&page);
    const auto edit = [&](const char *name) { return new TEdit(&page, QString::fromLatin1(name)); };
    TEdit *right = edit("Right"), *below = edit("Below"), *left = edit("Left");
    TEdit *hidden = edit("Hidden"), *disabled = edit("Disabled");
    // The up-down sits in cell (0, 1) between Left and Right and is tied to Left, yet it never
    // shows up as a stop.
    auto *upDown = new TUpDown(&page, "UpDown");
    upDown->setAssociate(left);
    auto *group = new TRadioGroup(&page, "Group");
    group->setItems({"a", "b", "c"});
    // For an option group, only its checked button stands in the tab order, named Group_1 for
    // index 1.
    group->setItemIndex(1);
    auto *inner = new QWidget;
    auto *nested = new QHBoxLayout(inner);
    nested->addWidget(new TEdit(inner, "Inner1"));
    nested->addWidget(new TEdit(inner, "Inner2"));
    auto *scroll = new QScrollArea(&page);
    scroll->setWidget(inner);
    auto *pair = new QHBoxLayout;
    pair->addWidget(right);
    pair->addWidget(hidden);
    grid->addWidget(below, 1, 0, 1, 2);
    // The pair layout fills row 0, column 2, so Right follows Left in row 0 and comes before
    // Below, which spans columns 0 and 1 of row 1.
    grid->addLayout(pair, 0, 2);
    grid->addWidget(left, 0, 0);
    grid->addWidget(upDown, 0, 1);
    grid->addWidget(group, 2, 0);
    grid->addWidget(scroll, 2, 1);
    grid->addWidget(disabled, 3, 0);
    // Hiding and disabling happen after the layout is built, and TabStops still leaves both edits
    // out.
    hidden->hide();
    disabled->setEnabled(false);

    QStringList names;
    for (QWidget *w : TabStops(&page))
        names << w->objectName();
    // Row 0 gives Left and Right, row 1 gives Below, row 2 gives the group's button and the scroll
    // area's two inner edits in layout order, and row 3 holds only the disabled edit, which is
    // left out.
    EXPECT_EQ(names, (QStringList{"Left", "Right", "Below", "Group_1", "Inner1", "Inner2"}));

    // Focus can move only in a shown, active window, so the test waits for activation before it
    // sets any focus.
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    left->setFocus();
    // With false the search steps backwards, so from Left, the first stop, it wraps round to
    // Inner2.
    ASSERT_TRUE(FocusNextTabStop(&page, false)); // wraps round to the last
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Inner2");
    // Stepping forward from the last stop wraps round to the first.
    ASSERT_TRUE(FocusNextTabStop(&page, true));
    EXPECT_EQ(QApplication::focusWidget(), left);
}

TEST_F(ToolkitUpDown, UpAndDownInItsEditStepIt)
{
    // With range 0..2, the key presses go Up to 1, Up to 2, Up at the maximum with no change, then
    // Down to 1.
    Associate(0, 2);
    int clicks = 0;
    QObject::connect(&upDown, &TUpDown::OnClick, [&] { ++clicks; });
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(&edit, key);
    EXPECT_EQ(edit.Text(), "1");
    EXPECT_EQ(clicks, 3); // the step at the maximum changed nothing
    // A disabled up-down ignores the arrow keys pressed in its edit.
    upDown.setEnabled(false);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.Text(), "1");
}
