#pragma once
// Putting an entry that a batch moved back under its old name, whatever moment of the
// move a crash may have stopped it at.

#include "platform/fs/FileSystem.h"

#include <QByteArray>
#include <QString>

namespace fs {

// Puts the entry that was moved (or was being moved) from `original` to `current` back
// under `original`, taking the two names as it finds them:
// - current there, original free: moved back (moveEncoded, never replacing);
// - current not there, original there: nothing to do, the move never happened;
// - both there as one file under two names (one inode, two links: a move stopped
//   between link() and unlink()): the current name is removed;
// - both there as two spellings of one entry on a case-insensitive file system: the
//   entry gets its original spelling back;
// - both there, current an empty folder and original a folder (a folder move stopped
//   after claiming the new name): the empty folder is removed;
// - both there otherwise: nothing is touched (EEXIST); neither there: ENOENT.
// Success means the entry is under `original`.
Result putBack(const QString &current, const QString &original);
// The same for paths given as their bytes (encodeName) without a trailing "/"; the move
// goes through `mover` where one is given (a batch that comes folder by folder).
Result putBackEncoded(const QByteArray &current, const QByteArray &original, FolderMover *mover = nullptr);

} // namespace fs
