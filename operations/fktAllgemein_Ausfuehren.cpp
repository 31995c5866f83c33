/*
 * Carries out file and folder renames or copies, records each move in an undo log, and reverses
 * the last batch from that log. Each executor confirms with the user, then pairs AlteDateinamen
 * with NeueDateinamen and feeds each move through UndoLogWriter. The writer mirrors the pairs in
 * HauptForm->ProtokollListBox and writes them as CRLF lines to the log file. SetUndoMenuState
 * stores the log path and a Tag in the undo menu item, and UndoLastAction dispatches on that Tag.
 * Failures are collected per path in TFailedFiles and shown after the hourglass is gone.
 */
#include "operations/fktAllgemein_Ausfuehren.h"

#include "localisation/fktSprache.h"
#include "localisation/rvDialogs.h"
#include "operations/TextLines.h"
#include "operations/fktAllgemein.h"
#include "operations/fktAllgemein_Fehler.h"
#include "operations/fktAttribute.h"
#include "platform/fs/Attributes.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathCodec.h"
#include "platform/fs/PathNames.h"
#include "platform/fs/PutBack.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/MenuItem.h"
#include "platform/toolkit/RadioGroup.h"
#include "platform/toolkit/ShellViews.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Globals.h"

#include <QLocale>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

QString Text(int id)
{
    return LoadLangString(id);
}

// Accepts only a whole unsigned number below INVALID_FILE_ATTRIBUTES, so that marker value can
// never be written back as attributes.
bool ParseAttributeWord(const QString &line, std::uint32_t &value)
{
    bool ok = false;
    const qulonglong v = line.trimmed().toULongLong(&ok);
    if (!ok || v >= INVALID_FILE_ATTRIBUTES)
        return false;
    value = std::uint32_t(v);
    return true;
}

// Writes the three time stamps of an attribute log group back; a stamp whose line does
// not parse keeps the file's present value. The attributes are set to normal meanwhile
// so that a read-only file takes the times, and restored afterwards. The errno of a
// failed step, 0 on success.
int RestoreTimes(const QString &path, const QString &createdLine, const QString &writtenLine,
                 const QString &accessedLine)
{
    TDateTime created = 0, written = 0, accessed = 0;
    const bool haveCreated = ParseUndoLogTime(createdLine, created);
    const bool haveWritten = ParseUndoLogTime(writtenLine, written);
    const bool haveAccessed = ParseUndoLogTime(accessedLine, accessed);
    if (!haveCreated && !haveWritten && !haveAccessed)
        return 0;
    errno = 0;
    // In a partial group, each missing stamp keeps the file's current value; if those values
    // cannot be read, nothing is written.
    if (!haveCreated || !haveWritten || !haveAccessed) {
        TDateTime nowCreated, nowAccessed, nowWritten;
        if (!GetFileTimes(path, nowCreated, nowAccessed, nowWritten))
            return TFailedFiles::FailedCallError();
        if (!haveCreated)
            created = nowCreated;
        if (!haveWritten)
            written = nowWritten;
        if (!haveAccessed)
            accessed = nowAccessed;
    }
    // Read before the attributes are cleared to normal, so they can be put back whether or not
    // setting the times succeeds; if they cannot be read, the file stays normal.
    const std::uint32_t attributes = GetFileAttributesA(path);
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    errno = 0;
    // SetFileTimes takes the accessed time before the written time, the reverse of this function's
    // parameter order.
    const int error = SetFileTimes(path, created, accessed, written) ? 0 : TFailedFiles::FailedCallError();
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesA(path, attributes);
    return error;
}

