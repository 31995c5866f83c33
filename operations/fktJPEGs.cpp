/*
 * Runs the two JPEG jobs of the graphics page: the search for defective files, which copies or
 * moves them into a Defekt folder, and the reduction, which cuts application segments, the comment
 * segment or the bytes after the end marker. Both run inside a JpegRun, which holds the batch
 * guard and, once Lock is called, keeps the main window disabled through DisableMainUi until the
 * run ends, when EnableMainUi gives each control its earlier state. For that time ShortcutLock
 * swallows the shortcuts of the disabled menus. JpegAbortFlag, DefectFolder and BytesRemoved are
 * globals; each run resets the flag, and its loop stops when the flag reads 1.
 */
#include "operations/fktJPEGs.h"

#include "localisation/fktSprache.h"
#include "localisation/rvDialogs.h"
#include "operations/fktAllgemein.h"
#include "operations/fktJPEGs_Segmente.h"
#include "operations/thrDefekteJPEGs.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathNames.h"
#include "platform/fs/RegularFile.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/Edits.h"
#include "platform/toolkit/MenuItem.h"
#include "platform/toolkit/RadioGroup.h"
#include "platform/toolkit/ShellViews.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Globals.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>

#include <algorithm>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>

#include <optional>
#include <vector>

// Each run sets it to 0; the loops stop when it reads 1 after events have run.
std::uint8_t JpegAbortFlag = 0;
QString DefectFolder;
std::int64_t BytesRemoved = 0;

namespace {

// Eats the shortcuts of the locked menus' items: a disabled menu leaves them live.
class ShortcutLock : public QObject {
public:
    explicit ShortcutLock(std::initializer_list<QMenu *> menus)
    {
        for (QMenu *menu : menus)
            Collect(menu);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true swallows the event: only shortcut events aimed at one of the collected
        // actions are stopped, and all other events pass.
        return (event->type() == QEvent::Shortcut || event->type() == QEvent::ShortcutOverride) &&
               locked_.contains(watched);
    }

private:
    void Collect(QMenu *menu)
    {
        // Sub-menus are walked too, so the shortcuts of their items are locked as well.
        for (QAction *item : menu->actions()) {
            locked_.insert(item);
            if (item->menu())
                Collect(item->menu());
        }
    }
    QSet<QObject *> locked_;
};

// The QPointer turns null when the lock is deleted, which is how DisableMainUi tells whether the
// window is locked; deleting the filter object also takes it off the application.
QPointer<ShortcutLock> shortcutLock;

// Every control DisableMainUi and EnableMainUi switch, in their order.
std::vector<QWidget *> LockedControls()
{
    THauptForm *f = HauptForm;
    return {f->GrafikPageControl01, f->GrafikSB01, f->GrafikSB02, f->ShellTreeView01, f->ShellListView01,
            f->ShellTreeView02, f->ShellListView02, f->GrafikRekursiv, f->GrafikZielverzeichnis,
            f->RadioGroup_DDS01, f->BitBtn_DDS01, f->BitBtn_DDS03, f->CheckBox_DV02, f->CheckBox_DV03,
            f->CheckBox_DV04, f->RadioGroup_DV01, f->BitBtn_DV01};
}

// What DisableMainUi switched off, with the state each had; EnableMainUi gives it back
// (the page's menu and button states stay as the page set them).
std::vector<std::pair<QPointer<QObject>, bool>> lockedStates;

template <typename Control> void Lock(Control *C)
{
    // Each control's own state is kept before it is disabled, so a control that was already off
    // stays off afterwards; a null control is skipped.
    if (!C)
        return;
    lockedStates.emplace_back(C, C->isEnabled());
    C->setEnabled(false);
}

// A JPEG run from start to end: the batch guard, the locked window, and the window
// unlocked and the hourglass gone on every way out.
class JpegRun {
public:
    JpegRun() = default;
    ~JpegRun()
    {
        // The window is unlocked and the hourglass removed in the destructor body, while the batch
        // guard, the first member, is released only after both.
        if (locked_)
            EnableMainUi();
        busy_.reset();
    }
    JpegRun(const JpegRun &) = delete;
    JpegRun &operator=(const JpegRun &) = delete;

