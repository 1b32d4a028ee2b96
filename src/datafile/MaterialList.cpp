// The material list: reading it by cutting the list element's serialised lines, saving it
// by bringing the entries in line with the table and rewriting the whole file.

#include "datafile/Xml_Function.h"

#include "common/AppState.h"
#include "common/AtomicFile.h"
#include "common/Failure.h"
#include "common/NumberConv.h"
#include "common/modFunction.h"
#include "datafile/XmlDocument.h"

#include <QAnyStringView>
#include <QStringEncoder>

#include <cstring>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sverzo {

namespace {

// Cuts one line of the list element's serialised text into a row: the name is the text
// between the first "<" and the first ">", the value the text from there up to the
// character before the first "/" followed by the name, each cut short at the end of the
// line. False when a length comes out negative: the line is no entry.
bool CutEntryLine(QString line, MaterialRow& row)
{
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const qsizetype p1 = line.indexOf(QLatin1Char('<')) + 1;
    const qsizetype p2 = line.indexOf(QLatin1Char('>')) + 1;
    if (p2 - p1 - 1 < 0)
        return false;
    row.name = line.mid(p1, p2 - p1 - 1);
    const qsizetype p3 = line.indexOf(QLatin1Char('/') + row.name) + 1;
    if (p3 - p2 - 2 < 0)
        return false;
    row.resistivity = ConvDecimal(line.mid(p2, p3 - p2 - 2));
    return true;
}

void CheckUsable(const MaterialTable& table)
{
    if (table.empty())
        throw Failure(QStringLiteral("l'elenco dei materiali non ha righe"));
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].resistivity.isEmpty())
            throw Failure(QStringLiteral("il materiale '%1' (riga %2) non ha la resistività")
                              .arg(table[i].name, IntToText(static_cast<std::int64_t>(i))));
}

// Whether an entry's name (UTF-8) and a row's are the same, quickly for plain ASCII.
bool SameName(QByteArrayView utf8, QStringView name)
{
    // Every character takes at least as many UTF-8 bytes as UTF-16 units.
    if (utf8.size() < name.size())
        return false;
    if (utf8.size() == name.size()) {
        qsizetype i = 0;
        for (; i < utf8.size() && static_cast<unsigned char>(utf8[i]) < 0x80; ++i)
            if (name[i].unicode() != static_cast<unsigned char>(utf8[i]))
                return false;
        if (i == utf8.size())
            return true;
    }
    return QAnyStringView::equal(QUtf8StringView(utf8), name);
}

std::string_view View(QByteArrayView bytes)
{
    return std::string_view(bytes.data(), static_cast<size_t>(bytes.size()));
}

// The entries whose name no row has and the rows whose name no entry has, both in order.
struct NameMatch {
    std::vector<size_t> unmatchedEntries;
    std::vector<size_t> unmatchedRows;
};

// Matches entries and rows by name in time that grows with the list. A table is usually
// the file's own list with a change or two, so the common start and end of the two pair
// off name by name first, and only the names in between go into a hash map. A name that
// pairs off may still be the name of an entry or row in between, so each is looked up.
NameMatch MatchNames(const std::vector<XmlNode>& entries, const MaterialTable& rows)
{
    const auto same = [&](size_t entry, size_t row) {
        return SameName(entries[entry].nodeNameUtf8(), rows[row].name);
    };
    const size_t shorter = std::min(entries.size(), rows.size());
    size_t front = 0;
    while (front < shorter && same(front, front))
        ++front;
    size_t back = 0;
    while (front + back < shorter && same(entries.size() - 1 - back, rows.size() - 1 - back))
        ++back;
    const size_t entriesEnd = entries.size() - back;
    const size_t rowsEnd = rows.size() - back;

    NameMatch match;
    if (front == entriesEnd && front == rowsEnd)
        return match;
    struct Seen {
        bool inRows = false;
        bool inEntries = false;
    };
    std::unordered_map<std::string_view, Seen> names;
    std::vector<QByteArray> rowNames; // the UTF-8 that the map's keys point into
    rowNames.reserve(rowsEnd - front);
    for (size_t i = front; i < rowsEnd; ++i) {
        rowNames.push_back(rows[i].name.toUtf8());
        names[View(rowNames.back())].inRows = true;
    }
    for (size_t i = front; i < entriesEnd; ++i)
        names[View(entries[i].nodeNameUtf8())].inEntries = true;
    const auto paired = [&](size_t entry) {
        if (auto it = names.find(View(entries[entry].nodeNameUtf8())); it != names.end())
            it->second = {true, true};
    };
    for (size_t i = 0; i < front; ++i)
        paired(i);
    for (size_t i = entriesEnd; i < entries.size(); ++i)
        paired(i);

    for (size_t i = front; i < entriesEnd; ++i)
        if (!names[View(entries[i].nodeNameUtf8())].inRows)
            match.unmatchedEntries.push_back(i);
    for (size_t i = front; i < rowsEnd; ++i)
        if (!names[View(rowNames[i - front])].inEntries)
            match.unmatchedRows.push_back(i);
    return match;
}

