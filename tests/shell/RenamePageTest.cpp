// The rename page of the main window: the rule switch and its pages, one preview per
// user action, the start-value buttons, the key filters, the target folder, the
// function list, the sub-views' filters and the file list with its buttons.

#include "localisation/fktSprache.h"
#include "localisation/rvDialogs.h"
#include "operations/fktAllgemein.h"
#include "platform/Abort.h"
#include "platform/Environment.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathNames.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/Edits.h"
#include "platform/toolkit/MenuItem.h"
#include "platform/toolkit/RadioGroup.h"
#include "platform/toolkit/ShellViews.h"
#include "platform/toolkit/StringGrid.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Globals.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedModals.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Converts a QString for gtest output, so SCOPED_TRACE, streamed failure messages and the joined
// path comparisons below print readable text.
std::string Str(const QString &s)
{
    return s.toStdString();
}

// Each test gets a new temporary folder, freshly reset globals and a new main window. A box the
// test did not script fails the test instead of blocking it.
class RenamePage : public testing::Test {
protected:
    // The globals reset here live for the whole process, so a value left by an earlier test would
    // leak into the next one. They are reset before Create so the window is built from the same
    // starting values in every test.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Root ends in '/', so folders are built by plain concatenation, e.g. Root + "bilder/".
        Root = dir_.path() + u'/';
        Sprache = 0;
        LanguageIndex = 0;
        FilterString.clear();
        LastIndexValue = 0;
        // f points at the window that window_ holds, and it stays valid until the fixture is torn
        // down.
        f = &window_.Create();
    }

    // Creates Folder, then each name in it. A name ending in '/' becomes a subfolder; any other
    // name becomes a file whose content is the name in UTF-8. An empty list makes only the folder.
    // A failed ASSERT here leaves only this helper, not the calling test.
    void MakeFiles(const QString &folder, const QStringList &names)
    {
        ASSERT_TRUE(fs::createFolders(folder));
        for (const QString &name : names) {
            if (name.endsWith(u'/'))
                ASSERT_TRUE(fs::createFolders(folder + name));
            else
                ASSERT_TRUE(fs::writeFileAtomic(folder + name, name.toUtf8()));
        }
    }

    // Picks Rule as the user does, by its radio button.
    void ChooseRule(int rule)
    {
        // The button is found by the object name "<group>_<rule>". Clicking it runs the same
        // handlers a user's click does, which setItemIndex may not.
        auto *button = f->DatUmbRadioGroup02->findChild<QRadioButton *>(QStringLiteral("DatUmbRadioGroup02_%1").arg(rule));
        ASSERT_NE(button, nullptr);
        button->click();
    }

    // Reads one column from row 0 to the last row. A cleared grid still has one row, so its column
    // comes back as {""}.
    static QStringList Column(const TStringGrid *grid, int col)
    {
        QStringList cells;
        for (int r = 0; r < grid->RowCount(); ++r)
            cells << grid->Cells(col, r);
        return cells;
    }

    // The right list shows Folder with every entry selected.
    void SelectAllRight(const QString &folder)
    {
        // The root is set before SelectAll, because SelectAll acts on whatever the list shows at
        // the time.
        f->ShellListView02->setRoot(folder);
        f->ShellListView02->SelectAll();
    }

    // Removed together with the fixture, so no test's files reach another test.
    QTemporaryDir dir_;
    QString Root;
    // Declared before window_, so it is built before the window and destroyed after it, and it
    // covers every box the window opens.
    ScriptedModals modals; // an unexpected box fails the test instead of waiting
    MainWindowFixture window_;
    THauptForm *f = nullptr;
};

