// The window driven by keys alone: editable combo boxes keep the text as typed, Tab
// leaves every grid, the Up and Down keys step a field with an up-down, and Tab goes
// through a page's fields as they stand.

#include "localisation/fktSprache.h"
#include "localisation/rvDialogs.h"
#include "platform/fs/FileSystem.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/Edits.h"
#include "platform/toolkit/RadioGroup.h"
#include "platform/toolkit/ShellViews.h"
#include "platform/toolkit/StringGrid.h"
#include "platform/toolkit/TabOrder.h"
#include "shell/Haupt_Globals.h"
#include "shell/Haupt_MP3.h"
#include "support/WindowPageTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

class WindowKeys : public WindowPageTest {
protected:
    void SetUp() override
    {
        WindowPageTest::SetUp();
        ShowWindowOnTwoFiles("Bilder");
    }
    // The window again, in English.
    void English()
    {
        Sprache = 10000;
        LanguageIndex = 1;
        f = &window_.Create();
        ShowWindowOnTwoFiles("Bilder");
    }
    void ChooseRule(int Rule)
    {
        QTest::mouseClick(f->DatUmbRadioGroup02->findChild<QRadioButton *>(QStringLiteral("DatUmbRadioGroup02_%1").arg(Rule)),
                          Qt::LeftButton, {}, QPoint(6, 6));
        ASSERT_EQ(f->DatUmbRadioGroup02->ItemIndex(), Rule);
    }
    void PreviewOn()
    {
        f->ShellListView01->SelectAll();
        QTest::mouseClick(f->DatUmbVorschau, Qt::LeftButton);
        ASSERT_EQ(ViewMode, 4);
    }
    QStringList NewNames() const
    {
        QStringList cells;
        for (int r = 1; r < f->VorschauStringGrid01->RowCount(); ++r)
            cells << f->VorschauStringGrid01->Cells(1, r);
        return cells;
    }
    static QWidget *Focused() { return QApplication::focusWidget(); }
    // Stop has the focus, itself or through its focus proxy (a tab widget's bar).
    static bool Reached(QWidget *Stop) { return Focused() && (Focused() == Stop || Stop->focusProxy() == Focused()); }
    static void Press(int Key, Qt::KeyboardModifiers Modifiers = {})
    {
        QTest::keyClick(Focused(), Qt::Key(Key), Modifiers);
    }
    // The names of the controls that Tab reaches from First, First included, until it
    // comes back to First.
    static QStringList TabRound(QWidget *First, bool Forward = true)
    {
        First->setFocus(Qt::OtherFocusReason);
        QStringList names;
        for (int i = 0; i < 200 && (names.isEmpty() || Focused() != First); ++i) {
            names << (Focused() ? Focused()->objectName() : QStringLiteral("(none)"));
            Press(Forward ? Qt::Key_Tab : Qt::Key_Backtab);
        }
        return names;
    }
    static QStringList Part(const QStringList &Round, const QString &From, const QString &To)
    {
        const qsizetype from = Round.indexOf(From), to = Round.indexOf(To);
        return from < 0 || to < from ? QStringList{} : Round.mid(from, to - from + 1);
    }

};

