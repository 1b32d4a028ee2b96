#include "common/KeptBytesCheck.h"

#include "common/Failure.h"
#include "common/RegularFileRead.h"

#include <QByteArray>

#include <chrono>
#include <utility>

namespace sverzo {

namespace {

FileStampHook& StampHook()
{
    static FileStampHook hook;
    return hook;
}

} // namespace

bool FileHolds(const QString& path, QByteArrayView bytes, FileStamp& stamp)
{
    try {
        // A file longer than the bytes is refused by the size limit before it is read.
        return ReadRegularFile(path, bytes.size(), -1, nullptr, &stamp) == bytes;
    } catch (const Failure&) {
        return false;
    }
}

bool LaterChangesShow(const FileStamp& stamp, qint64 nowNs)
{
    // The kernel stamps a change with the time of its last clock tick, a few milliseconds
    // at most behind; a file system that keeps whole seconds only (an older layout) needs
    // more than a second.
    constexpr qint64 kSecond = 1'000'000'000;
    const bool wholeSeconds = stamp.changedNs % kSecond == 0 && stamp.modifiedNs % kSecond == 0;
    return nowNs - stamp.changedNs > (wholeSeconds ? 2 * kSecond : kSecond / 10);
}

qint64 SystemClockNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void SetFileStampHook(FileStampHook hook)
{
    StampHook() = std::move(hook);
}

void ApplyFileStampHook(FileStamp& stamp)
{
    if (StampHook())
        StampHook()(stamp);
}

} // namespace sverzo