// Each row gives the state expected after switching to that rule. The rows include
// disabled-but-checked cases: for rule 5 the recursive box is disabled yet keeps the check set
// before the switch.
TEST_F(RenamePage, RuleSwitchTable)
{
    struct Case {
        int rule;
        int page;
        // recursiveEnabled and recursiveChecked are checked separately, because a disabled box can
        // still hold its check.
        bool recursiveEnabled, recursiveChecked, logical;
        bool places, start, letters; // with their labels, up-downs and the start buttons
        bool group04, group05;
    } const cases[] = {
        {0, 0, false, false, true, true, true, false, true, false},
        {1, 0, false, false, true, true, false, true, true, false},
        {2, 0, false, false, false, false, false, false, false, true},
        {3, 2, true, true, false, true, true, false, true, false},
        {4, 3, true, true, false, true, true, false, true, false},
        {5, 4, false, true, false, true, true, false, true, false},
        {6, 5, true, true, false, true, true, false, true, false},
        {9, 8, true, true, false, true, true, false, true, false},
        {10, 9, true, true, false, true, true, false, true, false},
    };
    // Every case starts from the same state, so the result depends only on the rule chosen last.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        // From rule 0 with the recursive box checked where a text rule allows it.
        ChooseRule(0);
        // Rule 3 is chosen first so the recursive box can be checked and both texts filled,
        // letting the switch show what the target rule keeps and what it clears.
        ChooseRule(3);
        f->DatUmbRekursiv->setChecked(true);
        f->DatUmbEdit05->setText(QStringLiteral("alt"));
        f->DatUmbEdit06->setText(QStringLiteral("neu"));
        // Rule 3 is already active at this point, so the test goes through rule 4 and back to make
        // choosing rule 3 a real change that clears the texts.
        if (c.rule != 3)
            ChooseRule(c.rule);
        else {
            ChooseRule(4);
            ChooseRule(3);
        }
        EXPECT_EQ(f->DatUmb01a->currentIndex(), c.page);
        EXPECT_EQ(f->DatUmbRekursiv->isEnabled(), c.recursiveEnabled);
        EXPECT_EQ(f->DatUmbRekursiv->Checked(), c.recursiveChecked);
        EXPECT_EQ(f->DatUmbLogisch->isEnabled(), c.logical);
        if (c.rule == 3) { // both texts emptied
            EXPECT_EQ(f->DatUmbEdit05->Text(), QString());
            EXPECT_EQ(f->DatUmbEdit06->Text(), QString());
        }
        // Only page 0 holds the number, start and letter fields, so the rest of the checks apply
        // only to rules 0, 1 and 2.
        if (c.page != 0)
            continue;
        EXPECT_EQ(f->DatUmbEdit02->isEnabled(), c.places);
        EXPECT_EQ(f->DatUmbLabel03->isEnabled(), c.places);
        EXPECT_EQ(f->UpDownStellenanzahl01->isEnabled(), c.places);
        for (QWidget *w : {static_cast<QWidget *>(f->DatUmbEdit03), static_cast<QWidget *>(f->DatUmbLabel04),
                           static_cast<QWidget *>(f->UpDownStartwert01), static_cast<QWidget *>(f->DatUmbSB01),
                           static_cast<QWidget *>(f->DatUmbSB02)})
            EXPECT_EQ(w->isEnabled(), c.start) << Str(w->objectName());
        EXPECT_EQ(f->DatUmbEdit04->isEnabled(), c.letters);
        EXPECT_EQ(f->DatUmbLabel05->isEnabled(), c.letters);
        EXPECT_EQ(f->DatUmbRadioGroup04->isHidden(), !c.group04);
        EXPECT_EQ(f->DatUmbRadioGroup05->isHidden(), !c.group05);
        // Every switch resets both groups to their first item, whichever of them is shown.
        EXPECT_EQ(f->DatUmbRadioGroup05->ItemIndex(), 0);
        EXPECT_EQ(f->DatUmbRadioGroup04->ItemIndex(), 0);
    }
}

// Checks the handlers of single fields on the rule pages, apart from switching rules.
TEST_F(RenamePage, RulePageHandlers)
{
    ChooseRule(2);
    // Under rule 2, item 1 turns on places, start value and the second start button, but leaves
    // the letters field off.
    f->DatUmbRadioGroup05->setItemIndex(1); // number + existing name
    EXPECT_TRUE(f->DatUmbEdit02->isEnabled());
    EXPECT_TRUE(f->DatUmbEdit03->isEnabled());
    EXPECT_TRUE(f->DatUmbSB02->isEnabled());
    EXPECT_FALSE(f->DatUmbEdit04->isEnabled());
    // Going back to item 0 under rule 2 disables the start field again.
    f->DatUmbRadioGroup05->setItemIndex(0);
    EXPECT_FALSE(f->DatUmbEdit03->isEnabled());
    // The group reset under another rule leaves that rule's fields alone.
    ChooseRule(0);
    // Under rule 0 the same item 1 then 0 sequence must not disable the start field, which rule 0
    // needs.
    f->DatUmbRadioGroup05->setItemIndex(1);
    f->DatUmbRadioGroup05->setItemIndex(0);
    EXPECT_TRUE(f->DatUmbEdit03->isEnabled());

    // SB03 and SB04 switch between page 1 and page 0 of DatUmb01a.
    f->DatUmbSB03->click();
    EXPECT_EQ(f->DatUmb01a->currentIndex(), 1);
    f->DatUmbSB04->click();
    EXPECT_EQ(f->DatUmb01a->currentIndex(), 0);

    // Group 12 is shown only while item 1 of group 11 is chosen; item 2 hides it again.
    EXPECT_TRUE(f->DatUmbRadioGroup12->isHidden());
    f->DatUmbRadioGroup11->setItemIndex(1);
    EXPECT_FALSE(f->DatUmbRadioGroup12->isHidden());
    f->DatUmbRadioGroup11->setItemIndex(2);
    EXPECT_TRUE(f->DatUmbRadioGroup12->isHidden());

    // Checking the box disables the combo box and its label; unchecking enables them again.
    f->DatUmbAlleEndungen->setChecked(true);
    EXPECT_FALSE(f->DatUmbComboBox01->isEnabled());
    EXPECT_FALSE(f->DatUmbLabel13->isEnabled());
    f->DatUmbAlleEndungen->setChecked(false);
    EXPECT_TRUE(f->DatUmbComboBox01->isEnabled());

    // Only DZLabel01 and MaskEdit02 are checked as hidden before item 1. After item 1 all four
    // fields must be shown.
    for (QWidget *w : {static_cast<QWidget *>(f->DZLabel01), static_cast<QWidget *>(f->MaskEdit02)})
        EXPECT_TRUE(w->isHidden());
    f->RGDatumZeit01->setItemIndex(1);
    for (QWidget *w : {static_cast<QWidget *>(f->DZLabel01), static_cast<QWidget *>(f->DZLabel02),
                       static_cast<QWidget *>(f->MaskEdit01), static_cast<QWidget *>(f->MaskEdit02)})
        EXPECT_FALSE(w->isHidden()) << Str(w->objectName());
}

