/*
 * Shows and writes the attribute word and the three time stamps of files: on the attributes page
 * for one file, on the attribute tab for a batch, and in the batch itself with its undo log. Each
 * stamp row is a TStampRow of up-downs, edit fields and an am/pm box; RowStamp and NewStamp read a
 * row, while ShowStamp and ShowHour fill one, and the 12-hour form of Zeit 1 passes through
 * ToTwelveHour and FromTwelveHour in both directions. ChangeAttributesOfFiles collects the files,
 * logs each file's old values, then changes the file through ApplyFileTimes and
 * ApplyFileAttributes. AttributeStampsShown, set by ShowFileAttributes, decides whether the page's
 * stamps may be written.
 */
#include "operations/fktAttribute.h"

#include "localisation/fktSprache.h"
#include "localisation/rvDialogs.h"
#include "operations/fktAllgemein.h"
#include "platform/Abort.h"
#include "platform/desktop/DefaultApplication.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathNames.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/Edits.h"
#include "platform/toolkit/RadioGroup.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Globals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <cerrno>

namespace {

// Shown in the page's labels for a value that could not be found, and also set as the hint of the
// program label.
const QString Unknown = QStringLiteral("?????");
// These are the exact texts of the am/pm box that FromTwelveHour accepts; any other text yields no
// hour.
const QString Am = QStringLiteral("am");
const QString Pm = QStringLiteral("pm");

// A Zeit other than 1 counts as the 24-hour form.
bool TwelveHourForm()
{
    return Zeit == 1;
}

// The attribute word of four check boxes: read-only, archive, hidden, system.
std::uint32_t CheckedAttributes(const TCheckBox *ReadOnly, const TCheckBox *Archive, const TCheckBox *Hidden,
                                const TCheckBox *System)
{
    // Each checked box adds its bit; with no box checked the word is 0.
    return (ReadOnly->Checked() ? FILE_ATTRIBUTE_READONLY : 0) | (Archive->Checked() ? FILE_ATTRIBUTE_ARCHIVE : 0)
         | (Hidden->Checked() ? FILE_ATTRIBUTE_HIDDEN : 0) | (System->Checked() ? FILE_ATTRIBUTE_SYSTEM : 0);
}

// The hour of the day a row holds; nullopt for an am/pm text that is neither.
std::optional<int> RowHour(const TStampRow &Row)
{
    const int shown = Row.UpDowns[HourField]->Position();
    // In the 12-hour form the shown value 1 to 12 is read together with the box text, so 12 with
    // am gives 0; in the 24-hour form the shown value is the hour itself.
    return TwelveHourForm() ? FromTwelveHour(shown, Row.AmPm->currentText()) : std::optional(shown);
}

void ShowHour(const TStampRow &Row, int Hour)
{
    // The 12-hour form shows hour 15 as 3 with box index 1 (pm), and hour 0 as 12 with index 0
    // (am).
    if (TwelveHourForm()) {
        const TTwelveHour shown = ToTwelveHour(Hour);
        Row.UpDowns[HourField]->setPosition(shown.Hour);
        Row.AmPm->setCurrentIndex(shown.Pm ? 1 : 0);
    } else {
        Row.UpDowns[HourField]->setPosition(Hour);
    }
}

void ShowStamp(const TStampRow &Row, const fs::DateTimeParts &P)
{
    Row.UpDowns[DayField]->setPosition(P.Day);
    Row.UpDowns[MonthField]->setPosition(P.Month);
    Row.UpDowns[YearField]->setPosition(P.Year);
    ShowHour(Row, P.Hour);
    Row.UpDowns[MinuteField]->setPosition(P.Minute);
    Row.UpDowns[SecondField]->setPosition(P.Second);
}

// The stamp a row shows when no real one is known, 1980-01-01 00:00:00; the fields run year,
// month, day, hour, minute, second, millisecond.
constexpr fs::DateTimeParts ClearedStamp{1980, 1, 1, 0, 0, 0, 0};

// A stamp that is zero holds no time: 0 in the file system's count (1970-01-01 UTC) or
// in that of Windows (1601-01-01 UTC), as shares and NTFS media give a stamp never set.
bool IsZeroStamp(TDateTime Stamp)
{
    constexpr std::int64_t WindowsZero = -11644473600; // seconds before 1970-01-01 UTC
    const timespec utc = fs::fromDateTime(Stamp);
    return utc.tv_nsec == 0 && (utc.tv_sec == 0 || utc.tv_sec == WindowsZero);
}

// The fields of a row of the attributes page emptied, its am/pm box too.
void BlankFields(const TStampRow &Row)
{
    for (TEdit *field : Row.Fields)
        field->clear();
    // Index -1 leaves the box with no text, so RowHour of such a row in the 12-hour form gives
    // nullopt.
    Row.AmPm->setCurrentIndex(-1);
}

// A row that shows no numbers; its up-downs hold the cleared stamp, from which a click
// starts.
void ShowBlankStamp(const TStampRow &Row)
{
    // ShowStamp runs first and the fields are emptied after it, so the row ends blank while its
    // up-downs hold the cleared stamp.
    ShowStamp(Row, ClearedStamp);
    BlankFields(Row);
}

// The stamp a row of the attributes page shows, 0 milliseconds.
std::optional<TDateTime> RowStamp(const TStampRow &Row)
{
    // A 12-hour row whose box text is neither am nor pm gives no stamp at all.
    const std::optional<int> hour = RowHour(Row);
    if (!hour)
        return std::nullopt;
    // A date that does not exist, such as 31 April, is passed on as nullopt.
    return fs::joinDateTime({Row.UpDowns[YearField]->Position(), Row.UpDowns[MonthField]->Position(),
                             Row.UpDowns[DayField]->Position(), *hour, Row.UpDowns[MinuteField]->Position(),
                             Row.UpDowns[SecondField]->Position(), 0});
}

// A batch's new value of one stamp: the checked components of the kind take the row's
// values, the others keep Old's; 0 milliseconds.
std::optional<TDateTime> NewStamp(TDateTime Old, const TStampRow &Row, const TCheckBox *const *Checks, int Kind)
{
    // Milliseconds are always cleared, also when every component keeps Old's value.
    fs::DateTimeParts p = fs::splitDateTime(Old);
    p.Millisecond = 0;
    // Kind 1 changes the date components only and kind 2 the time components only; kinds 3 and 4
    // change both, and kind 0 changes none, which leaves Old without its milliseconds.
    const bool date = Kind == 1 || Kind >= 3;
    const bool time = Kind >= 2;
    int *parts[6] = {&p.Day, &p.Month, &p.Year, &p.Hour, &p.Minute, &p.Second};
    // The components before HourField are the date, the rest the time, and each one also needs its
    // own box Checks[c]: kind 1 with only the month box checked and the row showing 7 turns
    // 2020-03-15 10:20:30 into 2020-07-15 10:20:30.
    for (int c = 0; c < 6; ++c) {
        if (!(c < HourField ? date : time) || !Checks[c]->Checked())
            continue;
        // The hour is read through RowHour so that the 12-hour form uses its box; an unreadable
        // box text makes the whole stamp fail.
        if (c == HourField) {
            const std::optional<int> hour = RowHour(Row);
            if (!hour)
                return std::nullopt;
            p.Hour = *hour;
        } else {
            *parts[c] = Row.UpDowns[c]->Position();
        }
    }
    // A mix that forms no date, such as a kept day 31 with a new month of 30 days, comes back as
    // the failure.
    return fs::joinDateTime(p);
}

void MoveToColumn(QGridLayout *Grid, QWidget *Control, int Column)
{
    // Moves a widget to another column of its row in the grid, keeping its alignment; a widget
    // that is not in the grid, or is already in that column, is left as it is.
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    const int index = Grid->indexOf(Control);
    if (index < 0)
        return;
    Grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    if (column == Column)
        return;
    const Qt::Alignment alignment = Grid->itemAt(index)->alignment();
    // removeWidget only takes the widget out of the layout; addWidget puts it back at the new
    // cell.
    Grid->removeWidget(Control);
    Grid->addWidget(Control, row, Column, alignment);
}

// Day and month columns of one page by Datum, its hours by Zeit. Heads: the column
// labels of day and month; Checks: the tab's component boxes (none on the page).
void ArrangePage(QGridLayout *Grid, const std::array<TStampRow, 3> &Rows, QLabel *DayHead, QLabel *MonthHead,
                 const std::array<TCheckBox *, 18> *Checks)
{
    // Datum 1 selects the second day and month order of AttributeColumn; any other value selects
    // the first.
    const int datum = Datum == 1 ? 1 : 0;
    const int dayColumn = AttributeColumn(DayField, datum), monthColumn = AttributeColumn(MonthField, datum);
    MoveToColumn(Grid, DayHead, dayColumn);
    MoveToColumn(Grid, MonthHead, monthColumn);
    const bool twelve = TwelveHourForm();
    for (size_t r = 0; r < Rows.size(); ++r) {
        const TStampRow &row = Rows[r];
        MoveToColumn(Grid, row.Fields[DayField]->parentWidget(), dayColumn);
        MoveToColumn(Grid, row.Fields[MonthField]->parentWidget(), monthColumn);
        if (Checks) {
            // Each row has six component boxes in the order of its fields, so the boxes of row r
            // start at r * 6.
            MoveToColumn(Grid, (*Checks)[r * 6 + DayField], dayColumn);
            MoveToColumn(Grid, (*Checks)[r * 6 + MonthField], monthColumn);
        }
        TUpDown *hour = row.UpDowns[HourField];
        // The form a row has now is read from its hour range: a maximum of 12 means it was laid
        // out in the 12-hour form.
        const bool wasTwelve = hour->Max() == 12;
        // A blank row gets the new range and hour 0 and is then blanked again, so it still shows
        // no numbers.
        if (wasTwelve != twelve && row.IsBlank()) {
            hour->setRange(twelve ? 1 : 0, twelve ? 12 : 23);
            ShowHour(row, 0);
            BlankFields(row);
        } else if (wasTwelve != twelve) {
            // A row holding a value keeps its hour of the day: 3 with pm becomes 15 in the 24-hour
            // form, and 15 becomes 3 with pm in the other direction.
            const int shown = hour->Position();
            // A box text that is neither "am" nor "pm" reads as "am".
            const int ofDay = wasTwelve ? FromTwelveHour(shown, row.AmPm->currentText())
                                              .value_or(FromTwelveHour(shown, Am).value_or(0))
                                        : shown;
            // The range is set before ShowHour so that the new position lies inside it; 15 could
            // not be held by a 1 to 12 range.
            hour->setRange(twelve ? 1 : 0, twelve ? 12 : 23);
            ShowHour(row, ofDay);
        }
        // The last-access row's time fields stay hidden, its box with them.
        row.AmPm->setVisible(twelve && r < 2);
    }
}

THauptForm &Form()
{
    // Every function here reaches the main form through this reference, so the form must exist
    // when they run.
    return *HauptForm;
}

} // namespace