// The first line selects the layout. Kind 0 logs attributes only (groups of 2 lines), kinds 1 to 3
// log the three times (groups of 4), and kind 4 logs both (groups of 5: path, created, written,
// accessed, attributes).
void UndoAttributeLog(const QStringList &lines, TFailedFiles &failures)
{
    if (lines.isEmpty())
        return;
    bool ok = false;
    const int kind = lines[0].trimmed().toInt(&ok);
    if (!ok || kind < 0 || kind > 4)
        return;
    const bool hasTimes = kind >= 1;
    const bool hasAttributes = kind == 0 || kind == 4;
    const qsizetype group = 1 + (hasTimes ? 3 : 0) + (hasAttributes ? 1 : 0);
    // A trailing partial group is ignored. With kind 4 and 13 lines, groups start at 1 and 6, and
    // then 11 + 5 > 13 ends the loop.
    for (qsizetype j = 1; j + group <= lines.size(); j += group) {
        const QString &path = lines[j];
        // Lines that are not absolute paths are skipped without a failure entry.
        if (!path.startsWith(u'/'))
            continue;
        int error = hasTimes ? RestoreTimes(path, lines[j + 1], lines[j + 2], lines[j + 3]) : 0;
        std::uint32_t attributes = 0;
        errno = 0;
        // An attribute failure is recorded only when restoring the times succeeded, so each path
        // reports its first error.
        if (hasAttributes && ParseAttributeWord(lines[j + group - 1], attributes)
            && !SetFileAttributesA(path, attributes) && error == 0)
            error = TFailedFiles::FailedCallError();
        if (error != 0)
            failures.Add(path, error);
    }
}


} // namespace

// A target must be absolute, fit on one log line and not be a placeholder name; the executors
// report anything else as EINVAL.
bool IsUsableTarget(const QString &Path)
{
    return Path.startsWith(u'/') && UndoLogWriter::CanLog(Path) && !fs::isPlaceholderName(fs::nameOf(Path));
}

void RefreshExplorerLists()
{
    for (TShellListView *list : {HauptForm->ShellListView01, HauptForm->ShellListView02})
        if (list)
            list->Refresh();
}

// ---- Undo log ----

QString UndoLogPath()
{
    return Arbeitsverzeichnis + Protokolldatei;
}

UndoLogWriter::UndoLogWriter()
{
    HauptForm->ProtokollListBox.clear();
    // The on-screen list is cleared even when the file cannot be opened. In that case the list
    // still records pairs, but ok_ stays false and nothing reaches the file.
    ok_ = Arbeitsverzeichnis.startsWith(u'/') && !Protokolldatei.isEmpty() && fs::createFolders(Arbeitsverzeichnis)
        && file_.open(UndoLogPath());
}