// With the preview on and nothing selected, every refresh fails (9000, 9052): one user
// action refreshes once, however many handlers it sets off, and opens no box; its
// message shows in the preview page's line. Each refresh that fails resets the grid once.
TEST_F(RenamePage, OneActionRefreshesThePreviewOnce)
{
    // An empty tree folder with explorer 1 active and the preview button down makes every refresh
    // find nothing selected.
    const QString empty = Root + "empty/";
    MakeFiles(empty, {});
    ASSERT_TRUE(f->ShellTreeView01->setPath(empty));
    ActiveExplorer = 1;
    f->DatUmbVorschau->setDown(true);
    int refreshes = 0;
    // Counts refreshes through the grid's model resets, relying on each failing refresh resetting
    // the grid exactly once.
    QObject::connect(f->VorschauStringGrid01->model(), &QAbstractItemModel::modelReset, f, [&] { ++refreshes; });
    // Uses the same "<group>_<item>" naming as ChooseRule, for any group.
    const auto clickRadio = [this](TRadioGroup *group, int item) {
        group->findChild<QRadioButton *>(group->objectName() + QStringLiteral("_%1").arg(item))->click();
    };
    struct Step {
        const char *what;
        std::function<void()> act;
        // actions is the expected number of refreshes. message is the expected language string id,
        // and 0 means the label stays empty.
        int actions = 1;
        int message = 0; // none: nothing is selected
    } const steps[] = {
        {"rule 2 (two groups reset)", [&] { ChooseRule(2); }},
        {"rule 3 (both texts emptied)", [&] {
             for (TEdit *edit : {f->DatUmbEdit05, f->DatUmbEdit06}) {
                 // The blocker keeps filling the texts from refreshing on its own, so only the
                 // rule switch is counted.
                 const QSignalBlocker quiet(edit);
                 edit->setText("a");
             }
             ChooseRule(3);
         }},
        {"target mode", [&] { clickRadio(f->DatUmbRadioGroup01, 2); }},
        {"target folder chosen (the dialog, then the preview)", [&] {
             {
                 // With signals blocked, setting the text does not refresh; only the dialog's OK
                 // afterwards may trigger the one refresh.
                 const QSignalBlocker quiet(f->DatUmbZielverzeichnis);
                 f->DatUmbZielverzeichnis->setText(empty);
             }
             // The answer is queued before the click, because the modal dialog would otherwise
             // count as an unexpected box.
             modals.answer(mrOk);
             QTest::mouseClick(f->DatUmbZielverzeichnis, Qt::LeftButton);
         }},
        {"recursive box (empty tree folder)", [&] { f->DatUmbRekursiv->click(); }, 1, 9052},
        {"typed replacement", [&] { QTest::keyClick(f->DatUmbEdit06, Qt::Key_X); }, 1, 9052},
        {"case group", [&] { clickRadio(f->DatUmbRadioGroup08, 1); }, 1, 9052},
        {"rule 0 and the logical sort", [&] {
             ChooseRule(0);
             // Two separate user actions, so this step expects two refreshes.
             f->DatUmbLogisch->click();
         }, 2},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        // The counter and label are cleared before every step, so each step is measured on its
        // own.
        refreshes = 0;
        f->VorschauLabel01->clear();
        s.act();
        EXPECT_EQ(refreshes, s.actions);
        EXPECT_EQ(f->VorschauLabel01->text(), s.message ? LoadLangString(s.message) : QString());
        // A failed refresh leaves the grid at its single row.
        EXPECT_EQ(f->VorschauStringGrid01->RowCount(), 1);
        // Each queued answer must have been used by the step it was queued for.
        EXPECT_EQ(modals.pending(), 0u);
    }
    // Across all steps only the folder dialog opened; the failing refreshes showed their messages
    // in the label, not in a box.
    EXPECT_EQ(modals.shown().size(), 1u); // the folder dialog alone
    // The preview off: no refresh runs.
    f->DatUmbVorschau->setDown(false);
    refreshes = 0;
    ChooseRule(4);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(RenamePage, StartValueButtons)
{
    const QString folder = Root + "bilder/";
    // Three files with rule 0, two places and start 39 give Bild39.jpg, Bild40.jpg and Bild41.jpg,
    // ending in row 3, with row 1 the first file.
    MakeFiles(folder, {"x.jpg", "y.jpg", "z.jpg"});
    ASSERT_TRUE(f->ShellTreeView01->setPath(folder));
    f->ShellListView01->SelectAll();
    ActiveExplorer = 1;
    ChooseRule(0);
    f->DatUmbEdit01->setText(QStringLiteral("Bild"));
    f->UpDownStellenanzahl01->setPosition(2);
    f->DatUmbEdit03->setText(QStringLiteral("39"));
    f->DatUmbVorschau->setDown(true);
    // Called directly to build the preview before the buttons are used; it also leaves
    // LastIndexValue at 41, the last number used.
    f->NeueVorschauNachAenderung(); // the preview numbers 39, 40, 41
    ASSERT_EQ(f->VorschauStringGrid01->Cells(1, 3), QStringLiteral("Bild41.jpg"));
    ASSERT_EQ(LastIndexValue, 41);
    // SB02 takes LastIndexValue + 1 = 42 into both the text and the up-down, and the preview
    // refreshes so its first row reads Bild42.jpg.
    f->DatUmbSB02->click();
    EXPECT_EQ(f->DatUmbEdit03->Text(), QStringLiteral("42"));
    EXPECT_EQ(f->UpDownStartwert01->Position(), 42);
    EXPECT_EQ(f->VorschauStringGrid01->Cells(1, 1), QStringLiteral("Bild42.jpg")); // the preview followed

    f->DatUmbVorschau->setDown(false);
    // SB01 copies the global Startwert into the start field; the preview is up here, so no refresh
    // runs.
    Startwert = 7;
    f->DatUmbSB01->click();
    EXPECT_EQ(f->DatUmbEdit03->Text(), QStringLiteral("7"));
    // 40000 + 1 is beyond the up-down's range, so the text is clamped to 32767.
    LastIndexValue = 40000; // beyond the up-down
    f->DatUmbSB02->click();
    EXPECT_EQ(f->DatUmbEdit03->Text(), QStringLiteral("32767"));
    // Startwert is not reset in SetUp, so the test puts it back itself.
    Startwert = 0;
}

TEST_F(RenamePage, KeyFilters)
{
    f->DatUmbEdit01->clear();
    // Edit01 drops ':', '?', '/' and '|' and keeps letters, digits, '-' and '.': ":a?1/-|."
    // becomes "a1-.".
    QTest::keyClicks(f->DatUmbEdit01, QStringLiteral(":a?1/-|."));
    EXPECT_EQ(f->DatUmbEdit01->Text(), QStringLiteral("a1-."));

    f->DatUmbEdit03->clear();
    // Edit03 takes digits only: "1x2 -3a" becomes "123". Backspace still gets through the filter.
    QTest::keyClicks(f->DatUmbEdit03, QStringLiteral("1x2 -3a"));
    EXPECT_EQ(f->DatUmbEdit03->Text(), QStringLiteral("123"));
    QTest::keyClick(f->DatUmbEdit03, Qt::Key_Backspace);
    EXPECT_EQ(f->DatUmbEdit03->Text(), QStringLiteral("12"));
}

TEST_F(RenamePage, TargetFolder)
{
    const QString existing = Root + "ziel";
    MakeFiles(existing + "/", {});
    // Two levels that do not exist, below an existing folder.
    const QString gone = existing + "/weg/auch weg";
    struct Case {
        const char *what;
        // answer is what the scripted dialog returns; expected is the field's text afterwards.
        int answer;
        QString expected;
    } const cases[] = {
        {"No empties the field", mrNo, QString()},
        {"Abort takes the nearest existing folder", mrAbort, existing + u'/'},
        {"OK takes the folder shown", mrOk, existing},
    };
    // Each case opens the dialog from the same missing path, so all of them start at the same
    // nearest folder.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        f->DatUmbZielverzeichnis->setText(gone);
        QString opened;
        // The callback records the folder the dialog opened on and returns the case's answer, in
        // place of a user.
        modals.answerWith([&](QDialog &dialog, const ModalRecord &) {
            opened = static_cast<TSelectDirDlg &>(dialog).GetDialogDirectory();
            return c.answer;
        });
        QTest::mouseClick(f->DatUmbZielverzeichnis, Qt::LeftButton);
        ASSERT_EQ(modals.pending(), 0u);
        // The dialog opens on the nearest folder that exists, written without a trailing '/'.
        EXPECT_EQ(opened, existing);
        EXPECT_EQ(modals.shown().back().kind, QStringLiteral("SelectDirectory"));
        EXPECT_EQ(modals.shown().back().caption, QStringLiteral("Verzeichnis auswählen"));
        EXPECT_EQ(f->DatUmbZielverzeichnis->Text(), c.expected);
    }
    // A path on no file system that answers: the home folder, without a dialog.
    const size_t shown = modals.shown().size();
    // A relative path has no existing ancestor to search, so the field falls back to the home
    // folder without any dialog.
    f->DatUmbZielverzeichnis->setText(QStringLiteral("kein/Pfad"));
    QTest::mouseClick(f->DatUmbZielverzeichnis, Qt::LeftButton);
    EXPECT_EQ(f->DatUmbZielverzeichnis->Text(), HomeFolder());
    EXPECT_TRUE(HomeFolder().endsWith(u'/'));
    // The count of boxes is unchanged, which proves no dialog opened.
    EXPECT_EQ(modals.shown().size(), shown);
    // The search for the nearest folder ends at the root.
    EXPECT_EQ(NearestExistingFolder(QStringLiteral("/gibt es nicht/a/b/")), QStringLiteral("/"));
}