// "*.JPG" typed into "neue Dateiendung" stays "*.JPG" key by key and after Tab, the
// preview never shows a completion that was not typed, and the rename gives ".JPG".
TEST_F(WindowKeys, ATypedExtensionKeepsItsCase)
{
    PreviewOn();
    ChooseRule(8);
    QTest::mouseClick(f->DatUmbAlleEndungen, Qt::LeftButton);
    QComboBox *box = f->DatUmbComboBox02;
    box->setFocus(Qt::MouseFocusReason);
    QString typed;
    for (QChar c : QStringLiteral("*.JPG")) {
        typed += c;
        SCOPED_TRACE(typed.toStdString());
        QTest::keyClick(box->lineEdit(), c.toLatin1());
        EXPECT_EQ(box->currentText(), typed);
        EXPECT_FALSE(box->lineEdit()->hasSelectedText()); // nothing completed inline
        for (const QString &name : NewNames())
            EXPECT_TRUE(name.endsWith(typed.mid(1))) << name.toStdString();
    }
    Press(Qt::Key_Tab);
    EXPECT_NE(Focused(), box);
    EXPECT_EQ(box->currentText(), "*.JPG");
    EXPECT_EQ(NewNames(), (QStringList{"a.JPG", "b.JPG"}));

    modals.answer(mrYes);
    QTest::mouseClick(f->TB01Umbenennen, Qt::LeftButton);
    ASSERT_EQ(modals.pending(), 0u);
    EXPECT_TRUE(fs::exists(Folder + "a.JPG"));
    EXPECT_TRUE(fs::exists(Folder + "b.JPG"));
    EXPECT_FALSE(fs::exists(Folder + "a.jpg"));
}

// Every editable combo box keeps a text that differs from an item only in case, on
// Enter and when the focus leaves it; an item chosen from the list sets its text.
TEST_F(WindowKeys, EveryEditableBoxKeepsWhatWasTyped)
{
    QStringList boxes;
    for (QComboBox *box : f->findChildren<QComboBox *>()) {
        if (!box->isEditable())
            continue;
        SCOPED_TRACE(box->objectName().toStdString());
        box->setEnabled(true); // the genre box of a file waits for a file
        box->addItem(QStringLiteral("Probe.x"));
        const QString typed = QStringLiteral("PROBE.X");
        box->setEditText(QString());
        QTest::keyClicks(box->lineEdit(), typed);
        EXPECT_EQ(box->currentText(), typed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(box->currentText(), typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box->lineEdit(), &out);
        EXPECT_EQ(box->currentText(), typed);
        EXPECT_EQ(box->findText(typed), -1); // nothing was added to the list
        boxes << box->objectName();
    }
    for (const char *name : {"DatUmbComboBox01", "DatUmbComboBox02", "DatUmbComboBox03", "SortComboBox3",
                             "SortComboBox4", "AttrComboBox01", "AttrComboBox1", "MP3Genre01", "MP3Genre02"})
        EXPECT_TRUE(boxes.contains(QLatin1String(name))) << name;

    // Tab while the pop-up offers "*.jpeg" and "*.jpg" takes neither.
    ChooseRule(8);
    QComboBox *box = f->DatUmbComboBox02;
    box->setFocus(Qt::MouseFocusReason);
    box->setEditText(QString());
    QTest::keyClicks(box->lineEdit(), QStringLiteral("*.jp"));
    ASSERT_TRUE(box->completer()->popup()->isVisible());
    EXPECT_EQ(box->completer()->completionCount(), 2);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), f->DatUmbAlleEndungen);
    EXPECT_EQ(box->currentText(), "*.jp");

    box->showPopup();
    QAbstractItemView *list = box->view();
    const QModelIndex jpg = list->model()->index(box->findText(QStringLiteral("*.jpg")), 0);
    list->scrollTo(jpg);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(jpg).center());
    EXPECT_EQ(box->currentText(), "*.jpg");
}

// Tab and Shift+Tab leave the preview grid, empty and filled, the file list and the
// titles of the MP3 editor, to the controls before and after them.
TEST_F(WindowKeys, TabLeavesTheGrids)
{
    PreviewOn();
    const auto leaves = [](QWidget *Grid) {
        SCOPED_TRACE(Grid->objectName().toStdString());
        const QList<QWidget *> stops = TabStops(Grid->window());
        const qsizetype at = stops.indexOf(Grid);
        ASSERT_GE(at, 0);
        Grid->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Tab);
        EXPECT_TRUE(Reached(stops.value((at + 1) % stops.size())));
        Grid->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Backtab);
        EXPECT_TRUE(Reached(stops.value((at + stops.size() - 1) % stops.size())));
    };
    ASSERT_EQ(NewNames().size(), 2);
    leaves(f->VorschauStringGrid01);
    ChooseRule(3); // nothing to replace: the grid keeps its header alone
    ASSERT_TRUE(NewNames().isEmpty());
    leaves(f->VorschauStringGrid01);

    QTest::mouseClick(f->DatUmbDateiListe, Qt::LeftButton, {}, QPoint(6, f->DatUmbDateiListe->height() / 2));
    ASSERT_EQ(ViewMode, 5);
    leaves(f->DLStringGrid);

    QTest::mouseClick(f->DatUmbSpeedButton04, Qt::LeftButton); // the MP3 editor
    ASSERT_EQ(ViewMode, 7);
    leaves(f->MP3TitelMemo02);
}

