#pragma once

// The list cache's check of a file against the bytes of its last read, for as long as a
// stamp taken within one tick of the clock cannot be trusted. To be removed once the list
// cache trusts the stamp alone (nothing else uses it).

#include "common/FileStamp.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace sverzo {

// Whether the regular file at path holds exactly these bytes; *stamp gets the file's
// stamp as it was opened. False, and never a Failure, for anything that cannot be read.
bool FileHolds(const QString& path, QByteArrayView bytes, FileStamp& stamp);

// Whether every change made to a file after the moment `nowNs` (the system clock, read
// before the stamp was taken) is sure to give it another stamp than this one: its last
// change lies further before that moment than the file system's clock can tell apart.
bool LaterChangesShow(const FileStamp& stamp, qint64 nowNs);

// The system clock, in nanoseconds since the epoch.
qint64 SystemClockNs();

// Called on every stamp taken, which it may change; for tests, which make two states of a
// file look alike. nullptr removes it.
using FileStampHook = std::function<void(FileStamp&)>;
void SetFileStampHook(FileStampHook hook);

// Runs that hook on a stamp just taken.
void ApplyFileStampHook(FileStamp& stamp);

} // namespace sverzo