// ---- 12-hour form ----

TTwelveHour ToTwelveHour(int Hour)
{
    if (Hour == 0)
        return {12, false};
    if (Hour < 12)
        return {Hour, false};
    return {Hour == 12 ? 12 : Hour - 12, true};
}

// For example, 12 with am gives 0, 12 with pm stays 12 and 5 with pm gives 17.
std::optional<int> FromTwelveHour(int Shown, const QString &AmPm)
{
    if (Shown < 1 || Shown > 12)
        return std::nullopt;
    if (AmPm == Am)
        return Shown == 12 ? 0 : Shown;
    if (AmPm == Pm)
        return Shown == 12 ? 12 : Shown + 12;
    return std::nullopt;
}

// ---- Attributes page ----

void ClearAttributePage()
{
    THauptForm &f = Form();
    for (QLabel *label : {f.AttributeDateiname, f.AttributeDateigroesse, f.AttributeVerknuepft})
        label->setText(Unknown);
    f.AttributeVerknuepft->setToolTip(Unknown);
    for (TCheckBox *box : {f.AttributeCheckBox01, f.AttributeCheckBox02, f.AttributeCheckBox03, f.AttributeCheckBox04}) {
        const QSignalBlocker quiet(box); // a box set in code writes nothing
        box->setChecked(false);
    }
    for (const TStampRow &row : f.AttributePageRows()) {
        ShowStamp(row, ClearedStamp);
        row.AmPm->setCurrentIndex(0);
    }
    // With this flag false, mode 1 of ApplyFileTimes writes nothing, so the cleared stamps never
    // reach a file.
    f.AttributeStampsShown = false;
    // Nothing has been edited yet, so the apply button starts disabled.
    f.AttrSpeedButton01->setEnabled(false);
}