// Up and Down in "Startwert" and "Stellenanzahl" step them as the arrows do, within
// their ranges, and the preview follows; the up-downs are no stops.
TEST_F(WindowKeys, UpAndDownStepAFieldWithAnUpDown)
{
    PreviewOn();
    ASSERT_EQ(NewNames(), (QStringList{"0.txt", "1.txt"}));
    f->DatUmbEdit03->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    EXPECT_EQ(f->DatUmbEdit03->text(), "2");
    EXPECT_EQ(f->UpDownStartwert01->Position(), 2);
    EXPECT_EQ(NewNames(), (QStringList{"2.txt", "3.txt"}));
    for (int i = 0; i < 4; ++i)
        Press(Qt::Key_Down);
    EXPECT_EQ(f->DatUmbEdit03->text(), "0"); // the minimum
    f->UpDownStartwert01->setPosition(32767);
    Press(Qt::Key_Up);
    EXPECT_EQ(f->DatUmbEdit03->text(), "32767"); // the maximum
    EXPECT_EQ(Focused(), f->DatUmbEdit03);

    f->DatUmbEdit02->setFocus(Qt::TabFocusReason); // read-only, set by its up-down only
    Press(Qt::Key_Up);
    EXPECT_EQ(f->DatUmbEdit02->text(), "2");

    for (QWidget *stop : TabStops(f))
        EXPECT_EQ(qobject_cast<TUpDown *>(stop->parentWidget()), nullptr) << stop->objectName().toStdString();
}

// The rename page in Tab order, both ways, German and English: the sub-view buttons, the
// rule list (one stop, its chosen rule), the fields of the rule row by row, then the
// source, target and preview column.
TEST_F(WindowKeys, TheRenamePageInTabOrder)
{
    const QStringList indexRule = {
        "DatUmbSpeedButton01", "DatUmbSpeedButton02", "DatUmbSpeedButton03", "DatUmbSpeedButton04",
        "DatUmbRadioGroup02_0", "DatUmbEdit01", "DatUmbEdit02", "DatUmbSB01", "DatUmbSB02", "DatUmbEdit03",
        "DatUmbSB03", "DatUmbDateiListe", "DatUmbLogisch", "DatUmbRadioGroup01_0", "DatUmbZielverzeichnis",
        "DatUmbVorschau"};
    const QStringList extensionRule = {
        "DatUmbRadioGroup02_8", "DatUmbComboBox01", "DatUmbComboBox02", "DatUmbAlleEndungen", "DatUmbRekursiv"};
    for (int language = 0; language < 2; ++language) {
        SCOPED_TRACE(language);
        if (language == 1)
            English();
        ChooseRule(0);
        const QStringList round = TabRound(f->DatUmbSpeedButton01);
        EXPECT_EQ(Part(round, "DatUmbSpeedButton01", "DatUmbVorschau"), indexRule);
        QStringList back = TabRound(f->DatUmbVorschau, false);
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(Part(back, "DatUmbSpeedButton01", "DatUmbVorschau"), indexRule);

        ChooseRule(8);
        EXPECT_EQ(Part(TabRound(f->DatUmbSpeedButton01), "DatUmbRadioGroup02_8", "DatUmbRekursiv"), extensionRule);
    }
}

} // namespace