    bool Entered() const { return guard_.Entered(); }
    void Lock()
    {
        if (!locked_)
            DisableMainUi();
        locked_ = true;
    }
    void Hourglass() { busy_.emplace(); }

private:
    BatchGuard guard_;
    bool locked_ = false;
    std::optional<HourglassCursor> busy_;
};

// The search thread told to end on every way out of the gathering.
struct FoundCountShown {
    FoundCountShown() { new TDefekteJPEGs; }
    ~FoundCountShown() { TDefekteJPEGs::Terminate(); }
};

QString BaseFolder()
{
    const TShellTreeView *tree = ActiveExplorer == 2 ? HauptForm->ShellTreeView02 : HauptForm->ShellTreeView01;
    return AddTrailingBackslash(tree->Path());
}

// Recursively: every "*.jpg", then every "*.jpeg"; else the selected files (message
// 9000 and Abort when there are none).
void GatherFiles()
{
    // Both masks append to AlteDateinamen, so the .jpg files come before the .jpeg files; the
    // callers empty the list first.
    if (HauptForm->GrafikRekursiv->Checked()) {
        const QString base = BaseFolder();
        CollectFilesRecursive(base + QStringLiteral("*.jpg"));
        CollectFilesRecursive(base + QStringLiteral("*.jpeg"));
    } else {
        CollectSelectedFiles();
    }
}

void ShowNumber(QLabel *Label, std::int64_t Number)
{
    Label->setText(QString::number(Number));
    // repaint draws at once, so the count is shown during the loop between the processEvents
    // calls.
    Label->repaint();
}

JpegReadAt ReaderOf(QFile &File)
{
    // The reader refers to File and must not outlive it; a read counts only when all Count bytes
    // come back.
    return [&File](std::int64_t Position, char *Buffer, std::int64_t Count) {
        return File.seek(Position) && File.read(Buffer, Count) == Count;
    };
}

} // namespace

// ---- Lock of the main window ----

void DisableMainUi()
{
    // A second lock would record states that are already disabled and lose the first ones, so the
    // call returns.
    if (shortcutLock)
        return; // locked already
    THauptForm *f = HauptForm;
    Lock(f->ToolBar);
    // Disabling a menu's action greys its title, but its items' shortcuts still fire, which the
    // ShortcutLock made below stops.
    for (QMenu *menu : {f->HMenuDatei, f->HMenuAnsicht, f->HMenuAktionen, f->HMenuInfo})
        Lock(menu->menuAction());
    for (QWidget *control : LockedControls())
        Lock(control);
    shortcutLock = new ShortcutLock({f->HMenuDatei, f->HMenuAnsicht, f->HMenuAktionen, f->HMenuInfo});
}

void EnableMainUi()
{
    for (const auto &[control, enabled] : lockedStates) {
        // Controls deleted since the lock are null and are skipped; widgets and actions are told
        // apart by cast.
        if (auto *widget = qobject_cast<QWidget *>(control.data()))
            widget->setEnabled(enabled);
        else if (auto *action = qobject_cast<QAction *>(control.data()))
            action->setEnabled(enabled);
    }
    lockedStates.clear();
    // Deleting a null pointer does nothing, so this step has no effect when the window was not
    // locked.
    delete shortcutLock.data();
}

// ---- Defective-JPEG search ----

bool IsJpegDefective(const QString &FileName)
{
    const std::unique_ptr<QFile> file = fs::openRegularFile(FileName, false);
    // A file that cannot be opened counts as not defective.
    return file && IsJpegDefective(ReaderOf(*file), file->size());
}

void SearchDefectiveJpegs()
{
    THauptForm *f = HauptForm;
    {
        JpegRun run;
        // While another batch runs, the search returns at once with no message.
        if (!run.Entered())
            return;
        run.Hourglass();
        run.Lock();
        f->ProgressBar_DDS01->setValue(0);
        f->Label_DDS02->setText(QStringLiteral("0"));
        f->Label_DDS07->setText(QStringLiteral("0"));
        f->BitBtn_DDS02Tag = 0;
        const QString target = f->GrafikZielverzeichnis->Text();
        // The Defekt/ folder goes under the target folder or, when none is given, under the
        // working folder.
        DefectFolder = (target.isEmpty() ? Arbeitsverzeichnis : AddTrailingBackslash(target)) + QStringLiteral("Defekt/");
        const bool move = f->RadioGroup_DDS01->ItemIndex() == 1;
        f->AlteDateinamen.clear();
        f->NeueDateinamen.clear();
        f->ProtokollListBox.clear();
        JpegAbortFlag = 0; // a cancel while gathering stops the search before its first file
        {
            const FoundCountShown counting;
            GatherFiles();
            // An empty gathering leaves through ReportAndAbort inside this block, where
            // FoundCountShown still tells the search thread to end.
            if (f->AlteDateinamen.isEmpty())
                ReportAndAbort(9000);
        }
        const QStringList files = f->AlteDateinamen;
        BatchCount = int(files.size());
        f->ProgressBar_DDS01->setMaximum(std::max(BatchCount, 1));
        ShowNumber(f->Label_DDS05, BatchCount);
        // Numbers are padded to the digits of the file count: with 250 files the seventh defective
        // file becomes Defekt007_ followed by its name.
        const int width = int(QString::number(BatchCount).size());
        int counter = 1;
        UndoLogWriter log;
        for (qsizetype i = 0; i < files.size(); ++i) {
            // Events run before each file so that a cancel can set the flag; a file already being
            // worked on is finished first.
            QCoreApplication::processEvents();
            if (JpegAbortFlag == 1)
                break;
            const QString &file = files[i];
            if (IsJpegDefective(file)) {
                const QString newPath = DefectFolder + QStringLiteral("Defekt") +
                                        QStringLiteral("%1").arg(counter, width, 10, QLatin1Char('0')) + u'_' +
                                        fs::nameOf(file);
                // When the folder cannot be made, the file stays where it is, but its number is
                // still used up.
                if (fs::createFolders(DefectFolder)) {
                    // Copies are not logged; moves go through Carry, so each pair is logged before
                    // the move and taken out when the move fails, and a path holding CR or LF is
                    // not moved at all.
                    if (!move)
                        fs::copyFile(file, newPath);
                    else if (UndoLogWriter::CanLog(file) && UndoLogWriter::CanLog(newPath))
                        log.Carry(file, newPath, [&] { return fs::moveFile(file, newPath); });
                }
                ++counter;
            }
            f->ProgressBar_DDS01->setValue(int(i + 1));
            ShowNumber(f->Label_DDS07, i + 1);
            ShowNumber(f->Label_DDS02, counter - 1);
        }
        const bool saved = log.Finish();
        // The undo is offered only when the log reached the disk and holds a move; Tag 0 selects
        // the file-move undo.
        SetUndoMenuState(801, 806, 801, saved && log.Logged(), 0);
        // The file list is given the log list of moved pairs.
        f->FileListFollowMoves(f->ProtokollListBox);
        RefreshExplorerLists();
    }
    // Shown after the block, once the window is unlocked and the hourglass is gone.
    ShowInformation(LoadLangString(9115));
}