void ShowFileAttributes(const QString &FileName)
{
    // An empty name is the way to clear the page.
    if (FileName.isEmpty()) {
        ClearAttributePage();
        return;
    }
    THauptForm &f = Form();
    const std::optional<std::int64_t> size = fs::fileSize(FileName);
    f.AttributeDateigroesse->setText(size ? QString::number(*size) + QStringLiteral(" Byte") : Unknown);
    f.AttributeDateiname->setText(fs::nameOf(FileName));
    const QString program = desktop::defaultApplicationPath(FileName);
    // The hint repeats the full program path, which may not fit in the label.
    f.AttributeVerknuepft->setText(program.isEmpty() ? Unknown : program);
    f.AttributeVerknuepft->setToolTip(f.AttributeVerknuepft->text());

    const std::uint32_t word = GetFileAttributesA(FileName);
    const std::pair<TCheckBox *, std::uint32_t> boxes[] = {{f.AttributeCheckBox01, FILE_ATTRIBUTE_READONLY},
                                                           {f.AttributeCheckBox02, FILE_ATTRIBUTE_ARCHIVE},
                                                           {f.AttributeCheckBox03, FILE_ATTRIBUTE_HIDDEN},
                                                           {f.AttributeCheckBox04, FILE_ATTRIBUTE_SYSTEM}};
    for (const auto &[box, bit] : boxes) {
        const QSignalBlocker quiet(box);
        // When the attribute word cannot be read, all four boxes are unchecked; as on the cleared
        // page, the blockers keep these settings from writing to the file.
        box->setChecked(word != INVALID_FILE_ATTRIBUTES && (word & bit));
    }

    TDateTime created = 0, accessed = 0, written = 0;
    // When the stamps cannot be read, each row shows the cleared stamp with its numbers, and the
    // false flag keeps those stamps from being written.
    f.AttributeStampsShown = GetFileTimes(FileName, created, accessed, written);
    const std::array<TStampRow, 3> rows = f.AttributePageRows();
    // The rows run created, last written, last access, while GetFileTimes hands the stamps out as
    // created, accessed, written.
    const TDateTime stamps[3] = {created, written, accessed};
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!f.AttributeStampsShown)
            ShowStamp(rows[r], ClearedStamp);
        else if (IsZeroStamp(stamps[r]))
            ShowBlankStamp(rows[r]);
        else
            ShowStamp(rows[r], fs::splitDateTime(stamps[r]));
    }
    // Showing a file is no change to apply, so the button ends disabled.
    f.AttrSpeedButton01->setEnabled(false);
}

