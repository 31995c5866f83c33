// The whole rename road on real files: from the menu action (or its tool button and
// pop-up item) through the collector, the rule and the executor, and back by undo.

#include "RenameFixture.h"

#include "operations/fktAllgemein.h"
#include "platform/fs/FileSystem.h"
#include "platform/toolkit/MenuItem.h"
#include "platform/toolkit/ShellViews.h"
#include "platform/toolkit/StringGrid.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Fixture for the rename tests: in a fresh temporary folder it builds Root/src with a1.txt,
// a2.txt, a3.txt and an empty sub, plus Root/work as Arbeitsverzeichnis, then points
// ShellTreeView01 at Source. Each test drives the form and then reads the real folder to see what
// happened.
class RenameRoad : public RenameFixture {
protected:
    void SetUp() override
    {
        RenameFixture::SetUp();
        // A fatal assertion in SetUp stops the test body from running, so no test works without
        // its temporary folder.
        ASSERT_TRUE(dir_.isValid());
        // Root and Source end in '/', so file paths are built by plain concatenation, e.g. Source
        // + "a1.txt".
        Root = dir_.path() + "/";
        Source = Root + "src/";
        ASSERT_TRUE(fs::createFolders(Source + "sub"));
        ASSERT_TRUE(fs::createFolders(Root + "work"));
        Arbeitsverzeichnis = Root + "work/";
        Protokolldatei = "Protokoll.txt";
        // MakeFile writes each file's own full path as its content, so a later read can tell which
        // original file now carries which name (see the check after the numbering rename).
        for (const char *name : {"a1.txt", "a2.txt", "a3.txt"})
            MakeFile(Source + name);
        ActiveExplorer = 1;
        ASSERT_TRUE(Form().ShellTreeView01->setPath(Source));
    }
    // ASSERT_TRUE in a void helper only returns from the helper; the calling test carries on, and
    // gtest records the failure.
    void MakeFile(const QString &path) { ASSERT_TRUE(fs::writeFileAtomic(path, path.toUtf8())); }
    // One level of the folder in listFolder's order, folders marked with a trailing '/'. That
    // order sorts case-insensitively first, so NOTE.text falls between a3.text and report.pdf and
    // "sub/" comes last.
    static QStringList Names(const QString &folder)
    {
        QStringList names;
        for (const fs::Entry &e : fs::listFolder(folder))
            names << e.name + (e.isFolder ? "/" : "");
        return names;
    }
    void SelectAllFiles()
    {
        // Refresh comes before SelectAll so that files made after the view was pointed at Source,
        // such as those a test creates itself, are in the list when everything is selected.
        Form().ShellListView01->Refresh();
        Form().ShellListView01->SelectAll();
    }
    // Sets item 0 of DatUmbRadioGroup02 with a stem, a digit count and a start number. For
    // ("Bild", 2, 1) the three files become Bild01.txt, Bild02.txt and Bild03.txt. The start
    // number goes in as text, which lets a test enter "x1" instead.
    void NumberIndex(const QString &stem, int places, int start)
    {
        Form().DatUmbRadioGroup02->setItemIndex(0);
        Form().DatUmbEdit01->setText(stem);
        Form().UpDownStellenanzahl01->setPosition(places);
        Form().DatUmbEdit03->setText(QString::number(start));
    }
    // Runs the rename action answering the question with Answer; expects the question.
    void RenameAnswering(int answer, const std::function<void()> &start)
    {
        // The count is taken before the action, so messages from earlier steps do not matter. The
        // answer is queued first because the question is shown and answered inside start() itself.
        const size_t before = modals_.shown().size();
        modals_.answer(answer);
        start();
        ASSERT_EQ(modals_.shown().size(), before + 1);
        EXPECT_EQ(modals_.shown().back().dlgType, mtWarning);
        EXPECT_EQ(modals_.shown().back().buttonSet, mbYesNo);
    }
    void Undo()
    {
        // The undo item is enabled only after a rename was carried out. The tests where nothing is
        // renamed check that it stays disabled.
        ASSERT_TRUE(Form().HMenuDateiRueckgaengig->isEnabled());
        Form().HMenuDateiRueckgaengig->trigger();
    }