// A CR or LF in a path would split its log line and shift every later old/new pair on undo.
bool UndoLogWriter::CanLog(const QString &Path)
{
    return std::none_of(Path.cbegin(), Path.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
}

// The same check for a path that is already encoded as log bytes.
bool UndoLogWriter::CanLogBytes(QByteArrayView EncodedPath)
{
    return !std::memchr(EncodedPath.data(), '\r', size_t(EncodedPath.size()))
        && !std::memchr(EncodedPath.data(), '\n', size_t(EncodedPath.size()));
}

void UndoLogWriter::Append(const QString &OldPath, const QString &NewPath)
{
    HauptForm->ProtokollListBox << OldPath << NewPath;
    ++pairs_;
    lastListed_ = true;
    // Set before the ok_ check, so TakeBack can still roll back the counter and the list when the
    // file is not being written.
    lastStart_ = file_.size();
    if (!ok_)
        return;
    record_.resize(0); // keeps its capacity for the next pair
    fs::appendEncodedName(record_, OldPath);
    record_.append("\r\n", 2);
    fs::appendEncodedName(record_, NewPath);
    record_.append("\r\n", 2);
    Write();
}

// Takes bytes already in log encoding and leaves the on-screen list untouched; lastListed_ records
// this for TakeBack.
void UndoLogWriter::AppendEncoded(QByteArrayView OldBytes, QByteArrayView NewBytes)
{
    ++pairs_;
    lastListed_ = false;
    lastStart_ = file_.size();
    if (!ok_)
        return;
    // Copied in place: the record keeps its capacity from pair to pair.
    record_.resize(OldBytes.size() + NewBytes.size() + 4);
    // The record is laid out as old bytes, CRLF, new bytes, then two spare bytes that Write fills
    // with the closing CRLF. For 10 and 12 bytes the record is 26 bytes long.
    char *out = std::copy_n(OldBytes.data(), OldBytes.size(), record_.data());
    out = std::copy_n("\r\n", 2, out);
    std::copy_n(NewBytes.data(), NewBytes.size(), out);
    Write();
}

// Removes only the most recent pair. Afterwards lastStart_ is -1, so a second call does nothing
// until the next append.
void UndoLogWriter::TakeBack()
{
    if (lastStart_ < 0)
        return;
    --pairs_;
    if (lastListed_) {
        QStringList &lines = HauptForm->ProtokollListBox;
        lines.resize(lines.size() - 2);
    }
    // Truncates the file back to where the pair began; a failed cut stops all further logging.
    if (ok_)
        ok_ = bool(file_.cutTo(lastStart_));
    lastStart_ = -1;
}

void UndoLogWriter::WriteLines(qsizetype From)
{
    if (!ok_)
        return;
    const QStringList &lines = HauptForm->ProtokollListBox;
    // Encodes the list lines from index From onward into one record and appends it; a From at or
    // past the end writes nothing.
    if (From >= lines.size())
        return;
    record_.resize(0);
    for (qsizetype i = From; i < lines.size(); ++i) {
        fs::appendEncodedName(record_, lines[i]);
        record_.append("\r\n", 2);
    }
    Write();
}

void UndoLogWriter::Write()
{
    // Sets the record's last two bytes to CRLF, and each caller leaves room for them. One failed
    // append turns logging off for the rest of the batch.
    std::copy_n("\r\n", 2, record_.end() - 2);
    ok_ = bool(file_.append(record_));
}

bool UndoLogWriter::Finish()
{
    // The file is closed once; the result is true only if every write and the close succeeded.
    if (file_.isOpen())
        ok_ = bool(file_.close()) && ok_;
    return ok_;
}

QStringList UndoMoveLog(const QStringList &Lines, TFailedFiles &Failures)
{
    QStringList movedBack;
    // Walks the pairs from last to first, so later moves are reversed before earlier ones. An odd
    // trailing line is ignored: 5 lines give pairs at 2 and 0, and an empty list runs no step.
    for (qsizetype j = Lines.size() / 2 * 2 - 2; j >= 0; j -= 2) {
        const QString &oldPath = Lines[j], &newPath = Lines[j + 1];
        // A pair is skipped without a failure entry when either path is not absolute or the two
        // paths are the same.
        if (oldPath.startsWith(u'/') && newPath.startsWith(u'/') && oldPath != newPath) {
            // Each success is returned as a from/to pair in the log's own layout, so the file
            // lists can follow the moves.
            if (const fs::Result back = fs::putBack(newPath, oldPath); back)
                movedBack << newPath << oldPath;
            else
                Failures.Add(newPath, back.error);
        }
    }
    return movedBack;
}

// Tag tells UndoLastAction how to read the log: 0 for file moves, 1 for attributes, 2 for folder
// moves. A ButtonHintId of 0 leaves the toolbar hint unchanged.
void SetUndoMenuState(int CaptionId, int ItemHintId, int ButtonHintId, bool Enabled, int Tag)
{
    TMenuItem *item = HauptForm->HMenuDateiRueckgaengig;
    item->setText(Text(CaptionId));
    item->setStatusTip(Text(ItemHintId));
    item->setToolTip(Text(ItemHintId));
    if (ButtonHintId != 0)
        HauptForm->TB01Rueckgaengig->setToolTip(Text(ButtonHintId));
    item->setEnabled(Enabled);
    item->Tag = Tag;
    // The undo reads the log of this batch, even when the working folder changes.
    item->setData(UndoLogPath());
}

QString UndoLogTimeText(TDateTime Value)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits and no group separator, so ParseUndoLogTime can read the value
    // back in the same locale.
    return locale.toString(Value, 'g', 15);
}

