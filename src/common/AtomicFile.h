#pragma once

// Files read and written whole and safely. Reading never blocks: anything but a regular
// file (a FIFO, a device, a folder) is refused before a byte is read. Writing replaces a
// file in one step that survives a crash or a power cut: the new content goes to a file
// of its own in the same folder, is flushed to the disk, takes the old file's name, and
// the folder is flushed after it. A file that must not exist yet is made the same way,
// except that the new file takes the name only while the name is free. Every failure
// throws Failure with the system's reason.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sverzo {

// The file-system calls a save makes, in the order it makes them.
enum class FileCall {
    CreateTemporary, // a new file in the folder (unnamed where the file system allows)
    Write,           // content into the new file, or over the old one in place
    FlushFile,       // the content to the disk
    Link,            // a name for an unnamed new file (its own, when it may replace nothing)
    Rename,          // the new file over the old one, or into a name that is free
    FlushFolder,     // the folder's new entry to the disk
    Reserve,         // room for a longer file rewritten in place
    Truncate,        // the end of a shorter file rewritten in place
};

// Called before each of those calls; a non-zero result is taken as the call's error number
// and the call is not made. For tests, which watch the order and make calls fail;
// nullptr removes it.
using FileCallHook = std::function<int(FileCall)>;
void SetFileCallHook(FileCallHook hook);

// The system's description of an error number, such as "No space left on device".
QString SystemErrorText(int error);

// What tells one state of a file from another without reading it: which file it is, its
// size and the times of its last change of content and of anything at all (the change
// time, which no call can set back). Two stamps that differ belong to different states;
// equal ones may not, where two changes fall within one tick of the file system's clock.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0; // since the epoch
    qint64 changedNs = 0;
    // The file system is this machine's own and keeps the change time itself (no
    // attributes cached from a server, no other machine's clock).
    bool localClock = false;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path, a link followed; false when there is no file to stamp.
bool StampFile(const QString& path, FileStamp& stamp);

// Whether every change made to a file after the moment `nowNs` (the system clock, read
// before the stamp was taken) is sure to give it another stamp than this one: its file
// system keeps the change time on this machine's clock, and the last change lies further
// before that moment than the clock's granularity.
bool LaterChangesShow(const FileStamp& stamp, qint64 nowNs);

// The system clock, in nanoseconds since the epoch.
qint64 SystemClockNs();

// Called on every stamp taken, which it may change; for tests, which make two states of a
// file look alike. nullptr removes it.
using FileStampHook = std::function<void(FileStamp&)>;
void SetFileStampHook(FileStampHook hook);

// The content of the regular file at path, or only its first `firstBytes` bytes when that
// is not negative (*whole then tells whether that was all of it); *stamp, when given, the
// file's stamp as it was opened. Throws Failure for a missing or unreadable file, for
// anything but a regular file, and for a file larger than maxSize.
QByteArray ReadRegularFile(const QString& path, qint64 maxSize, qint64 firstBytes = -1,
                           bool* whole = nullptr, FileStamp* stamp = nullptr);

// Whether the regular file at path holds exactly these bytes, read and compared piece by
// piece (no copy of a long file in memory); *stamp gets the file's stamp as it was opened.
// False, and never a Failure, for anything that cannot be read.
bool FileHolds(const QString& path, QByteArrayView bytes, FileStamp& stamp);

// Appends bytes to the regular file at path, creating it when missing. Throws Failure,
// and never blocks, when path is something else.
void AppendToRegularFile(const QString& path, QByteArrayView bytes);

// Replaces the file at path in one step: pieces written go to a new file beside it, which
// takes its place only in commit(). Until commit() has succeeded the old file stays as it
// was, also when the writer is destroyed uncommitted. Where the folder refuses a new file
// but the file itself may be written, the file is rewritten in place at commit() instead,
// its old bytes kept in memory and put back if the rewrite fails partway. Temporaries
// that an earlier, interrupted save left beside the file are removed.
class AtomicFile {
public:
    // What becomes of a file that has the name already.
    enum class Existing {
        Replace, // the new file takes its place (a link is followed to the file it names)
        Keep,    // it stays as it is, whatever it is, and the new file is dropped
    };

    // maxSize: the most bytes the new file may have; more makes write() throw.
    explicit AtomicFile(const QString& path, qint64 maxSize = -1,
                        Existing existing = Existing::Replace);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(QByteArrayView bytes);
    // True once the new file has the name. False only with Existing::Keep, when the name
    // was taken by the time the new file came to take it: the new file is then gone and
    // what has the name is untouched. Nothing is rewritten in place with Keep.
    bool commit();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The whole replacement in one call.
void WriteFileAtomically(const QString& path, QByteArrayView bytes, qint64 maxSize = -1);

// Makes path a new file with bytes, durably, unless the name is taken: false then, with
// what has the name (a file, a folder, a link to nowhere) left as it is, also when it
// appeared while the new file was being written.
bool CreateFileAtomically(const QString& path, QByteArrayView bytes, qint64 maxSize = -1);

} // namespace sverzo