// ---- JPEG reduction ----

void ReduceJpegFile(const QString &FileName, bool Applications, bool Comment, bool AfterEoi)
{
    const std::unique_ptr<QFile> file = fs::openRegularFile(FileName, false);
    if (!file)
        return;
    // The three cuts are applied in this order to one work object over the file's bytes.
    TJpegWork work(ReaderOf(*file), file->size());
    if (Applications)
        StripApplicationSegments(work);
    if (Comment)
        StripCommentSegment(work);
    if (AfterEoi)
        CutAfterEoi(work);
    // A file with nothing to cut is left untouched.
    if (work.BytesRemoved() == 0)
        return;
    std::vector<fs::ByteRange> kept;
    for (const auto &[start, length] : work.KeptRanges())
        kept.push_back({start, length});
    // The file is rewritten from the kept ranges; BytesRemoved grows only when that rewrite
    // succeeded.
    if (fs::replaceWithRanges(FileName, file->handle(), kept))
        BytesRemoved += work.BytesRemoved();
}

void ReduceJpegFiles()
{
    THauptForm *f = HauptForm;
    JpegRun run;
    if (!run.Entered())
        return;
    f->BitBtn_DV02Tag = 0;
    const bool applications = f->CheckBox_DV02->Checked(), comment = f->CheckBox_DV03->Checked(),
               afterEoi = f->CheckBox_DV04->Checked();
    // With no cut chosen, message 9107 is shown and no files are gathered.
    if (!applications && !comment && !afterEoi) {
        ShowInformation(LoadLangString(9107));
        return;
    }
    const bool copies = f->RadioGroup_DV01->ItemIndex() == 1;
    QString target;
    // A copy run needs a target folder and shows message 9003 without one.
    if (copies) {
        if (f->GrafikZielverzeichnis->Text().isEmpty()) {
            ShowInformation(LoadLangString(9003));
            return;
        }
        target = AddTrailingBackslash(f->GrafikZielverzeichnis->Text());
    }
    f->AlteDateinamen.clear();
    f->NeueDateinamen.clear();
    // The window is locked before gathering; from here on, any early return is unlocked by the
    // destructor of run.
    run.Lock();
    GatherFiles();
    const QStringList files = f->AlteDateinamen;
    BatchCount = int(files.size());
    f->ProgressBar_DV01->setMaximum(std::max(BatchCount, 1));
    BytesRemoved = 0;
    JpegAbortFlag = 0;
    ShowNumber(f->Label_DV06, BatchCount);
    const QString question = QStringList{LoadLangString(9108), LoadLangString(9109), LoadLangString(9110),
                                         LoadLangString(9111), LoadLangString(9112)}
                                 .join(u'\r');
    // Any answer but OK ends the run, with the window unlocked and no file touched.
    if (MessageDlg(question, mtWarning, mbOKAbort, 0, LanguageName()) != mrOk)
        return;
    // The hourglass starts only after the question has been answered.
    run.Hourglass();
    for (qsizetype i = 0; i < files.size(); ++i) {
        QCoreApplication::processEvents();
        const QString &file = files[i];
        QString work = file;
        if (copies) {
            work = target + fs::nameOf(file);
            // When the target folder is the source folder, work is the original file itself, and
            // no copy is made.
            if (!fs::sameFile(work, file))
                fs::copyFile(file, work); // an existing file of that name is worked on
        }
        if (!copies || !fs::sameFile(work, file)) // a copy run never changes an original
            ReduceJpegFile(work, applications, comment, afterEoi);
        ShowNumber(f->Label_DV03, BytesRemoved);
        ShowNumber(f->Label_DV08, i + 1);
        f->ProgressBar_DV01->setValue(int(i + 1));
        // The flag is checked after each file, so the current file is finished and counted before
        // message 9113.
        if (JpegAbortFlag == 1) {
            ShowInformation(LoadLangString(9113));
            return;
        }
    }
    ShowInformation(LoadLangString(9114));
}