bool ParseUndoLogTime(const QString &Text, TDateTime &Value)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    bool ok = false;
    double v = locale.toDouble(Text.trimmed(), &ok);
    if (!ok)
        v = QLocale::c().toDouble(Text.trimmed(), &ok);
    if (!ok || !fs::isValidDateTime(v))
        return false;
    Value = v;
    return true;
}

// ---- Executors ----

void ExecuteFileRename()
{
    THauptForm *f = HauptForm;
    f->ProtokollListBox.clear();
    const int mode = f->DatUmbRadioGroup01->ItemIndex();
    // Modes 0 and 1 move the files and log them; mode 2 copies them and keeps no undo.
    if (mode < 0 || mode > 2)
        return;
    const QString question = mode == 2 ? Text(9001) + u'\r' + Text(9002)
                                       : Text(9001) + u'\r' + Text(9014) + u'\r' + Text(9015);
    if (MessageDlg(question, mtWarning, mbYesNo, 0, LanguageName()) != mrYes)
        return;

    TFailedFiles failures;
    {
        // Scoped so that the cursor is restored before failures.Show opens its box.
        const HourglassCursor busy;
        // New names are made unique only on the first tab while that button is down, and the
        // unique name is stored back in NeueDateinamen.
        const bool uniqueNames = f->PageControl->currentWidget() == f->TabSheet01 && f->DatUmbSpeedButton03->Down();
        QStringList &oldNames = f->AlteDateinamen;
        QStringList &newNames = f->NeueDateinamen;
        const qsizetype count = oldNames.size();
        UndoLogWriter log;
        QSet<QString> readyFolders; // each target folder is made sure of once per batch
        for (qsizetype i = 0; i < count; ++i) {
            const QString &oldPath = oldNames[i];
            // Exceptions are caught per file, so an exception fails only that file and the batch
            // goes on.
            try {
                // Starts as a failure, so a missing new name or an unusable target is reported as
                // EINVAL.
                fs::Result done{EINVAL}; // no usable new path
                if (i < newNames.size()) {
                    if (uniqueNames)
                        newNames[i] = MakeUniqueFileName(newNames[i], oldPath);
                    const QString &newPath = newNames[i];
                    if (IsUsableTarget(newPath) && (mode == 2 || UndoLogWriter::CanLog(oldPath))) {
                        const QString folder = fs::folderOf(newPath);
                        // A folder is marked ready only after it exists, so a failed creation is
                        // tried again for the next file that targets it.
                        done = readyFolders.contains(folder) ? fs::Result{} : fs::createFolders(folder);
                        if (done) {
                            readyFolders.insert(folder);
                            done = mode == 2 ? fs::copyFile(oldPath, newPath)
                                             : log.Carry(oldPath, newPath, [&] { return fs::moveFile(oldPath, newPath); });
                        }
                    }
                }
                if (!done)
                    failures.Add(oldPath, done.error);
            } catch (const std::exception &e) {
                failures.Add(oldPath, QString::fromLocal8Bit(e.what()));
            }
        }
        const bool saved = log.Finish();
        // Undo is enabled only for a move batch whose log was fully saved and for which
        // log.Logged() holds; Tag 0 marks file moves.
        SetUndoMenuState(801, 806, 801, mode != 2 && saved && log.Logged(), 0);
        f->FileListFollowMoves(f->ProtokollListBox);
        RefreshExplorerLists();
    }
    failures.Show();
}