// The list element as the layout places it: the second element of the root element, in
// a document that opens with its XML declaration.
XmlNode ListByPosition(const XmlDocument& document)
{
    const std::vector<XmlNode> top = document.childNodes();
    if (top.empty() || top.front().isElement() || top.front().nodeName() != QLatin1String("xml"))
        throw Failure(QStringLiteral("il file dei dati non inizia con la dichiarazione XML"));
    const std::vector<XmlNode> sections = document.rootElement().childElements();
    if (sections.size() < 2)
        throw Failure(QStringLiteral("<%1> non ha un secondo elemento dove mettere l'elenco")
                          .arg(document.rootElement().nodeName()));
    return sections[1];
}

// Appends text in ISO-8859-1; false when it holds a character that ISO-8859-1 cannot.
bool AppendLatin1(std::string& out, QStringEncoder& encoder, QStringView text)
{
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(text.size()));
    char* end = encoder.appendToBuffer(out.data() + at, text);
    out.resize(static_cast<size_t>(end - out.data()));
    return !encoder.hasError();
}

// The last successful list read and what proves the file unchanged since: its stamp,
// and its bytes while the stamp alone cannot (a change within the same tick of the file
// system's clock keeps the stamp). The rows share their texts with the table they were
// read into, so they cost one vector, not a second copy of the list.
struct KeptRead {
    QString fullPath;
    QString path;
    QString separator;
    qint64 maxSize = 0;
    FileStamp stamp;
    QByteArray bytes; // null once the stamp suffices
    MaterialTable table;
    bool valid = false;
};

std::mutex& KeptMutex()
{
    static std::mutex mutex;
    return mutex;
}

KeptRead& Kept()
{
    static KeptRead kept;
    return kept;
}

// Whether the kept read is what a read of the file would give now; nowNs is the clock
// read before the file is looked at.
bool StillHolds(KeptRead& kept, const QString& fullPath, const QString& path, qint64 nowNs)
{
    if (!kept.valid || kept.fullPath != fullPath || kept.path != path ||
        kept.separator != App().DecimalSeparator || kept.maxSize != MaxDataFileSize())
        return false;
    FileStamp stamp;
    if (kept.bytes.isNull())
        return StampFile(fullPath, stamp) && stamp == kept.stamp;
    if (!FileHolds(fullPath, kept.bytes, stamp))
        return false;
    // The same bytes: from now on the stamp may be enough.
    kept.stamp = stamp;
    if (LaterChangesShow(stamp, nowNs))
        kept.bytes = QByteArray();
    return true;
}

// A text of `to` takes `from`'s unless it is already the same piece of memory.
void Share(const QString& from, QString& to)
{
    if (to.constData() != from.constData() || to.size() != from.size() ||
        to.isNull() != from.isNull())
        to = from;
}

