#pragma once

// What the data-file tests share: a temporary folder per test with the data file in it,
// the fixture files, the application state set and put back, the log caught in the
// temporary folder, and a "full disk" made with a file-size limit.

#include <gtest/gtest.h>

#include "common/AppState.h"
#include "common/modFunction.h"
#include "datafile/MaterialTable.h"
#include "datafile/Xml_Function.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <ostream>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <linux/fs.h>
#endif

namespace sverzo {

// Readable table rows in failure messages.
inline void PrintTo(const MaterialRow& row, std::ostream* os)
{
    *os << "{" << row.name.toStdString() << ", " << row.resistivity.toStdString() << "}";
}

} // namespace sverzo

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace datafile_test {

using sverzo::MaterialRow;
using sverzo::MaterialTable;

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The bytes of a file in tests/data.
inline QByteArray Fixture(const char* name)
{
    const QByteArray bytes = ReadBytes(QStringLiteral(SVERZO_TEST_DATA "/") + QLatin1String(name));
    EXPECT_FALSE(bytes.isEmpty()) << "missing fixture " << name;
    return bytes;
}

inline MaterialTable Table(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    MaterialTable table;
    for (const auto& [name, value] : rows)
        table.push_back({QString::fromUtf8(name), QString::fromUtf8(value)});
    return table;
}

// Each test: its own folder, a comma as the decimal separator, logging off, the log (when a
// test turns logging on) caught in the folder.
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        sverzo::ResetAppState();
        sverzo::App().DecimalSeparator = QStringLiteral(",");
        sverzo::App().GroupSeparator = QStringLiteral(".");
        sverzo::App().lDec = 2;
        logConfig_.basePath = dir_.filePath(QStringLiteral("sverzo"));
        sverzo::SetLogConfigOverride(&logConfig_);
    }

    void TearDown() override
    {
        sverzo::SetLogConfigOverride(nullptr);
        sverzo::ResetAppState();
    }

    QString folder() const { return dir_.path(); }
    QString dataPath() const { return dir_.filePath(sverzo::DataFileName()); }

    void install(const char* fixture) { WriteBytes(dataPath(), Fixture(fixture)); }
    void installBytes(const QByteArray& bytes) { WriteBytes(dataPath(), bytes); }
    QByteArray dataBytes() const { return ReadBytes(dataPath()); }
    void clearLog() const { QFile::remove(logConfig_.basePath + QStringLiteral(".log")); }
    QString logText() const
    {
        return QString::fromUtf8(ReadBytes(logConfig_.basePath + QStringLiteral(".log")));
    }

    bool read(MaterialTable& table, const QString& path = QStringLiteral("Config/Res"))
    {
        return sverzo::GetArrayNode(folder(), sverzo::DataFileName(), path, table);
    }
    bool save(const MaterialTable& table, const QString& path = QStringLiteral("Config/Res"))
    {
        return sverzo::SetArrayNode(folder(), sverzo::DataFileName(), table, path);
    }

    // Files in the folder other than the data file and the log (left-over temporaries).
    QStringList strayFiles() const
    {
        QStringList names = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(sverzo::DataFileName());
        names.removeAll(QStringLiteral("sverzo.log"));
        return names;
    }

    QTemporaryDir dir_;
    sverzo::LogConfig logConfig_;
};

#ifndef _WIN32
// A full disk for the duration of a scope: no file may grow past `bytes`, and the signal
// that would kill the process is ignored so that the write fails with an error instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

// A folder in which no file can be created or renamed for the duration of a scope. Root
// ignores permissions, so for root the folder is made immutable instead (where the file
// system allows it); ok() is false when neither works.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path) : path_(path.toLocal8Bit())
    {
        if (geteuid() != 0) {
            ok_ = chmod(path_.constData(), 0555) == 0;
            return;
        }
#ifdef __linux__
        ok_ = setImmutable(true);
#endif
    }
    ~UnwritableFolder()
    {
        if (!ok_)
            return;
        if (geteuid() != 0)
            chmod(path_.constData(), 0700);
#ifdef __linux__
        else
            setImmutable(false);
#endif
    }
    bool ok() const
    {
        return ok_;
    }

private:
#ifdef __linux__
    bool setImmutable(bool on)
    {
        const int fd = open(path_.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }
#endif
    QByteArray path_;
    bool ok_ = false;
};
#endif

} // namespace datafile_test