    QString Root, Source;

private:
    QTemporaryDir dir_;
};

// Stem Bild, 2 places and start 1 give Bild01 to Bild03. Bild02.txt holds the path of a2.txt, so
// the files were numbered in list order. LastIndexValue is left at 3, the last number handed out.
// Undo restores both the names and the contents.
TEST_F(RenameRoad, NumberIndexInPlaceAndUndo)
{
    SelectAllFiles();
    NumberIndex("Bild", 2, 1);
    RenameAnswering(mrYes, [&] { Form().HMenuAktionenUmbenennen->trigger(); });
    EXPECT_EQ(Names(Source), (QStringList{"Bild01.txt", "Bild02.txt", "Bild03.txt", "sub/"}));
    EXPECT_EQ(fs::readFile(Source + "Bild02.txt").value_or(""), (Source + "a2.txt").toUtf8());
    EXPECT_EQ(LastIndexValue, 3);

    Undo();
    EXPECT_EQ(Names(Source), (QStringList{"a1.txt", "a2.txt", "a3.txt", "sub/"}));
    EXPECT_EQ(fs::readFile(Source + "a2.txt").value_or(""), (Source + "a2.txt").toUtf8());
}

TEST_F(RenameRoad, RecursiveMoveKeepsTheSubFolderAndUndoBringsThemBack)
{
    // This file is one level down. It is reached only because the recursive box is checked, and it
    // must end up in ziel/sub.
    MakeFile(Source + "sub/b.txt");
    FilterMasksLeft = {"*.txt"};
    Form().DatUmbRekursiv->setChecked(true);
    Form().DatUmbRadioGroup01->setItemIndex(1);
    Form().DatUmbZielverzeichnis->setText(Root + "ziel");
    Form().DatUmbRadioGroup02->setItemIndex(6);
    Form().DatUmbRadioGroup08->setItemIndex(2);
    Form().DatUmbRadioGroup09->setItemIndex(0);
    // Nothing is selected: the checked recursive box enables the item as the menu opens.
    RenameAnswering(mrYes, [&] {
        Form().HMenuAktionenClick();
        Form().HMenuAktionenUmbenennen->trigger();
    });
    // The base folder is the tree view's Source. Files below it keep their place relative to it,
    // which is why b.txt lands in ziel/sub and the emptied src/sub stays behind.
    EXPECT_EQ(RenameBaseFolder, Source);
    EXPECT_EQ(Names(Root + "ziel"), (QStringList{"A1.txt", "A2.txt", "A3.txt", "sub/"}));
    EXPECT_EQ(Names(Root + "ziel/sub"), QStringList{"B.txt"});
    EXPECT_EQ(Names(Source), QStringList{"sub/"});

    // A single undo brings back the files of both levels under their old lower-case names.
    Undo();
    EXPECT_EQ(Names(Source), (QStringList{"a1.txt", "a2.txt", "a3.txt", "sub/"}));
    EXPECT_EQ(Names(Source + "sub"), QStringList{"b.txt"});
}