// The kept rows into the caller's table, which usually holds them already.
void HandOut(const MaterialTable& from, MaterialTable& to)
{
    // A text is a pointer to its block, one to its characters and its length, with no
    // padding: rows alike byte for byte hold the very same texts, and comparing them so is
    // quicker than row by row.
    static_assert(sizeof(QString) == 2 * sizeof(void*) + sizeof(qsizetype) &&
                  sizeof(MaterialRow) == 2 * sizeof(QString));
    if (to.size() == from.size() &&
        (from.empty() ||
         std::memcmp(static_cast<const void*>(to.data()), static_cast<const void*>(from.data()),
                     from.size() * sizeof(MaterialRow)) == 0))
        return;
    if (to.size() > from.size())
        to.resize(from.size());
    to.reserve(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        if (i == to.size()) {
            to.push_back(from[i]);
            continue;
        }
        Share(from[i].name, to[i].name);
        Share(from[i].resistivity, to[i].resistivity);
    }
}

// The read itself, of the file's bytes. Each row filled is copied to `keep`; the row of
// `previous` (the last read kept, which shares its texts) at the same place is dropped
// just before, so that the texts are the table's own again and are refilled in place.
bool ReadList(QByteArray bytes, const QString& path, MaterialTable& table, MaterialTable& previous,
              MaterialTable& keep)
{
    bool reached = false; // a list element was found
    try {
        XmlDocument document;
        document.loadBytes(std::move(bytes), XmlDocument::Form::Compact);
        const std::vector<XmlNode> lists = document.selectNodes(path);
        if (lists.empty())
            return false; // the table keeps what it held
        reached = true;

        // A later list element's lines replace an earlier one's, so only the last one is
        // read. Its first and last lines are its tags; each line between is an entry. The
        // rows are filled in place, keeping their storage, and the table is cut to what
        // was read, or emptied when the read fails.
        size_t rows = 0;
        keep.reserve(table.size());
        const qsizetype lines = lists.back().forEachInnerLine([&](const XmlNode::InnerLine& line) {
            if (rows == table.size())
                table.emplace_back();
            if (rows < previous.size())
                previous[rows] = MaterialRow();
            MaterialRow& row = table[rows++];
            if (!line.plain) {
                if (!CutEntryLine(QString::fromUtf8(line.line), row))
                    return false;
            } else {
                row.name.resize(0);
                AppendUtf8(row.name, line.name, line.ascii);
                row.resistivity.resize(0);
                AppendUtf8(row.resistivity, line.text, line.ascii);
                row.resistivity = ConvDecimal(row.resistivity);
            }
            keep.push_back(row); // while the row is still in the processor's cache
            return true;
        });
        if (lines < 3) {
            table.clear();
            return false;
        }
        table.resize(rows);
        return true;
    } catch (const std::exception&) {
        if (reached)
            table.clear();
        return false;
    }
}

} // namespace

bool GetArrayNode(const QString& folder, const QString& fileName, const QString& path,
                  MaterialTable& table)
{
    const QString fullPath = FormFullPath(folder, fileName);
    const qint64 now = SystemClockNs();
    const std::lock_guard<std::mutex> lock(KeptMutex());
    KeptRead& kept = Kept();
    if (StillHolds(kept, fullPath, path, now)) {
        HandOut(kept.table, table);
        return true;
    }
    MaterialTable previous = std::move(kept.table);
    kept = KeptRead();

    FileStamp stamp;
    QByteArray bytes;
    try {
        bytes = ReadRegularFile(fullPath, MaxDataFileSize(), -1, nullptr, &stamp);
    } catch (...) {
        return false; // no document, no list element: the table keeps what it held
    }
    // Bytes kept share the read's until the parse, which works on a copy of its own.
    if (!LaterChangesShow(stamp, now))
        kept.bytes = bytes;
    MaterialTable keep;
    if (!ReadList(std::move(bytes), path, table, previous, keep)) {
        kept = KeptRead();
        return false;
    }
    kept.table = std::move(keep);
    kept.fullPath = fullPath;
    kept.path = path;
    kept.separator = App().DecimalSeparator;
    kept.maxSize = MaxDataFileSize();
    kept.stamp = stamp;
    kept.valid = true;
    return true;
}

void ForgetListReads()
{
    const std::lock_guard<std::mutex> lock(KeptMutex());
    Kept() = KeptRead();
}

