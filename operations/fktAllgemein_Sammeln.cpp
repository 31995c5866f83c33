/*
 * Fills the batch lists of the main form: AlteDateinamen from a recursive folder walk by mask,
 * from the selection of the active explorer list, or from column 1 of the file-list grid, and then
 * drops the pairs whose new name equals the old one. The collectors clear AlteDateinamen and
 * NeueDateinamen first, except CollectFilesRecursive, which only appends, so several masks can be
 * gathered into one list in turn. A collector that ends with nothing calls ReportAndAbort with a
 * message id, and DropUnchangedNames aborts when no pair is left.
 */
#include "operations/fktAllgemein_Sammeln.h"

#include "operations/fktAllgemein.h"
#include "platform/Abort.h"
#include "platform/fs/FileSystem.h"
#include "platform/toolkit/ShellViews.h"
#include "platform/toolkit/StringGrid.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Globals.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Lets the message loop run, at most every few milliseconds, so that the window stays
// responsive during a long scan without paying for it once per folder.
void KeepResponsive()
{
    // One timer serves every walk; it is invalid until the first call, so the first call always
    // lets the events run.
    static QElapsedTimer sinceLast;
    if (sinceLast.isValid() && sinceLast.elapsed() < 10)
        return;
    QCoreApplication::processEvents();
    sinceLast.start();
}

} // namespace

// ---- Collectors ----

void CollectFilesRecursive(const QString &PathMask)
{
    const BatchGuard guard;
    WalkFilesRecursive(PathMask, HauptForm->AlteDateinamen, {});
}

void WalkFilesRecursive(const QString &PathMask, QStringList &Found, const std::function<bool()> &Stop)
{
    // The mask is the part after the last slash and the folder is everything up to and including
    // it; a relative mask, or one with no slash, finds nothing.
    const qsizetype slash = PathMask.lastIndexOf(u'/');
    if (!PathMask.startsWith(u'/') || slash < 0)
        return;
    const QString mask = PathMask.mid(slash + 1);
    // These two masks match every name, so matchesMask is not called for them.
    const bool everyName = mask == u"*" || mask == u"*.*";
    // Depth first, pre-order: the files of a folder, then its sub-folders in order.
    std::vector<QString> pending{PathMask.left(slash + 1)};
    std::vector<QString> subFolders;
    while (!pending.empty()) {
        const QString folder = std::move(pending.back());
        pending.pop_back();
        KeepResponsive();
        // Stop is asked once per folder, before that folder is listed; an empty function never
        // stops the walk, and what Found holds so far stays.
        if (Stop && Stop())
            return;
        subFolders.clear();
        for (const fs::Entry &e : fs::listFolder(folder)) {
            if (!e.isFolder) {
                if (everyName || fs::matchesMask(e.name, mask))
                    Found.append(folder + e.name);
            } else if (!e.name.startsWith(u'.')) {
                // Folders whose names start with a dot are not entered.
                subFolders.push_back(folder + e.name + u'/');
            }
        }
        // The sub-folders are pushed in reverse so that the first one listed is popped next: for
        // sub-folders A, B and C the stack gets C, B, A, so A and everything below it are walked
        // before B.
        std::move(subFolders.rbegin(), subFolders.rend(), std::back_inserter(pending));
    }
}

void CollectSelectedFiles()
{
    THauptForm *f = HauptForm;
    f->AlteDateinamen.clear();
    f->NeueDateinamen.clear();
    if (TShellListView *list = HauptForm->ActiveList()) {
        try {
            for (int row : list->SelectedRows()) {
                const TShellFolder item = list->Folders(row);
                if (!item.IsFolder && !item.PathName.isEmpty())
                    f->AlteDateinamen.append(item.PathName);
            }
        } catch (const std::exception &) {
            // An unreadable list ends the walk; what was collected stands.
        }
    }
    // Folders and entries with no path were passed over; when nothing is left, message 9000 and
    // the abort follow.
    if (f->AlteDateinamen.isEmpty())
        ReportAndAbort(9000);
}

void CollectFolderFiles(QString &Folder)
{
    THauptForm *f = HauptForm;
    {
        // The hourglass ends with this block, before the message for an empty result is shown.
        const HourglassCursor busy;
        f->AlteDateinamen.clear();
        f->NeueDateinamen.clear();
        TShellTreeView *tree = ActiveExplorer == 2 ? f->ShellTreeView02 : f->ShellTreeView01;
        const QString base = tree ? AddTrailingBackslash(tree->Path()) : QString();
        // Without a tree, or with a tree path that is not absolute, nothing is collected, which
        // leads to message 9052.
        if (base.startsWith(u'/')) {
            // A mask holding "/" would leave the tree folder; such masks are skipped.
            for (const QString &mask : ActiveExplorer == 2 ? FilterMasksRight : FilterMasksLeft)
                if (!mask.contains(u'/'))
                    CollectFilesRecursive(base + mask);
        }
        if (!f->AlteDateinamen.isEmpty()) {
            // Folder is set only when files were found.
            Folder = base;
            return;
        }
    }
    ReportAndAbort(9052);
}

void CollectFileListFiles(QString &Folder)
{
    THauptForm *f = HauptForm;
    f->AlteDateinamen.clear();
    f->NeueDateinamen.clear();
    TStringGrid *grid = f->DLStringGrid;
    const int rows = grid ? grid->RowCount() : 0;
    for (int r = 0; r < rows; ++r) {
        const QString path = grid->Cells(1, r);
        // Row 0 is taken even when its cell is empty, so that an empty first cell is caught below;
        // later empty rows are skipped.
        if (r == 0 || !path.isEmpty())
            f->AlteDateinamen.append(path);
    }
    BatchCount = int(f->AlteDateinamen.size());
    if (BatchCount == 0 || f->AlteDateinamen[0].isEmpty()) {
        BatchCount = 0;
        f->AlteDateinamen.clear();
        ReportAndAbort(9052);
    }
    // Grid paths have no common folder, so Folder comes back empty.
    Folder.clear();
}

void DropUnchangedNames()
{
    QStringList &oldNames = HauptForm->AlteDateinamen;
    QStringList &newNames = HauptForm->NeueDateinamen;
    const qsizetype common = std::min(oldNames.size(), newNames.size());
    qsizetype kept = 0;
    // Both lists are compacted in place and keep their order: for old [a, b, c] and new [a, x, c]
    // only index 1 differs, so kept ends at 1 and the lists keep one pair, old [b] and new [x].
    for (qsizetype i = 0; i < common; ++i) {
        if (oldNames[i] == newNames[i])
            continue;
        if (kept != i) {
            oldNames[kept] = std::move(oldNames[i]);
            newNames[kept] = std::move(newNames[i]);
        }
        ++kept;
    }
    // Entries beyond the shorter list have no partner to compare with; they stay.
    oldNames.remove(kept, common - kept);
    newNames.remove(kept, common - kept);
    if (oldNames.isEmpty()) {
        // Every pushed override cursor is taken off before the abort, so no hourglass stays
        // behind.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        Abort();
    }
}