TEST_F(RenameRoad, NewExtensionOnlyForTheOldOnePreviewedAndCarriedOut)
{
    // report.pdf does not match the old mask and must keep its name. NOTE.TXT does match, because
    // masks ignore case.
    MakeFile(Source + "report.pdf");
    MakeFile(Source + "NOTE.TXT");
    SelectAllFiles();
    Form().DatUmbRadioGroup02->setItemIndex(8);
    Form().DatUmbComboBox01->setCurrentText("*.txt");
    Form().DatUmbComboBox02->setCurrentText("*.text");
    Form().DatUmbVorschau->setDown(true);
    ShowRenamePreview();
    QStringList previewed;
    // Row 0 of the grid is skipped because it is a header, and column 1 holds the new name. Rows
    // follow the list order, so NOTE.text comes before report.pdf.
    for (int r = 1; r < Form().VorschauStringGrid01->RowCount(); ++r)
        previewed << Form().VorschauStringGrid01->Cells(1, r);
    EXPECT_EQ(previewed, (QStringList{"a1.text", "a2.text", "a3.text", "NOTE.text", "report.pdf"}));
    Form().DatUmbVorschau->setDown(false);

    RenameAnswering(mrYes, [&] { Form().HMenuAktionenUmbenennen->trigger(); });
    EXPECT_EQ(Names(Source), (QStringList{"a1.text", "a2.text", "a3.text", "NOTE.text", "report.pdf", "sub/"}));
    Undo();
    // Undo brings back NOTE.TXT in its original upper-case extension, not a lower-cased one.
    EXPECT_EQ(Names(Source), (QStringList{"a1.txt", "a2.txt", "a3.txt", "NOTE.TXT", "report.pdf", "sub/"}));
}

TEST_F(RenameRoad, OwnDateAndTimeLeftEmptyRenameNothing)
{
    SelectAllFiles();
    Form().DatUmbRadioGroup02->setItemIndex(9);
    Form().RGDatumZeit01->setItemIndex(1);
    Form().RGDatumZeit03->setItemIndex(1);
    // With these two RGDatumZeit choices and no date or time entered, the action stops with
    // message 9120 before any question is asked, and nothing is recorded for undo.
    ExpectMessageAndAbort(HMenuAktionenUmbenennenClick, 9120); // before any question
    EXPECT_EQ(Names(Source), (QStringList{"a1.txt", "a2.txt", "a3.txt", "sub/"}));
    EXPECT_FALSE(Form().HMenuDateiRueckgaengig->isEnabled());
}

TEST_F(RenameRoad, AnsweringNoThroughTheToolButtonChangesNothing)
{
    SelectAllFiles();
    // Stem "x", 1 place and start 0 would give x0.txt, x1.txt and x2.txt; the "No" answer must
    // leave all three names as they were.
    NumberIndex("x", 1, 0);
    RenameAnswering(mrNo, [&] { Form().TB01Umbenennen->click(); });
    EXPECT_EQ(Names(Source), (QStringList{"a1.txt", "a2.txt", "a3.txt", "sub/"}));
    EXPECT_FALSE(Form().HMenuDateiRueckgaengig->isEnabled());
}

TEST_F(RenameRoad, UnchangedBatchThroughThePopUpItemEndsWithoutAQuestion)
{
    SelectAllFiles();
    // These settings change none of the three names. The pop-up item therefore ends without any
    // dialog at all, neither a question nor a message.
    Form().DatUmbRadioGroup02->setItemIndex(3);
    Form().DatUmbEdit05->setText("nowhere");
    Form().PM01DateiUmbenennen->trigger();
    EXPECT_TRUE(modals_.shown().empty());
    EXPECT_EQ(Names(Source), (QStringList{"a1.txt", "a2.txt", "a3.txt", "sub/"}));
}

TEST_F(RenameRoad, MessagesAndChecksEndTheRoadBeforeAnythingIsRenamed)
{
    NumberIndex("x", 1, 0);
    ExpectMessageAndAbort(HMenuAktionenUmbenennenClick, 9000); // nothing selected

    SelectAllFiles();
    // A start value that is not a number is refused with a message once files are selected.
    Form().DatUmbEdit03->setText("x1");
    ExpectMessageAndAbort(HMenuAktionenUmbenennenClick, 9122); // no question

    Form().DatUmbEdit03->setText("0");
    {
        const BatchGuard running; // a preview or batch is under way
        // While the guard lives, a second click returns without showing any dialog. The dialog
        // count therefore stays at the two messages above.
        HMenuAktionenUmbenennenClick();
    }
    EXPECT_EQ(modals_.shown().size(), 2u);
    EXPECT_EQ(Names(Source), (QStringList{"a1.txt", "a2.txt", "a3.txt", "sub/"}));
}

} // namespace