bool SetArrayNode(const QString& folder, const QString& fileName, const MaterialTable& table,
                  const QString& path, QString* reason)
{
    int step = 0;
    QString description;
    try {
        const QString fullPath = FormFullPath(folder, fileName);
        step = 1;
        XmlDocument document;
        document.load(fullPath, XmlDocument::Form::Compact);
        step = 2;
        XmlNode list = document.selectSingleNode(path);
        step = 3;
        if (list.isNull())
            throw Failure(
                document.loadError().isEmpty()
                    ? QStringLiteral("nessun elemento dell'elenco %1 in %2").arg(path, fullPath)
                    : document.loadError());
        CheckUsable(table);

        // Both lists of changes are made on the document as loaded, before it changes.
        const std::vector<XmlNode> entries = list.childElements();
        const NameMatch match = MatchNames(entries, table);
        for (size_t i : match.unmatchedEntries)
            list.removeChild(entries[i]);
        for (size_t i : match.unmatchedRows)
            list.appendElement(table[i].name).setText(table[i].resistivity);

        step = 4;
        WriteXmlFile(document, fullPath, list);
        return true;
    } catch (const std::exception& e) {
        description = DescribeException(e);
    } catch (...) {
        description = QStringLiteral("errore sconosciuto");
    }
    if (reason)
        *reason = description;
    if (App().bLog)
        WriteLogLine(QStringLiteral(" Error in SetArrayNode: ") + description +
                         QStringLiteral("Pos: ") + IntToText(step),
                     true);
    return false;
}

void WriteXmlFile(const XmlDocument& document, const QString& fullPath, const XmlNode& list)
{
    ForgetListReads();
    const XmlNode written = ListByPosition(document);
    if (!list.isNull() && !(written == list))
        throw Failure(QStringLiteral("l'elemento dell'elenco non è dove lo mette il formato di %1 "
                                     "(il secondo elemento di <%2>)")
                          .arg(fullPath, document.rootElement().nodeName()));

    // The new content goes to a file of its own that takes the data file's place only once
    // it is complete and on the disk. It is made in pieces, so that a long list needs no
    // second copy of itself in memory.
    AtomicFile file(fullPath, MaxDataFileSize());
    constexpr size_t kPiece = 64 * 1024;
    std::string out;
    out.reserve(kPiece + 1024);
    out.append("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
               "<Config>\r\n"
               "   <PRG>\r\n"
               "       <WriteLog>");
    out.append(App().bLog ? "True" : "False");
    out.append("</WriteLog>\r\n"
               "       <Decimal>");
    out.append(IntToText(App().lDec).toStdString());
    out.append("</Decimal>\r\n"
               "   </PRG>\r\n"
               "   <Res>\r\n");
    QStringEncoder latin1(QStringEncoder::Latin1);
    QString name;
    std::string latin1Name;
    QString text;
    for (const XmlNode& entry : written.childElements()) {
        const QByteArrayView utf8 = entry.nodeNameUtf8();
        std::string_view nameBytes = View(utf8);
        bool ok = true;
        if (!IsAscii(utf8)) {
            name = QString::fromUtf8(utf8);
            latin1Name.clear();
            ok = AppendLatin1(latin1Name, latin1, name);
            nameBytes = latin1Name;
        }
        entry.textInto(text);
        const size_t lineStart = out.size();
        out.append("       <").append(nameBytes).push_back('>');
        ok = ok && AppendLatin1(out, latin1, EscapeXmlText(ConvDecimal(text)));
        out.append("</").append(nameBytes).append(">\r\n");
        if (!ok) {
            name = QString::fromUtf8(utf8);
            out.resize(lineStart);
            throw Failure(
                QStringLiteral("<%1> contiene un carattere che ISO-8859-1 non può contenere")
                    .arg(name));
        }
        if (out.size() >= kPiece) {
            file.write(QByteArrayView(out.data(), static_cast<qsizetype>(out.size())));
            out.clear();
        }
    }
    out.append("   </Res>\r\n"
               "   <FatT>\r\n"
               "   </FatT>\r\n"
               "</Config>\r\n");
    file.write(QByteArrayView(out.data(), static_cast<qsizetype>(out.size())));
    file.commit();
}

} // namespace sverzo