TEST_F(RenamePage, FunctionList)
{
    // The visible list and FktListBox02 both have 11 entries, row for row.
    QListWidget *list = f->FktListBox01;
    ASSERT_EQ(list->count(), 11);
    ASSERT_EQ(f->FktListBox02.size(), 11);
    EXPECT_EQ(f->UmbenennungsFunktion->Text(), QStringLiteral("<N>"));
    // Switches DatUmb01 to page 1; processEvents lets queued events settle before the double
    // clicks.
    f->DatUmbSpeedButton02->click();
    ASSERT_EQ(f->DatUmb01->currentIndex(), 1);
    QCoreApplication::processEvents();
    // Sets the current row, then emits the double-click signal directly, as a real double click on
    // that row would.
    const auto doubleClick = [list](int row) {
        list->setCurrentRow(row);
        emit list->itemDoubleClicked(list->item(row));
    };
    struct Case {
        QString before;
        int row;
        QString after;
    } const cases[] = {
        {"<N>", 1, "<N:ZSAx>"},
        {"<N:LFA", 1, "<N:LFA:ZSAx>"},
        {"<N:SZU>", 10, "<N:SZU:LVZ?>"},
        {"<N>", 0, "<N>"},  // headings insert nothing
        {"<N>", 7, "<N>"},
    };
    // Each case sets the field's text again, so one insertion does not carry over into the next
    // case.
    for (const Case &c : cases) {
        SCOPED_TRACE(Str(c.before) + " row " + std::to_string(c.row));
        f->UmbenennungsFunktion->setText(c.before);
        doubleClick(c.row);
        EXPECT_EQ(f->UmbenennungsFunktion->Text(), c.after);
    }
}