void ExecuteFolderRename()
{
    THauptForm *f = HauptForm;
    const QStringList &oldNames = f->AlteDateinamen;
    const QStringList &newNames = f->NeueDateinamen;
    // Only indexes present in both lists are used; with none, the explorer lists are refreshed and
    // nothing else happens.
    const qsizetype count = std::min(oldNames.size(), newNames.size());
    if (count == 0) {
        RefreshExplorerLists();
        return;
    }
    f->ProtokollListBox.clear();
    const QString question = Text(9079) + u'\r' + Text(9080) + u'\r' + Text(9081);
    TFailedFiles failures;
    if (MessageDlg(question, mtWarning, mbYesNo, 0, LanguageName()) == mrYes) {
        const HourglassCursor busy;
        UndoLogWriter log;
        // Deepest folders first, so that renaming a folder does not move the paths
        // of the sub-folders still to come; each keeps its parent.
        std::vector<qsizetype> order(static_cast<size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        std::vector<qsizetype> depth(static_cast<size_t>(count));
        for (qsizetype i = 0; i < count; ++i)
            depth[size_t(i)] = fs::withoutTrailingSlash(oldNames[i]).count(u'/');
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return depth[size_t(a)] > depth[size_t(b)]; });
        {
            // Blocks the signals of both shell views while folders move beneath them; the views
            // are refreshed once the batch ends.
            const QSignalBlocker quietLeft(f->ShellListView01);
            const QSignalBlocker quietRight(f->ShellListView02);
            for (qsizetype i : order) {
                const QString oldPath = fs::withoutTrailingSlash(oldNames[i]);
                try {
                    const QString newName = fs::nameOf(fs::withoutTrailingSlash(newNames[i]));
                    // Only the last name of the new path is used, so the folder stays under its
                    // present parent. An unchanged name is skipped rather than failed.
                    const QString newPath = fs::folderOf(oldPath) + newName;
                    if (newPath == oldPath)
                        continue;
                    fs::Result done{EINVAL};
                    // The root "/" (size 1) and relative paths are refused.
                    if (oldPath.size() > 1 && oldPath.startsWith(u'/') && UndoLogWriter::CanLog(oldPath)
                        && IsUsableTarget(newPath))
                        done = log.Carry(oldPath, newPath, [&] { return fs::moveFile(oldPath, newPath); });
                    if (!done)
                        failures.Add(oldPath, done.error);
                } catch (const std::exception &e) {
                    failures.Add(oldPath, QString::fromLocal8Bit(e.what()));
                }
            }
        }
        const bool saved = log.Finish();
        // Tag 2 sends the reversed pairs to the folder-move follower on undo.
        SetUndoMenuState(801, 806, 801, saved && log.Logged(), 2);
        f->FileListFollowFolderMoves(f->ProtokollListBox);
    }
    RefreshExplorerLists();
    failures.Show();
}

void UndoLastAction()
{
    THauptForm *f = HauptForm;
    TFailedFiles failures;
    {
        const HourglassCursor busy;
        // Reads the log path stored with the menu item, not the current working folder. An
        // unreadable file gives an empty list, so nothing is undone.
        const QString logFile = f->HMenuDateiRueckgaengig->data().toString();
        f->ProtokollListBox = TextLines::readLines(logFile).value_or(QStringList());
        switch (f->HMenuDateiRueckgaengig->Tag) {
        case 0:
            f->FileListFollowMoves(UndoMoveLog(f->ProtokollListBox, failures));
            break;
        case 1:
            UndoAttributeLog(f->ProtokollListBox, failures);
            break;
        case 2:
            f->FileListFollowFolderMoves(UndoMoveLog(f->ProtokollListBox, failures));
            f->ProtokollListBox.clear();
            break;
        }
    }
    // The undo runs only once: both the undo item and AttrSpeedButton01 are disabled afterwards.
    f->AttrSpeedButton01->setEnabled(false);
    f->HMenuDateiRueckgaengig->setEnabled(false);
    RefreshExplorerLists();
    failures.Show();
}