fs::Result ApplyFileAttributes(const QString &FileName, int Mode)
{
    THauptForm &f = Form();
    std::uint32_t wanted = 0;
    // Mode 1 takes the page's boxes as they are; mode 2 first clears the word and then takes the
    // tab's boxes; any other mode changes nothing and reports success.
    if (Mode == 1) {
        wanted = CheckedAttributes(f.AttributeCheckBox01, f.AttributeCheckBox02, f.AttributeCheckBox03,
                                   f.AttributeCheckBox04);
    } else if (Mode == 2) {
        // The write below decides the result.
        SetFileAttributesA(FileName, 0);
        wanted = CheckedAttributes(f.AttrCheckBox1, f.AttrCheckBox2, f.AttrCheckBox3, f.AttrCheckBox4);
    } else {
        return {};
    }
    // errno is set to 0 right before the call, so a value it holds after a failure comes from that
    // call.
    errno = 0;
    if (!SetFileAttributesA(FileName, wanted))
        return fs::Result{TFailedFiles::FailedCallError()};
    return {};
}

fs::Result ApplyFileTimes(const QString &FileName, int Mode, const fs::FileTimes &Old)
{
    THauptForm &f = Form();
    if (Mode == 1) {
        // Stamps that could not be read when the page was shown are not written back.
        if (!f.AttributeStampsShown)
            return {};
        const std::array<TStampRow, 3> rows = f.AttributePageRows();
        std::optional<TDateTime> created = RowStamp(rows[0]), written = RowStamp(rows[1]),
                                 accessed = RowStamp(rows[2]);
        // A row left blank keeps the file's stamp.
        if (rows[0].IsBlank() || rows[1].IsBlank() || rows[2].IsBlank()) {
            // Only a blank row makes the file be read again, for its current stamps; a failed read
            // is returned as the result, and nothing is written.
            fs::FileTimes now;
            errno = 0;
            if (!GetFileTimes(FileName, now.created, now.accessed, now.written))
                return fs::Result{TFailedFiles::FailedCallError()};
            if (rows[0].IsBlank())
                created = now.created;
            if (rows[1].IsBlank())
                written = now.written;
            if (rows[2].IsBlank())
                accessed = now.accessed;
        }
        if (!created || !written || !accessed)
            return {}; // a date that does not exist: nothing written, the button stays enabled
        // The arguments go created, accessed, written, the order SetFileTimes takes; the apply
        // button is disabled after the write.
        SetFileTimes(FileName, *created, *accessed, *written);
        f.AttrSpeedButton01->setEnabled(false);
        return {};
    }
    // In mode 2, kinds 1 to 4 of the tab's radio group change stamps; kind 0, and any mode other
    // than 1 or 2, leaves the stamps and reports success.
    const int kind = f.AttrRadioGroup1->ItemIndex();
    if (Mode != 2 || kind < 1 || kind > 4)
        return {};
    const std::array<TStampRow, 3> rows = f.AttributeTabRows();
    // The 18 component boxes lie six to a row, so the boxes of the three rows start at offsets 0,
    // 6 and 12.
    const TCheckBox *const *checks = f.AttrCheckBoxes.data();
    const std::optional<TDateTime> created = NewStamp(Old.created, rows[0], checks, kind);
    const std::optional<TDateTime> written = NewStamp(Old.written, rows[1], checks + 6, kind);
    const std::optional<TDateTime> accessed = NewStamp(Old.accessed, rows[2], checks + 12, kind);
    // One stamp that cannot be formed stops the whole file from being written, not only that
    // stamp.
    if (!created || !written || !accessed)
        return fs::Result{EINVAL}; // a date that does not exist for this file
    errno = 0;
    if (!SetFileTimes(FileName, *created, *accessed, *written))
        return fs::Result{TFailedFiles::FailedCallError()};
    return {};
}