TEST_F(RenamePage, SubViewFilters)
{
    const QString folder = Root + "fonts/";
    // Mixed-case extensions and a subfolder test case-insensitive matching and folders listed
    // first.
    MakeFiles(folder, {"a.ttf", "b.TTF", "c.txt", "d.mp3", "sub/"});
    ASSERT_TRUE(f->ShellTreeView01->setPath(folder));
    f->ShellListView02->setRoot(folder);
    // The custom filter appears twice, with empty pieces around it, yet the boxes show it only
    // once, after the built-in entries.
    FilterString = QStringLiteral("|*.eigen|*.eigen|");
    const auto shownFilters = [](const QComboBox *box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    // Lists names in view order, which puts "sub" ahead of the files.
    const auto listed = [](const TShellListView *list) {
        QStringList names;
        for (int i = 0; i < list->Count(); ++i)
            names << list->Folders(i).Name;
        return names;
    };
    const QStringList builtin = {"*.*", "*.bak", "*.doc", "*.exe", "*.gif", "*.htm;*.html", "*.jpg;*.jpeg",
                                 "*.mp3;*.mp+", "*.mpg;*.mpeg", "*.pas", "*.res", "*.tmp", "*.txt", "*.vqf",
                                 "*.zip"};
    // Each sub-view's filter in both boxes, chosen, and both lists showing what it matches.
    const struct {
        TSpeedButton *button;
        int page;
        QStringList filters, names;
    } views[] = {
        {f->DatUmbSpeedButton03, 2, {"*.ttf"}, {"sub", "a.ttf", "b.TTF"}},
        {f->DatUmbSpeedButton02, 1, builtin + QStringList{"*.eigen"}, {"sub", "a.ttf", "b.TTF", "c.txt", "d.mp3"}},
        {f->DatUmbSpeedButton04, 3, {"*.mp3;*.mp+"}, {"sub", "d.mp3"}},
        {f->DatUmbSpeedButton03, 2, {"*.ttf"}, {"sub", "a.ttf", "b.TTF"}},
        {f->DatUmbSpeedButton01, 0, builtin + QStringList{"*.eigen"}, {"sub", "a.ttf", "b.TTF", "c.txt", "d.mp3"}},
    };
    for (const auto &v : views) {
        SCOPED_TRACE(Str(v.button->objectName()));
        v.button->click();
        EXPECT_EQ(f->DatUmb01->currentIndex(), v.page);
        // Both filter boxes get the same list, with the first entry chosen.
        for (QComboBox *box : {f->FilterComboBox01, f->FilterComboBox02}) {
            EXPECT_EQ(shownFilters(box), v.filters);
            EXPECT_EQ(box->currentIndex(), 0);
        }
        EXPECT_EQ(listed(f->ShellListView01), v.names);
        EXPECT_EQ(listed(f->ShellListView02), v.names);
        // On pages other than 0, the recursive box is enabled and the file list button disabled.
        if (v.page != 0) {
            EXPECT_TRUE(f->DatUmbRekursiv->isEnabled());
            EXPECT_FALSE(f->DatUmbDateiListe->isEnabled());
        }
    }
    // Back on page 0 after the last view, those two states are reversed and the logical-sort box
    // is enabled.
    EXPECT_FALSE(f->DatUmbRekursiv->isEnabled());
    EXPECT_TRUE(f->DatUmbDateiListe->isEnabled());
    EXPECT_TRUE(f->DatUmbLogisch->isEnabled());
}

// The MP3 sub-view shows the tag editor (view 7) in place of the View items and buttons
// and brings the sort items; "Allgemein" goes back to the view before and rule 0.
TEST_F(RenamePage, Mp3SubViewAndBack)
{
    const std::vector<QAction *> viewItems = {f->HMenuAnsichtDateiauswahl, f->HMenuAnsichtDragDrop,
                                              f->HMenuAnsichtDateiAttribute, f->HMenuAnsichtOrdnerFuell,
                                              f->HMenuAnsichtVorschau, f->HMenuAnsichtThumbs};
    const std::vector<QWidget *> viewButtons = {f->TB01Dateiauswahl, f->TB01DragDrop, f->TB01DateiAttribute,
                                                f->TB01OrdnerFuell, f->TB01Vorschau, f->TB01Thumbs};
    const std::vector<QAction *> sortItems = {f->HMenuAktionenSortieren, f->PM01Sortieren};
    // In MP3 mode the View menu, its items and its tool buttons are disabled and hidden, while the
    // sort items are enabled and shown; outside MP3 mode the reverse holds.
    const auto expectMp3Items = [&](bool mp3) {
        EXPECT_EQ(f->HMenuAnsicht->isEnabled(), !mp3);
        for (QAction *item : viewItems) {
            EXPECT_EQ(item->isEnabled(), !mp3) << Str(item->objectName());
            EXPECT_EQ(item->isVisible(), !mp3) << Str(item->objectName());
        }
        // The tool bar lays its buttons out again (as on any resize) before they are seen.
        f->ToolBar->resize(f->ToolBar->width() - 1, f->ToolBar->height());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        for (QWidget *button : viewButtons) {
            EXPECT_EQ(button->isEnabled(), !mp3) << Str(button->objectName());
            EXPECT_EQ(button->isVisible(), !mp3) << Str(button->objectName());
        }
        for (QAction *item : sortItems) {
            EXPECT_EQ(item->isEnabled(), mp3) << Str(item->objectName());
            EXPECT_EQ(item->isVisible(), mp3) << Str(item->objectName());
        }
    };
    // The window must be shown, because Qt reports isVisible as false for any widget whose window
    // is hidden.
    f->show();
    // Starting in view 3 lets the return check tell the saved view apart from a default.
    f->HMenuAnsichtDateiAttribute->trigger();
    ASSERT_EQ(ViewMode, 3);
    // Starting from rule 5 makes the return to rule 0 observable.
    ChooseRule(5);
    ASSERT_EQ(f->DatUmb01a->currentIndex(), 4);

    // A second click while already in view 7 must not overwrite the saved view with 7.
    for (int time = 0; time < 2; ++time) { // a second choice keeps the view to go back to
        f->DatUmbSpeedButton04->click();
        EXPECT_TRUE(f->DatUmbSpeedButton04->Down());
        EXPECT_EQ(ViewMode, 7);
        EXPECT_EQ(f->DatUmb01->currentIndex(), 3);
        expectMp3Items(true);
    }
    // Button 01 brings back view 3, page 0 and rule 0.
    f->DatUmbSpeedButton01->click();
    EXPECT_EQ(ViewMode, 3);
    EXPECT_EQ(f->DatUmb01->currentIndex(), 0);
    EXPECT_EQ(f->DatUmbRadioGroup02->ItemIndex(), 0);
    EXPECT_EQ(f->DatUmb01a->currentIndex(), 0);
    expectMp3Items(false);
}

// The page control is tall enough for the rename page's texts in either language.
TEST_F(RenamePage, PageControlFitsTheTexts)
{
    // Leaving the maximized state lets the resize take effect.
    f->setWindowState(Qt::WindowNoState);
    f->resize(800, 565);
    f->show();
    for (int language : {0, 10000}) {
        Sprache = language;
        // The captions are re-applied for each language, then processEvents lets the layout catch
        // up before the heights are read.
        ApplyLanguageCaptions();
        QCoreApplication::processEvents();
        EXPECT_GE(f->PageControl->height(), f->PageControl->minimumSizeHint().height()) << language;
        for (QWidget *w : std::initializer_list<QWidget *>{f->DatUmbRadioGroup02, f->DatUmbVorschau})
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << Str(w->objectName()) << " " << language;
    }
    // Sprache is a global, so it is set back to 0 for the rest of this test.
    Sprache = 0;
    // The file list and the preview beside it (modes 5 and 6) make the window grow
    // rather than push the page control under the status bar.
    f->DatUmbDateiListe->click();
    // The OK answers the box the preview shows for the empty file list; after it, ViewMode is 6.
    modals.answer(mrOk); // the empty file list gives the preview nothing to show
    f->DatUmbVorschau->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ViewMode, 6);
    // Maps the page control's bottom edge into window coordinates, which must not fall below the
    // top of the status bar.
    EXPECT_LE(f->PageControl->mapTo(f, QPoint(0, f->PageControl->height())).y(), f->HauptStatusBar->y());
    EXPECT_GE(f->PageControl->height(), f->PageControl->minimumSizeHint().height());
}

