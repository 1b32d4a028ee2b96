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

// The content of the regular file at path, or only its first `firstBytes` bytes when that
// is not negative (*whole then tells whether that was all of it). Throws Failure for a
// missing or unreadable file, for anything but a regular file, and for a file larger
// than maxSize.
QByteArray ReadRegularFile(const QString& path, qint64 maxSize, qint64 firstBytes = -1,
                           bool* whole = nullptr);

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
