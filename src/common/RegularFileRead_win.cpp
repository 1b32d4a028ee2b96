/*
 * Reads a regular file, or its first bytes, through one handle, checking the size limit both
 * before and after the read.
 */
#include "common/RegularFileRead.h"

#include "common/Failure.h"
#include "common/WinFile.h"

#include <algorithm>

namespace sverzo {

using namespace win;

// Nothing is rewritten in place on Windows, so no journal is looked for.
QByteArray ReadRegularFile(const QString& path, qint64 maxSize, qint64 firstBytes, bool* whole,
                           FileStamp* stamp)
{
    const Handle file = OpenRegular(path, GENERIC_READ, OPEN_EXISTING);
    // A stamp that cannot be taken becomes a default one, and the read still goes on.
    if (stamp && !StampOf(file.get(), *stamp))
        *stamp = FileStamp();
    LARGE_INTEGER length{};
    if (!::GetFileSizeEx(file.get(), &length))
        Fail(QStringLiteral("impossibile esaminare %1").arg(path), ::GetLastError());
    const qint64 size = length.QuadPart;
    const auto tooLarge = [&] {
        return Failure(QStringLiteral("%1 supera i %2 byte").arg(path).arg(maxSize));
    };
    if (maxSize >= 0 && size > maxSize)
        throw tooLarge();
    const qint64 wanted = firstBytes >= 0 && firstBytes < size ? firstBytes : size;
    // One byte more than the size told, to see a file that grew meanwhile.
    QByteArray bytes(wanted + 1, Qt::Uninitialized);
    qint64 got = 0;
    // ReadFile counts in a DWORD and may return less than asked, so the file is read in pieces of
    // at most 1 GiB until the buffer is full or a read gives 0 bytes, the end of the file.
    while (got < bytes.size()) {
        DWORD read = 0;
        const DWORD piece = DWORD(std::min<qint64>(bytes.size() - got, 1 << 30));
        if (!::ReadFile(file.get(), bytes.data() + got, piece, &read, nullptr))
            Fail(QStringLiteral("impossibile leggere %1").arg(path), ::GetLastError());
        if (read == 0)
            break;
        got += read;
    }
    if (maxSize >= 0 && got > maxSize)
        throw tooLarge();
    // The extra byte stays unread only if the file did not grow; a read cut short by firstBytes is
    // not whole either.
    if (whole)
        *whole = got <= wanted && wanted == size;
    bytes.truncate(std::min(got, wanted));
    return bytes;
}

} // namespace sverzo