TEST_F(RenamePage, FileListAddsFilesOnce)
{
    const QString folder = Root + "rechts/";
    MakeFiles(folder, {"a.txt", "b.jpg", "ohne", "a.b/", "ordner/"});
    TStringGrid *grid = f->DLStringGrid;
    // An empty grid still has its one row.
    ASSERT_EQ(grid->RowCount(), 1);
    SelectAllRight(folder);
    // Five entries are selected, but only a.txt and b.jpg are added; the folders, including "a.b/"
    // despite its dot, and the name without a dot are left out.
    ASSERT_EQ(f->ShellListView02->SelCount(), 5);
    f->DLSpeedButton02->click();
    EXPECT_EQ(Column(grid, 0), QStringList({"a.txt", "b.jpg"}));
    EXPECT_EQ(Column(grid, 1), QStringList({folder + "a.txt", folder + "b.jpg"}));
    // A second add finds both names already listed, so the row count stays 2.
    f->DLSpeedButton02->click();
    EXPECT_EQ(grid->RowCount(), 2);
    // New files go after the old rows.
    MakeFiles(folder, {"c.png"});
    SelectAllRight(folder);
    f->DLSpeedButton02->click();
    EXPECT_EQ(Column(grid, 0), QStringList({"a.txt", "b.jpg", "c.png"}));
    // DLBitBtn1 clears both columns down to one empty row.
    f->DLBitBtn1->click();
    EXPECT_EQ(Column(grid, 0), QStringList({""}));
    EXPECT_EQ(Column(grid, 1), QStringList({""}));
}

