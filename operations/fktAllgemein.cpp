/*
 * Holds the process-wide state of a running batch and of rename previews, and routes information
 * boxes through it. A flag admits one batch guard at a time. Live PreviewMessages objects form a
 * stack through outer_, and ShowInformation asks the innermost one before it opens a box.
 */
#include "operations/fktAllgemein.h"

#include "localisation/fktSprache.h"
#include "localisation/rvDialogs.h"
#include "platform/Abort.h"

#include <QApplication>

#include <utility>

namespace {

bool batchRunning = false;
PreviewMessages *innermostPreviewMessages = nullptr;

} // namespace

// ---- Re-entrancy guard ----

BatchGuard::BatchGuard() : entered_(!batchRunning)
{
    // Only a guard that found no batch running sets the flag, so a nested guard's destructor
    // leaves the outer guard's flag alone.
    if (entered_)
        batchRunning = true;
}

BatchGuard::~BatchGuard()
{
    if (entered_)
        batchRunning = false;
}

bool BatchGuard::Running()
{
    return batchRunning;
}

HourglassCursor::HourglassCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

HourglassCursor::~HourglassCursor()
{
    QApplication::restoreOverrideCursor();
}

bool HourglassCursor::Shown()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// ---- Messages ----

void ShowInformation(const QString &Text)
{
    if (!PreviewMessages::HoldBack(Text))
        MessageDlg(Text, mtInformation, mbOKOnly, 0, LanguageName());
}

void ReportAndAbort(int Id)
{
    ShowInformation(LoadLangString(Id));
    Abort();
}

// ---- Messages of a preview ----

PreviewMessages::PreviewMessages(bool Quiet, std::function<void(const QString &)> First)
    : quiet_(Quiet), first_(std::move(First)), outer_(innermostPreviewMessages)
{
    // Pushes this preview onto the stack; the destructor pops back to outer_, so previews must end
    // in reverse order of creation.
    innermostPreviewMessages = this;
}

PreviewMessages::~PreviewMessages()
{
    innermostPreviewMessages = outer_;
}

bool PreviewMessages::HoldBack(const QString &Text)
{
    PreviewMessages *messages = innermostPreviewMessages;
    if (!messages)
        return false;
    // Only the first text is kept and passed to first_; later texts are dropped but are still
    // answered with quiet_.
    if (messages->text_.isEmpty()) {
        messages->text_ = QString(Text).replace(u'\r', u' ');
        if (messages->first_)
            messages->first_(messages->text_);
    }
    return messages->quiet_;
}
