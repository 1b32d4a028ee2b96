#include "common/AtomicFile.h"

#include "common/Failure.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <QFile>
#include <QSaveFile>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/vfs.h>
#endif
#endif

namespace sverzo {

namespace {

FileCallHook& Hook()
{
    static FileCallHook hook;
    return hook;
}

FileStampHook& StampHook()
{
    static FileStampHook hook;
    return hook;
}

FileStamp Hooked(FileStamp stamp)
{
    if (StampHook())
        StampHook()(stamp);
    return stamp;
}

// Runs the hook before a call: its error, or 0 to go ahead.
int Before(FileCall call)
{
    return Hook() ? Hook()(call) : 0;
}

[[noreturn]] void Fail(const QString& what, int error)
{
    throw Failure(QStringLiteral("%1: %2").arg(what, SystemErrorText(error)));
}

} // namespace

void SetFileCallHook(FileCallHook hook)
{
    Hook() = std::move(hook);
}

void SetFileStampHook(FileStampHook hook)
{
    StampHook() = std::move(hook);
}

QString SystemErrorText(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

qint64 SystemClockNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool LaterChangesShow(const FileStamp& stamp, qint64 nowNs)
{
    if (!stamp.localClock)
        return false;
    // The kernel stamps a change with the time of its last clock tick, a few milliseconds
    // at most behind; a file system that keeps whole seconds only (an older layout) needs
    // more than a second.
    constexpr qint64 kSecond = 1'000'000'000;
    const bool wholeSeconds = stamp.changedNs % kSecond == 0 && stamp.modifiedNs % kSecond == 0;
    return nowNs - stamp.changedNs > (wholeSeconds ? 2 * kSecond : kSecond / 10);
}

#ifndef _WIN32

namespace {

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// A file descriptor closed when it goes out of scope.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept
    {
        reset();
        fd_ = std::exchange(other.fd_, -1);
        return *this;
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// Opens without ever waiting (a FIFO without a writer, a device) and refuses anything
// that is not a regular file.
Fd OpenRegular(const QString& path, int flags, mode_t mode = 0666)
{
    Fd fd(::open(Native(path).constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode));
    if (!fd)
        Fail(QStringLiteral("impossibile aprire %1").arg(path), errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        Fail(QStringLiteral("impossibile esaminare %1").arg(path), errno);
    if (!S_ISREG(info.st_mode))
        throw Failure(QStringLiteral("%1 non è un file regolare").arg(path));
    // The descriptor blocks again from here on, as reads and writes of a file should.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

qint64 ReadFully(int fd, char* into, qint64 count, qint64 offset)
{
    qint64 done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(fd, into + done, static_cast<size_t>(count - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

// Writes everything at offset; the error number, or 0.
int WriteFully(int fd, QByteArrayView bytes, qint64 offset)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        if (const int injected = Before(FileCall::Write))
            return injected;
        const ssize_t n = ::pwrite(fd, bytes.data() + done,
                                   static_cast<size_t>(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        done += n;
    }
    return 0;
}

// A call made through the hook: the error number, or 0.
template <typename Call> int Make(FileCall kind, Call&& call)
{
    if (const int injected = Before(kind))
        return injected;
    int result;
    do
        result = call();
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// Local file systems that set the change time from the kernel's clock on every change.
bool KeepsLocalClock(const struct statfs* fs)
{
#ifdef __linux__
    switch (static_cast<unsigned long>(fs->f_type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x58465342: // XFS
    case 0x9123683E: // Btrfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // F2FS
        return true;
    default:
        return false;
    }
#else
    (void)fs;
    return false;
#endif
}

constexpr qint64 kSecondNs = 1'000'000'000;

FileStamp StampOf(const struct stat& info, bool localClock)
{
    FileStamp stamp;
    stamp.device = static_cast<quint64>(info.st_dev);
    stamp.inode = static_cast<quint64>(info.st_ino);
    stamp.size = info.st_size;
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * kSecondNs + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * kSecondNs + info.st_ctim.tv_nsec;
    stamp.localClock = localClock;
    return Hooked(stamp);
}

FileStamp StampOf(int fd, const struct stat& info)
{
    struct statfs fs {};
    return StampOf(info, ::fstatfs(fd, &fs) == 0 && KeepsLocalClock(&fs));
}

constexpr qint64 kInPlacePiece = 64 * 1024;

// The name part of our own temporaries: ".<file name>.tmp-" and six random letters.
QString TemporaryPrefix(const QString& fileName)
{
    return QLatin1Char('.') + fileName + QStringLiteral(".tmp-");
}

QString TemporaryName(const QString& fileName)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = TemporaryPrefix(fileName);
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return name;
}

// Temporaries that a save killed before its rename left behind.
void RemoveStaleTemporaries(const QString& folder, const QString& fileName)
{
    const QString prefix = TemporaryPrefix(fileName);
    QDir dir(folder);
    for (const QString& name : dir.entryList({prefix + QStringLiteral("??????")},
                                             QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
}

} // namespace

bool StampFile(const QString& path, FileStamp& stamp)
{
    const QByteArray native = Native(path);
    struct stat info {};
    struct statfs fs {};
    if (::stat(native.constData(), &info) != 0)
        return false;
    stamp = StampOf(info, ::statfs(native.constData(), &fs) == 0 && KeepsLocalClock(&fs));
    return true;
}

bool FileHolds(const QString& path, QByteArrayView bytes, FileStamp& stamp)
{
    try {
        const Fd fd = OpenRegular(path, O_RDONLY);
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0)
            return false;
        stamp = StampOf(fd.get(), info);
        // Pieces that stay in the processor's cache between the read and the comparison.
        QByteArray buffer(kInPlacePiece, Qt::Uninitialized);
        char* piece = buffer.data();
        for (qint64 at = 0;; at += kInPlacePiece) {
            const qint64 wanted = qMin<qint64>(kInPlacePiece, bytes.size() - at + 1);
            const qint64 got = ReadFully(fd.get(), piece, wanted, at);
            if (got < 0 || got > bytes.size() - at ||
                (got > 0 && std::memcmp(piece, bytes.data() + at, size_t(got)) != 0))
                return false;
            if (got < wanted)
                return at + got == bytes.size();
        }
    } catch (const Failure&) {
        return false;
    }
}

QByteArray ReadRegularFile(const QString& path, qint64 maxSize, qint64 firstBytes, bool* whole,
                           FileStamp* stamp)
{
    const Fd fd = OpenRegular(path, O_RDONLY);
    struct stat info {};
    ::fstat(fd.get(), &info);
    if (stamp)
        *stamp = StampOf(fd.get(), info);
    const qint64 size = info.st_size;
    if (maxSize >= 0 && size > maxSize)
        throw Failure(QStringLiteral("%1 supera i %2 byte").arg(path).arg(maxSize));
    const qint64 wanted = firstBytes >= 0 && firstBytes < size ? firstBytes : size;
    // One byte more than the size told, to see a file that grew meanwhile.
    QByteArray bytes(wanted + 1, Qt::Uninitialized);
    const qint64 got = ReadFully(fd.get(), bytes.data(), wanted + 1, 0);
    if (got < 0)
        Fail(QStringLiteral("impossibile leggere %1").arg(path), errno);
    if (maxSize >= 0 && got > maxSize)
        throw Failure(QStringLiteral("%1 supera i %2 byte").arg(path).arg(maxSize));
    if (whole)
        *whole = got <= wanted && wanted == size;
    bytes.truncate(qMin(got, wanted));
    return bytes;
}

void AppendToRegularFile(const QString& path, QByteArrayView bytes)
{
    const Fd fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(QStringLiteral("impossibile scrivere %1").arg(path), errno);
        done += n;
    }
}

struct AtomicFile::Impl {
    QString path;
    QString folder;
    QString fileName;
    qint64 maxSize = -1;
    bool keep = false; // a file that has the name stays
    Fd folderFd;
    Fd file;          // the new file, or the old one when rewritten in place
    QString tempName; // the new file's name; empty while it has none
    bool inPlace = false;
    QByteArray pending; // in place: the new content, written at commit()
    qint64 written = 0;
    bool done = false;

    [[noreturn]] void fail(const QString& what, int error)
    {
        discard();
        Fail(QStringLiteral("impossibile scrivere %1: %2").arg(path, what), error);
    }

    void discard()
    {
        file.reset();
        if (!tempName.isEmpty())
            ::unlinkat(folderFd.get(), Native(tempName).constData(), 0);
        tempName.clear();
        done = true;
    }

    void createNew()
    {
        // The old file's permissions carry over to the new one. A file that may replace
        // nothing is an ordinary new file, whatever has the name meanwhile.
        struct stat old {};
        const bool exists =
            !keep && ::fstatat(folderFd.get(), Native(fileName).constData(), &old, 0) == 0;
        const mode_t mode = exists ? (old.st_mode & 07777) : 0666;
        // A file marked read-only stays as it is, though the folder would let a new one
        // take its name.
        if (exists &&
            ::faccessat(folderFd.get(), Native(fileName).constData(), W_OK, AT_EACCESS) != 0)
            Fail(QStringLiteral("%1 è di sola lettura").arg(path), errno);

        int fd = -1;
        int error = Before(FileCall::CreateTemporary);
#ifdef O_TMPFILE
        if (error == 0) {
            // Unnamed until complete, so a crash leaves nothing behind.
            fd = ::openat(folderFd.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            error = fd < 0 ? errno : 0;
        }
        const bool unsupported = fd < 0 && (error == EOPNOTSUPP || error == EISDIR ||
                                            error == EINVAL || error == ENOENT);
#else
        const bool unsupported = error == 0;
#endif
        if (unsupported) {
            for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
                tempName = TemporaryName(fileName);
                fd = ::openat(folderFd.get(), Native(tempName).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
                error = fd < 0 ? errno : 0;
                if (fd < 0 && error != EEXIST)
                    break;
            }
            if (fd < 0)
                tempName.clear();
        }
        if (fd >= 0) {
            file = Fd(fd);
            if (exists)
                ::fchmod(fd, mode); // the creation mask may have taken bits away
            return;
        }
        // A folder that refuses new files, holding a file that may still be written.
        if ((error == EACCES || error == EPERM) && exists) {
            file = OpenRegular(path, O_RDWR);
            inPlace = true;
            return;
        }
        Fail(QStringLiteral("impossibile scrivere %1: non si può creare un nuovo file in %2")
                 .arg(path, folder),
             error);
    }

    // The new file, flushed, takes the name if it is free; false, with the new file
    // dropped, when it is taken.
    bool nameNew()
    {
        int error = 0;
        if (tempName.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
            error = Make(FileCall::Link, [&] {
                return ::linkat(AT_FDCWD, self.constData(), folderFd.get(),
                                Native(fileName).constData(), AT_SYMLINK_FOLLOW);
            });
        } else {
            error = EINVAL;
#ifdef RENAME_NOREPLACE
            error = Make(FileCall::Rename, [&] {
                return ::renameat2(folderFd.get(), Native(tempName).constData(), folderFd.get(),
                                   Native(fileName).constData(), RENAME_NOREPLACE);
            });
#endif
            // A file system without the rename that replaces nothing: a second name
            // refuses a taken one just the same, and the temporary's is dropped after.
            if (error == EINVAL || error == ENOSYS)
                error = Make(FileCall::Link, [&] {
                    return ::linkat(folderFd.get(), Native(tempName).constData(), folderFd.get(),
                                    Native(fileName).constData(), 0);
                });
            else if (error == 0)
                tempName.clear();
        }
        if (error == EEXIST) {
            discard();
            return false;
        }
        if (error != 0)
            fail(QStringLiteral("il nuovo file non ha potuto prendere il suo nome"), error);
        discard(); // only a temporary's name, where one is left
        return true;
    }

    bool commitNew()
    {
        if (int error = Make(FileCall::FlushFile, [&] { return ::fsync(file.get()); }))
            fail(QStringLiteral("non è stato possibile portarlo sul disco"), error);
        if (keep) {
            if (!nameNew())
                return false;
            flushFolder();
            return true;
        }
        if (tempName.isEmpty()) {
            const QString name = TemporaryName(fileName);
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
            if (int error = Make(FileCall::Link, [&] {
                    return ::linkat(AT_FDCWD, self.constData(), folderFd.get(),
                                    Native(name).constData(), AT_SYMLINK_FOLLOW);
                }))
                fail(QStringLiteral("il nuovo file non ha potuto avere un nome"), error);
            tempName = name;
        }
        if (int error = Make(FileCall::Rename, [&] {
                return ::renameat(folderFd.get(), Native(tempName).constData(), folderFd.get(),
                                  Native(fileName).constData());
            }))
            fail(QStringLiteral("il nuovo file non ha potuto prendere il posto del vecchio"),
                 error);
        tempName.clear();
        file.reset();
        done = true;
        flushFolder();
        return true;
    }

    // Without this the new name may not survive a power cut, though the content would.
    void flushFolder()
    {
        if (int error = Make(FileCall::FlushFolder, [&] { return ::fsync(folderFd.get()); }))
            Fail(QStringLiteral("%1 è stato scritto, ma non è stato possibile portare sul disco la "
                                "sua cartella")
                     .arg(path),
                 error);
    }

    void commitInPlace()
    {
        struct stat info {};
        ::fstat(file.get(), &info);
        const qint64 oldSize = info.st_size;
        QByteArray old(oldSize, Qt::Uninitialized);
        if (ReadFully(file.get(), old.data(), oldSize, 0) != oldSize)
            fail(QStringLiteral("il contenuto precedente non si può leggere"), errno ? errno : EIO);
        const qint64 newSize = pending.size();
        if (newSize > oldSize) {
            // Claim the room first, so that a full disk is known before anything changes.
            int error = Before(FileCall::Reserve);
            if (error == 0)
                error = ::posix_fallocate(file.get(), 0, newSize);
            if (error != 0) {
                ::ftruncate(file.get(), oldSize);
                fail(QStringLiteral("manca lo spazio per il nuovo contenuto"), error);
            }
        }
        // In pieces, as a long write goes anyway, so that a failure partway is seen where
        // it happens.
        int error = 0;
        for (qint64 at = 0; error == 0 && at < newSize; at += kInPlacePiece)
            error = WriteFully(
                file.get(), QByteArrayView(pending).sliced(at, qMin(kInPlacePiece, newSize - at)),
                at);
        if (error == 0 && newSize < oldSize)
            error = Make(FileCall::Truncate, [&] { return ::ftruncate(file.get(), newSize); });
        if (error == 0)
            error = Make(FileCall::FlushFile, [&] { return ::fsync(file.get()); });
        if (error != 0) {
            // Put the old bytes back, as far as the disk lets us.
            ::pwrite(file.get(), old.constData(), size_t(oldSize), 0);
            ::ftruncate(file.get(), oldSize);
            ::fsync(file.get());
            fail(QStringLiteral("la riscrittura sul posto non è riuscita"), error);
        }
        file.reset();
        done = true;
    }
};

AtomicFile::AtomicFile(const QString& path, qint64 maxSize, Existing existing)
    : d_(std::make_unique<Impl>())
{
    // A link is followed: the file it names is replaced, and the link stays. A link that
    // is to be kept is a name taken like any other.
    QFileInfo info(path);
    d_->keep = existing == Existing::Keep;
    if (!d_->keep && info.isSymLink() && info.exists())
        info.setFile(info.canonicalFilePath());
    d_->path = path;
    d_->folder = info.path();
    d_->fileName = info.fileName();
    d_->maxSize = maxSize;
    d_->folderFd = Fd(::open(Native(d_->folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!d_->folderFd)
        Fail(QStringLiteral("impossibile aprire la cartella %1").arg(d_->folder), errno);
    RemoveStaleTemporaries(d_->folder, d_->fileName);
    d_->createNew();
}

AtomicFile::~AtomicFile()
{
    if (!d_->done)
        d_->discard();
}

void AtomicFile::write(QByteArrayView bytes)
{
    if (d_->done || !d_->file)
        throw Failure(QStringLiteral("%1 è già chiuso").arg(d_->path));
    if (d_->maxSize >= 0 && d_->written + bytes.size() > d_->maxSize)
        d_->fail(QStringLiteral("supererebbe i %1 byte").arg(d_->maxSize), EFBIG);
    if (d_->inPlace)
        d_->pending.append(bytes);
    else if (int error = WriteFully(d_->file.get(), bytes, d_->written))
        d_->fail(QStringLiteral("errore di scrittura"), error);
    d_->written += bytes.size();
}

bool AtomicFile::commit()
{
    if (d_->done || !d_->file)
        throw Failure(QStringLiteral("%1 è già chiuso").arg(d_->path));
    if (!d_->inPlace)
        return d_->commitNew();
    d_->commitInPlace();
    return true;
}

#else // _WIN32: Qt's own atomic save, without the folder flush Windows does not offer.

// Without a change time to trust, every stamp leaves doubt and the content decides.
bool StampFile(const QString& path, FileStamp& stamp)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    stamp = FileStamp();
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    stamp = Hooked(stamp);
    return true;
}

bool FileHolds(const QString& path, QByteArrayView bytes, FileStamp& stamp)
{
    QFile file(path);
    if (!StampFile(path, stamp) || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kPiece = 64 * 1024;
    for (qint64 at = 0;; at += kPiece) {
        const QByteArray piece = file.read(kPiece);
        if (piece.size() > bytes.size() - at || piece != bytes.sliced(at, piece.size()))
            return false;
        if (piece.size() < kPiece)
            return file.error() == QFileDevice::NoError && at + piece.size() == bytes.size();
    }
}

QByteArray ReadRegularFile(const QString& path, qint64 maxSize, qint64 firstBytes, bool* whole,
                           FileStamp* stamp)
{
    if (stamp && !StampFile(path, *stamp))
        *stamp = FileStamp();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("impossibile aprire %1: %2").arg(path, file.errorString()));
    if (maxSize >= 0 && file.size() > maxSize)
        throw Failure(QStringLiteral("%1 supera i %2 byte").arg(path).arg(maxSize));
    QByteArray bytes = firstBytes >= 0 ? file.read(firstBytes) : file.readAll();
    if (whole)
        *whole = file.atEnd();
    return bytes;
}

void AppendToRegularFile(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        throw Failure(QStringLiteral("impossibile scrivere %1: %2").arg(path, file.errorString()));
}

struct AtomicFile::Impl {
    explicit Impl(const QString& p) : file(p) {}
    QSaveFile file;
    QFile fresh; // with Existing::Keep: the new file under a name of its own
    bool keep = false;
    QString path;
    qint64 maxSize = -1;
    qint64 written = 0;

    QFileDevice& device() { return keep ? static_cast<QFileDevice&>(fresh) : file; }
};

AtomicFile::AtomicFile(const QString& path, qint64 maxSize, Existing existing)
    : d_(std::make_unique<Impl>(path))
{
    d_->path = path;
    d_->maxSize = maxSize;
    d_->keep = existing == Existing::Keep;
    if (d_->keep) {
        const QFileInfo target(path);
        for (int attempt = 0; attempt < 10; ++attempt) {
            d_->fresh.setFileName(target.absoluteDir().filePath(
                QStringLiteral(".%1.tmp-%2")
                    .arg(target.fileName())
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
            if (d_->fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
                return;
            if (!d_->fresh.exists())
                break;
        }
        throw Failure(QStringLiteral("impossibile creare un nuovo file accanto a %1: %2")
                          .arg(path, d_->fresh.errorString()));
    }
    if (!d_->file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Failure(QStringLiteral("impossibile creare un nuovo file accanto a %1: %2")
                          .arg(path, d_->file.errorString()));
}

AtomicFile::~AtomicFile()
{
    if (d_->keep && d_->fresh.isOpen()) {
        d_->fresh.close();
        d_->fresh.remove();
    } else if (d_->file.isOpen()) {
        d_->file.cancelWriting();
    }
}

void AtomicFile::write(QByteArrayView bytes)
{
    if (d_->maxSize >= 0 && d_->written + bytes.size() > d_->maxSize)
        throw Failure(QStringLiteral("impossibile scrivere %1: supererebbe i %2 byte")
                          .arg(d_->path)
                          .arg(d_->maxSize));
    QFileDevice& device = d_->device();
    if (device.write(bytes.data(), bytes.size()) != bytes.size())
        throw Failure(
            QStringLiteral("impossibile scrivere %1: %2").arg(d_->path, device.errorString()));
    d_->written += bytes.size();
}

bool AtomicFile::commit()
{
    if (!d_->keep) {
        if (!d_->file.commit())
            throw Failure(QStringLiteral("impossibile scrivere %1: %2")
                              .arg(d_->path, d_->file.errorString()));
        return true;
    }
    QFile& fresh = d_->fresh;
    const QString temp = fresh.fileName();
    const bool flushed = ::_commit(fresh.handle()) == 0;
    fresh.close();
    // Without MOVEFILE_REPLACE_EXISTING the move refuses a name that is taken.
    const bool placed =
        flushed &&
        ::MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(temp).utf16()),
                      reinterpret_cast<const wchar_t*>(
                          QDir::toNativeSeparators(QFileInfo(d_->path).absoluteFilePath()).utf16()),
                      MOVEFILE_WRITE_THROUGH) != 0;
    if (placed)
        return true;
    const DWORD error = flushed ? ::GetLastError() : DWORD(ERROR_WRITE_FAULT);
    QFile::remove(temp);
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return false;
    throw Failure(QStringLiteral("impossibile scrivere %1: errore %2").arg(d_->path).arg(error));
}

#endif

void WriteFileAtomically(const QString& path, QByteArrayView bytes, qint64 maxSize)
{
    AtomicFile file(path, maxSize);
    file.write(bytes);
    file.commit();
}

bool CreateFileAtomically(const QString& path, QByteArrayView bytes, qint64 maxSize)
{
    AtomicFile file(path, maxSize, AtomicFile::Existing::Keep);
    file.write(bytes);
    return file.commit();
}

} // namespace sverzo