TEST_F(RenamePage, FileListSortMoveAndDelete)
{
    TStringGrid *grid = f->DLStringGrid;
    // setColumn fills a column from row 0, one cell per string.
    grid->setColumn(0, 0, {"a100.txt", "a9.txt", "b.txt", "a10.txt"});
    grid->setColumn(1, 0, {"/p/a100.txt", "/p/a9.txt", "/p/b.txt", "/p/a10.txt"});
    // After the sort the names run b, a9, a10, a100, and each path moves with its name.
    f->DLSpeedButton01->click();
    EXPECT_EQ(Column(grid, 0), QStringList({"b.txt", "a9.txt", "a10.txt", "a100.txt"}));
    EXPECT_EQ(Column(grid, 1), QStringList({"/p/b.txt", "/p/a9.txt", "/p/a10.txt", "/p/a100.txt"}));

    grid->selectRow(0);
    // Up on the top row changes nothing; down then moves the row to index 1, and the selection
    // follows it.
    f->DLBitBtn2->click(); // already at the top
    f->DLBitBtn3->click();
    EXPECT_EQ(Column(grid, 1), QStringList({"/p/a9.txt", "/p/b.txt", "/p/a10.txt", "/p/a100.txt"}));
    EXPECT_EQ(grid->Row(), 1);
    f->DLBitBtn2->click();
    EXPECT_EQ(Column(grid, 0), QStringList({"b.txt", "a9.txt", "a10.txt", "a100.txt"}));
    EXPECT_EQ(grid->Row(), 0);

    grid->selectRow(1);
    // Answering No to the question keeps all four rows.
    modals.answer(mrNo);
    f->DLBitBtn4->click();
    ASSERT_EQ(modals.shown().size(), 1u);
    EXPECT_EQ(modals.shown()[0].text, QStringLiteral("Möchten Sie den Eintrag wirklich löschen ?"));
    EXPECT_EQ(grid->RowCount(), 4);
    // Answering Yes removes the selected row, a9.
    modals.answer(mrYes);
    f->DLBitBtn4->click();
    EXPECT_EQ(Column(grid, 1), QStringList({"/p/b.txt", "/p/a10.txt", "/p/a100.txt"}));

    f->DLBitBtn1->click();
    grid->setColumn(0, 0, {"x.txt"});
    grid->setColumn(1, 0, {"/p/x.txt"});
    grid->selectRow(0);
    modals.answer(mrYes);
    // Deleting the only row leaves one empty row. Deleting again on the empty list asks nothing,
    // so only three questions are shown in all: No, Yes, Yes.
    f->DLBitBtn4->click();
    EXPECT_EQ(Column(grid, 0), QStringList({""}));
    f->DLBitBtn4->click(); // empty: no question
    EXPECT_EQ(modals.shown().size(), 3u);

    // Collecting from the empty list shows message 9052 in a box, answered OK here, and then
    // throws EAbort.
    modals.answer(mrOk);
    QString folder;
    EXPECT_THROW(CollectFileListFiles(folder), EAbort);
    EXPECT_EQ(modals.shown().back().text, LoadLangString(9052));
}