void ArrangeDateTimeFields()
{
    THauptForm &f = Form();
    // The page has no component boxes; the tab has the 18 of AttrCheckBoxes.
    ArrangePage(f.AttributeRaster, f.AttributePageRows(), f.AttributeLabel06, f.AttributeLabel07, nullptr);
    ArrangePage(f.AttrRaster, f.AttributeTabRows(), f.AttrLabel04, f.AttrLabel05, &f.AttrCheckBoxes);
}

// ---- The attribute batch ----

void ChangeAttributesOfFiles()
{
    THauptForm &f = Form();
    // The log list is emptied before the new batch writes its lines to it.
    f.AlteDateinamen.clear();
    f.ProtokollListBox.clear();
    if (f.AttrRekursiv->Checked()) {
        QString folder;
        // With Rekursiv checked, all matching files below the tree folder are taken, otherwise the
        // selected files; both ways abort with a message when none are found.
        CollectFolderFiles(folder);
    } else {
        CollectSelectedFiles();
    }
    const QString question = LoadLangString(9017) + u'\r' + LoadLangString(9014) + u'\r' + LoadLangString(9015);
    // Any answer but Yes ends the batch before any file is touched.
    if (MessageDlg(question, mtWarning, mbYesNo, 0, LanguageName()) != mrYes)
        Abort();

    const int kind = f.AttrRadioGroup1->ItemIndex();
    // Only the five kinds 0 to 4 are known; any other index aborts.
    if (kind < 0 || kind > 4)
        Abort();
    TFailedFiles failures;
    {
        const HourglassCursor busy;
        UndoLogWriter log;
        qsizetype changed = 0; // files that took some change
        // The kind is the first line of the log, so the undo knows which lines each group holds;
        // it reaches the file before any file is changed.
        f.ProtokollListBox << QString::number(kind);
        log.WriteLines(0);
        for (const QString &path : std::as_const(f.AlteDateinamen)) {
            if (!UndoLogWriter::CanLog(path)) {
                failures.Add(path, EINVAL); // its lines would not read back in step
                continue;
            }
            // The file's group (path, old stamps, old attribute word) reaches the log
            // before the file is changed.
            const qsizetype group = f.ProtokollListBox.size();
            fs::FileTimes old;
            if (kind != 0) {
                errno = 0;
                if (!GetFileTimes(path, old.created, old.accessed, old.written)) {
                    failures.Add(path, TFailedFiles::FailedCallError()); // unknown old stamps: left out whole
                    continue;
                }
            }
            // The word is read before any change, both for the log and to be put back after the
            // stamps are written.
            const std::uint32_t remembered = GetFileAttributesA(path);
            // A group holds the path, then for kinds 1 to 4 the three old stamps (created,
            // written, accessed), then for kinds 0 and 4 the old attribute word: 2 lines for kind
            // 0, 4 for kinds 1 to 3 and 5 for kind 4.
            f.ProtokollListBox << path;
            if (kind != 0)
                f.ProtokollListBox << UndoLogTimeText(old.created) << UndoLogTimeText(old.written)
                                   << UndoLogTimeText(old.accessed);
            if (kind == 0 || kind == 4)
                f.ProtokollListBox << QString::number(remembered);
            log.WriteLines(group);

            fs::Result done; // the first step that failed
            bool wrote = false; // some step changed the file
            if (kind == 0) {
                // Kind 0 changes attributes only: the tab's word replaces the old one.
                done = ApplyFileAttributes(path, 2);
                // A write that succeeds counts as a change.
                wrote = bool(done);
            } else {
                SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL); // a read-only file takes new stamps
                done = ApplyFileTimes(path, 2, old);
                wrote = bool(done);
                // The old word comes back after the stamps are written, so kinds 1 to 3 leave the
                // attributes as they were; a word that could not be read is not put back.
                if (remembered != INVALID_FILE_ATTRIBUTES)
                    SetFileAttributesA(path, remembered);
                if (kind == 4) {
                    const fs::Result attributes = ApplyFileAttributes(path, 2);
                    // done keeps the first failure: the attribute result replaces it only when the
                    // stamps went through.
                    wrote = wrote || attributes;
                    if (done)
                        done = attributes;
                }
            }
            // A file counts as changed when any of its steps succeeded, so the undo is offered
            // even when a later step failed.
            if (wrote)
                ++changed;
            if (!done)
                failures.Add(path, done.error);
        }
        const bool saved = log.Finish();
        // The undo is enabled only when the log reached the disk and at least one file changed;
        // Tag 1 tells the undo to read attribute-and-time groups.
        SetUndoMenuState(829, 830, 0, saved && changed > 0, 1);
    }
    // The hourglass and the log end with the block above, so the lists are refreshed and the
    // failures shown with the normal cursor and the log already finished.
    RefreshExplorerLists();
    f.AttrSpeedButton01->setEnabled(false);
    failures.Show();
}

void HMenuAktionenAttrAendernClick()
{
    ChangeAttributesOfFiles();
}

bool GetFileTimes(const QString &FileName, TDateTime &Created, TDateTime &Accessed, TDateTime &Written)
{
    fs::FileTimes times;
    // The outputs are set only after readTimes succeeded, so on failure the caller's values stay.
    if (!fs::readTimes(FileName, times))
        return false;
    Created = times.created;
    Accessed = times.accessed;
    Written = times.written;
    return true;
}

bool SetFileTimes(const QString &FileName, TDateTime Created, TDateTime Accessed, TDateTime Written)
{
    return fs::writeTimes(FileName, fs::FileTimes{Created, Accessed, Written});
}
