#include "common/FileLock.h"

#include <windows.h>

namespace sverzo {

namespace {

HANDLE OpenShared(const QString& path, DWORD disposition)
{
    return ::CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

struct FileLock::Impl {
    HANDLE handle = INVALID_HANDLE_VALUE;
};

// An open data file cannot be replaced on Windows, so a lock file beside it, kept for good
// (removing it would race another process), takes the lock; a folder that refuses new
// files has its data file rewritten in place, never replaced, so that file itself does.
FileLock::FileLock(const QString& path) : d_(std::make_unique<Impl>())
{
    HANDLE handle = OpenShared(path + QStringLiteral(".lock"), OPEN_ALWAYS);
    if (handle == INVALID_HANDLE_VALUE)
        handle = OpenShared(path, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    // A byte far past any content: a Windows lock blocks reads and writes of what it covers.
    OVERLAPPED at{};
    at.Offset = 0xFFFFFFFE;
    at.OffsetHigh = 0x7FFFFFFF;
    if (!::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) {
        ::CloseHandle(handle);
        return;
    }
    d_->handle = handle;
}

FileLock::~FileLock()
{
    if (d_->handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(d_->handle); // closing the handle releases the lock
}

bool FileLock::held() const
{
    return d_->handle != INVALID_HANDLE_VALUE;
}

} // namespace sverzo