// The rows follow the moves one after the other: a name freed by one move and taken by
// a later one, a file moved twice, a swap through a third name; rows no move touches,
// and moves of paths not listed, change nothing.
TEST_F(RenamePage, FileListFollowsMovesInTheirOrder)
{
    // moves holds old, new pairs in order. In the first case 2→3 runs before 1→2, so 1.jpg can
    // take the name 2.jpg has just freed.
    TStringGrid *grid = f->DLStringGrid;
    const struct {
        QStringList paths, moves, expected;
    } cases[] = {
        {{"/p/1.jpg", "/p/2.jpg"}, {"/p/2.jpg", "/p/3.jpg", "/p/1.jpg", "/p/2.jpg"}, {"/p/2.jpg", "/p/3.jpg"}},
        {{"/p/a.txt"}, {"/p/a.txt", "/q/a.txt", "/q/a.txt", "/q/b.txt"}, {"/q/b.txt"}},
        {{"/p/a", "/p/b"}, {"/p/a", "/p/t", "/p/b", "/p/a", "/p/t", "/p/b"}, {"/p/b", "/p/a"}},
        {{"/p/a.txt", "/p/b.txt"}, {"/p/c.txt", "/p/d.txt", "/p/a.txt"}, {"/p/a.txt", "/p/b.txt"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Str(c.moves.join(u' ')));
        // The row count is set first, so rows from the previous case do not remain.
        grid->setRowCount(int(c.paths.size()));
        grid->setColumn(0, 0, QStringList(c.paths.size(), QStringLiteral("alt")));
        grid->setColumn(1, 0, c.paths);
        f->FileListFollowMoves(c.moves);
        EXPECT_EQ(Str(Column(grid, 1).join(u' ')), Str(c.expected.join(u' ')));
        QStringList names; // a row that moved takes the name of its new path
        for (qsizetype i = 0; i < c.expected.size(); ++i)
            names << (c.expected[i] == c.paths[i] ? QStringLiteral("alt") : c.expected[i].mid(3));
        EXPECT_EQ(Str(Column(grid, 0).join(u' ')), Str(names.join(u' ')));
    }
}

// A pair whose old path ends in "/" moves a folder and the rows below it; an empty new
// path takes the rows of what went; both in the order of the pairs.
TEST_F(RenamePage, FileListFollowsFoldersAndLosesTheRowsOfWhatWent)
{
    // Runs the same pair format as above, but with folder pairs and empty new paths.
    TStringGrid *grid = f->DLStringGrid;
    const struct {
        QStringList paths, moves, expected;
    } cases[] = {
        {{"/p/a/x.txt", "/p/ab/y.txt", "/p/a.txt"}, {"/p/a/", "/q/a"}, {"/q/a/x.txt", "/p/ab/y.txt", "/p/a.txt"}},
        {{"/p/a/b/x.txt"}, {"/p/a/b/", "/p/a/B", "/p/a/", "/p/A"}, {"/p/A/B/x.txt"}},
        {{"/p/a/x.txt"}, {"/p/a/x.txt", "/p/a/y.txt", "/p/a/", "/r/a/"}, {"/r/a/y.txt"}},
        {{"/p/a.txt", "/p/b.txt", "/p/c/d.txt"}, {"/p/a.txt", "", "/p/c/", ""}, {"/p/b.txt"}},
        {{"/p/t.txt", "/p/s.txt"}, {"/p/t.txt", "", "/p/s.txt", "/p/t.txt"}, {"/p/t.txt"}},
        {{"/p/a.txt"}, {"/p/a.txt", ""}, {""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Str(c.moves.join(u' ')));
        grid->setRowCount(int(c.paths.size()));
        QStringList names;
        // Column 0 starts as each path's last component, so the check below shows that the name
        // follows each move.
        for (const QString &path : c.paths)
            names << fs::nameOf(path);
        grid->setColumn(0, 0, names);
        grid->setColumn(1, 0, c.paths);
        f->FileListFollowMoves(c.moves);
        EXPECT_EQ(Str(Column(grid, 1).join(u' ')), Str(c.expected.join(u' ')));
        for (int r = 0; r < grid->RowCount(); ++r)
            EXPECT_EQ(grid->Cells(0, r), fs::nameOf(grid->Cells(1, r))) << r;
    }
}

// Pictures of the rename page's views and rule pages and of the file list, for a look.
TEST_F(RenamePage, Screenshots)
{
    // Pictures are saved only when this variable names a folder; otherwise the test is skipped.
    const QString folder = qEnvironmentVariable("CORVEX_RENAME_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set CORVEX_RENAME_SCREENSHOTS=<folder> to save pictures of the rename page";
    const QString files = Root + "Musik/";
    MakeFiles(files, {"Track 10.mp3", "Track 9.mp3", "Track 100.mp3", "Cover.jpg", "Alben/"});
    f->setWindowState(Qt::WindowNoState);
    f->resize(1024, 700);
    f->show();
    const auto save = [&](QWidget *w, const QString &name) {
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->grab().save(folder + u'/' + name + ".png")) << Str(name);
    };
    // Saves one picture of the page for each of rules 0 to 9.
    for (int rule : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        ChooseRule(rule);
        save(f->TabSheet01, QStringLiteral("rule%1").arg(rule));
    }
    // Item 1 of both groups shows the fields that are otherwise hidden, for the extra pictures.
    f->RGDatumZeit01->setItemIndex(1);
    f->DatUmbRadioGroup11->setItemIndex(1);
    save(f->TabSheet01, "rule9_own");
    ChooseRule(7);
    save(f->TabSheet01, "rule7_group12");
    ChooseRule(0);
    f->DatUmbSB03->click();
    save(f->TabSheet01, "rule0_page1");
    f->DatUmbSB04->click();
    // Goes through English, then German, so Sprache is 0 again afterwards; the English pictures
    // get "_en".
    for (int language : {10000, 0}) { // the sub-views in English and German
        Sprache = language;
        ApplyLanguageCaptions();
        for (TSpeedButton *b :
             {f->DatUmbSpeedButton02, f->DatUmbSpeedButton03, f->DatUmbSpeedButton04, f->DatUmbSpeedButton01})
            b->click(), save(f->TabSheet01, b->objectName() + (language ? "_en" : ""));
    }
    // Fills the file list from the right list, sorts it, selects row 1 and shows explorer tab 1,
    // then saves the whole window at two sizes.
    SelectAllRight(files);
    f->DLSpeedButton02->click();
    f->DLSpeedButton01->click();
    f->DLStringGrid->selectRow(1);
    f->Explorer01->setCurrentIndex(1);
    save(f, "filelist_window");
    f->resize(800, 565);
    save(f, "filelist_window_800");
    save(f->TabSheet01, "rename_800");
}

} // namespace
