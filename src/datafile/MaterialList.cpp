// The material list: reading it by parsing the list element's serialised lines, saving
// it by bringing the entries in line with the table and rewriting the whole file.

#include "datafile/Xml_Function.h"

#include "common/AppState.h"
#include "common/Failure.h"
#include "common/NumberConv.h"
#include "common/modFunction.h"
#include "datafile/XmlDocument.h"

#include <QStringEncoder>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sverzo {

namespace {

// Where an entry's name and value lie in a line, as offsets.
struct EntryCut {
    qsizetype nameFrom = 0;
    qsizetype nameLength = 0;
    qsizetype valueFrom = 0;
    qsizetype valueLength = 0;
};

// The 0-based index of the first "/" followed by name in the line, or -1.
template <typename Char>
qsizetype FindSlashName(const Char* line, qsizetype size, const Char* name, qsizetype length)
{
    if (length > 32) {
        // A long name: a searcher that does not compare it anew at every "/".
        std::basic_string<Char> needle(1, Char('/'));
        needle.append(name, static_cast<size_t>(length));
        const Char* found = std::search(
            line, line + size, std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
        return found == line + size ? -1 : found - line;
    }
    for (qsizetype i = 0; i + length < size; ++i)
        if (line[i] == Char('/') && std::equal(name, name + length, line + i + 1))
            return i;
    return -1;
}

// Cuts one material entry out of a line of the list element's serialised text (its tabs
// already turned into spaces): the name is the text between the first "<" and the first
// ">", the value the text from there up to the character before the first "/" + name.
// Positions are 1-based, 0 meaning "not found"; "the k characters after p" start at p + 1
// and are cut short at the end of the line. False for a negative length, which makes the
// whole read fail.
template <typename Char> bool CutEntryLine(const Char* line, qsizetype size, EntryCut& cut)
{
    const auto position = [&](char c) -> qsizetype {
        const Char* found = std::find(line, line + size, Char(c));
        return found == line + size ? 0 : found - line + 1;
    };
    const auto after = [&](qsizetype p, qsizetype k) { return p >= size ? 0 : qMin(k, size - p); };

    const qsizetype p1 = position('<');
    const qsizetype p2 = position('>');
    const qsizetype nameLength = p2 - p1 - 1;
    if (nameLength < 0)
        return false;
    cut.nameFrom = p1;
    cut.nameLength = after(p1, nameLength);
    const qsizetype p3 = FindSlashName(line, size, line + cut.nameFrom, cut.nameLength) + 1;
    const qsizetype valueLength = p3 - p2 - 2;
    if (valueLength < 0)
        return false;
    cut.valueFrom = p2;
    cut.valueLength = after(p2, valueLength);
    return true;
}

// Puts ASCII or Latin-1 bytes into text, reusing its storage when it has enough.
void AssignLatin1(QString& text, const char* bytes, qsizetype size)
{
    text.resize(size);
    char16_t* dest = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < size; ++i)
        dest[i] = static_cast<unsigned char>(bytes[i]);
}

bool IsAscii(QByteArrayView bytes)
{
    unsigned char high = 0;
    for (char c : bytes)
        high |= static_cast<unsigned char>(c);
    return high < 0x80;
}

// Puts UTF-8 into text, reusing its storage for plain ASCII.
void AssignUtf8(QString& text, QByteArrayView utf8)
{
    if (IsAscii(utf8))
        AssignLatin1(text, utf8.data(), utf8.size());
    else
        text = QString::fromUtf8(utf8);
}

// Puts ConvDecimal of value (which lives in a reused buffer) into text.
void AssignConverted(QString& text, QStringView value)
{
    QString converted = ConvDecimal(QString::fromRawData(value.data(), value.size()));
    if (converted.constData() != value.data()) {
        text = std::move(converted);
        return;
    }
    // Nothing to replace: ConvDecimal handed back its argument, which still points into
    // the buffer, so it is copied.
    text.resize(value.size());
    std::copy(value.begin(), value.end(), text.data());
}

// Turns the list element's serialised lines into table rows. A line of plain ASCII (the
// usual one) is cut up as bytes, which are then its characters; any other line is
// decoded first. Buffers are reused from line to line, and a row's texts keep their
// storage when the row is filled again, so a long list read again costs few allocations.
class EntryLineParser {
public:
    // Cuts a line into row; false when it is no entry.
    bool parse(QByteArrayView rawLine, MaterialRow& row)
    {
        line_.resize(rawLine.size());
        char* dest = line_.data();
        for (qsizetype i = 0; i < rawLine.size(); ++i)
            dest[i] = rawLine[i] == '\t' ? ' ' : rawLine[i];
        EntryCut cut;
        if (IsAscii(line_)) {
            if (!CutEntryLine(line_.constData(), line_.size(), cut))
                return false;
            AssignLatin1(row.name, line_.constData() + cut.nameFrom, cut.nameLength);
            assignConverted(row.resistivity,
                            QByteArrayView(line_).sliced(cut.valueFrom, cut.valueLength));
            return true;
        }
        const QString line = QString::fromUtf8(line_);
        if (!CutEntryLine(reinterpret_cast<const char16_t*>(line.utf16()), line.size(), cut))
            return false;
        row.name = line.mid(cut.nameFrom, cut.nameLength);
        AssignConverted(row.resistivity, QStringView(line).sliced(cut.valueFrom, cut.valueLength));
        return true;
    }

    // A plain entry, whose line needs no cutting: its name and text are the entry.
    void take(QByteArrayView name, QByteArrayView text, MaterialRow& row)
    {
        AssignUtf8(row.name, name);
        if (IsAscii(text))
            assignConverted(row.resistivity, text);
        else
            row.resistivity = ConvDecimal(QString::fromUtf8(text));
    }

private:
    // ConvDecimal of an ASCII value, widened into a reused buffer first.
    void assignConverted(QString& text, QByteArrayView value)
    {
        AssignLatin1(wide_, value.data(), value.size());
        AssignConverted(text, wide_);
    }

    QByteArray line_;
    QString wide_;
};

void CheckUsable(const MaterialTable& table)
{
    if (table.empty())
        throw Failure(QStringLiteral("the material table has no rows"));
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].resistivity.isEmpty())
            throw Failure(QStringLiteral("the material '%1' (row %2) has no resistivity")
                              .arg(table[i].name, IntToText(static_cast<std::int64_t>(i))));
}

// Appends text as ISO-8859-1 bytes, with &, < and > escaped when `escape`; throws, as
// ToLatin1Strict does, on a character that ISO-8859-1 cannot hold.
void AppendLatin1(std::string& out, QStringView text, bool escape)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c > 0xFF) {
            ToLatin1Strict(text.toString()); // throws, naming the character
            throw Failure(QStringLiteral("text that ISO-8859-1 cannot hold"));
        }
        if (escape && c == u'&')
            out.append("&amp;");
        else if (escape && c == u'<')
            out.append("&lt;");
        else if (escape && c == u'>')
            out.append("&gt;");
        else
            out.push_back(static_cast<char>(c));
    }
}

// Appends an element name as the document holds it (UTF-8) in ISO-8859-1.
void AppendNameLatin1(std::string& out, QByteArrayView utf8)
{
    if (IsAscii(utf8))
        out.append(utf8.data(), static_cast<size_t>(utf8.size()));
    else
        AppendLatin1(out, QString::fromUtf8(utf8), false);
}

// The table's names in UTF-8, the document's own form, in one buffer, so that they can be
// compared with the entries' names without a text per entry.
class Utf8Names {
public:
    explicit Utf8Names(const MaterialTable& table)
    {
        qsizetype space = 0;
        for (const MaterialRow& row : table)
            space += row.name.size() * 3;
        buffer_.resize(space);
        QStringEncoder encoder(QStringEncoder::Utf8);
        char* at = buffer_.data();
        std::vector<qsizetype> ends;
        ends.reserve(table.size());
        for (const MaterialRow& row : table) {
            at = encoder.appendToBuffer(at, row.name);
            ends.push_back(at - buffer_.constData());
        }
        views_.reserve(table.size());
        qsizetype begin = 0;
        for (qsizetype end : ends) {
            views_.push_back(QByteArrayView(buffer_.constData() + begin, end - begin));
            begin = end;
        }
    }
    const std::vector<QByteArrayView>& views() const { return views_; }

private:
    QByteArray buffer_;
    std::vector<QByteArrayView> views_;
};

// Names (views into buffers that outlive the table) with two flags each, in one open
// hash table: no allocation per name. A slot holds part of the hash beside the name's
// number, so that a probe rarely has to look at the name itself.
class NameTable {
public:
    struct Flags {
        bool inTable = false; // some row has the name
        bool inFile = false;  // some entry has the name
    };

    explicit NameTable(size_t most)
    {
        size_t capacity = 16;
        while (capacity < most + most / 4 + 16)
            capacity <<= 1;
        slots_.assign(capacity, Slot{});
        names_.reserve(most);
    }

    static constexpr std::uint32_t kNone = ~std::uint32_t(0);

    // The number of a name, which is new (with both flags false) when it was not there.
    std::uint32_t find(QByteArrayView name) { return probe(name, true); }
    // The number of a name, or kNone when it is not there.
    std::uint32_t lookUp(QByteArrayView name) { return probe(name, false); }

    Flags& flags(std::uint32_t number) { return names_[number].flags; }

private:
    std::uint32_t probe(QByteArrayView name, bool add)
    {
        const size_t hash = std::hash<std::string_view>()(
            std::string_view(name.data(), static_cast<size_t>(name.size())));
        const auto check = static_cast<std::uint32_t>(hash >> 32);
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.number == 0) {
                if (!add)
                    return kNone;
                names_.push_back({name, {}});
                slot = {static_cast<std::uint32_t>(names_.size()), check};
                return slot.number - 1;
            }
            if (slot.check == check && names_[slot.number - 1].name == name)
                return slot.number - 1;
        }
    }

    struct Slot {
        std::uint32_t number = 0; // 1 + index into names_, 0 for a free slot
        std::uint32_t check = 0;  // the hash's upper half
    };
    struct Named {
        QByteArrayView name;
        Flags flags;
    };
    std::vector<Slot> slots_;
    std::vector<Named> names_;
};

// The entries whose name no row has and the rows whose name no entry has, both in order.
struct NameMatch {
    std::vector<size_t> unmatchedEntries;
    std::vector<size_t> unmatchedRows;
};

// Matches entries and rows by name in time that grows with the list. A table is usually
// the file's own list with a few changes, so first the common start and end of the two
// sequences pair off name by name; only the names in between go into a hash table, which
// then stays small, and each paired name is looked up in it, since an entry in between may
// share its name with a paired row and the other way round.
NameMatch MatchNames(const std::vector<QByteArrayView>& entries,
                     const std::vector<QByteArrayView>& rows)
{
    const size_t shorter = std::min(entries.size(), rows.size());
    size_t front = 0;
    while (front < shorter && entries[front] == rows[front])
        ++front;
    size_t back = 0;
    while (front + back < shorter &&
           entries[entries.size() - 1 - back] == rows[rows.size() - 1 - back])
        ++back;

    NameMatch match;
    const size_t entriesEnd = entries.size() - back;
    const size_t rowsEnd = rows.size() - back;
    if (front == entriesEnd && front == rowsEnd)
        return match; // the same names in the same order: nothing to change

    NameTable names((entriesEnd - front) + (rowsEnd - front));
    std::vector<std::uint32_t> entryName(entriesEnd - front);
    std::vector<std::uint32_t> rowName(rowsEnd - front);
    for (size_t i = front; i < rowsEnd; ++i)
        names.flags(rowName[i - front] = names.find(rows[i])).inTable = true;
    for (size_t i = front; i < entriesEnd; ++i)
        names.flags(entryName[i - front] = names.find(entries[i])).inFile = true;
    const auto paired = [&](size_t i) {
        if (const std::uint32_t number = names.lookUp(entries[i]); number != NameTable::kNone) {
            names.flags(number).inTable = true;
            names.flags(number).inFile = true;
        }
    };
    for (size_t i = 0; i < front; ++i)
        paired(i);
    for (size_t i = entriesEnd; i < entries.size(); ++i)
        paired(i);

    for (size_t i = front; i < entriesEnd; ++i)
        if (!names.flags(entryName[i - front]).inTable)
            match.unmatchedEntries.push_back(i);
    for (size_t i = front; i < rowsEnd; ++i)
        if (!names.flags(rowName[i - front]).inFile)
            match.unmatchedRows.push_back(i);
    return match;
}

} // namespace

bool GetArrayNode(const QString& folder, const QString& fileName, const QString& path,
                  MaterialTable& table)
{
    bool reached = false; // a list element was found
    try {
        XmlDocument document;
        document.load(FormFullPath(folder, fileName));
        const std::vector<XmlNode> lists = document.selectNodes(path);
        if (lists.empty())
            return false; // the table keeps what it held
        reached = true;

        // The lines of a later list element replace those of an earlier one, so only the
        // last one's lines are worth making. From here on the caller's rows are gone: they
        // are overwritten (keeping their storage) and the table is cut to what was read, or
        // emptied when the read fails.
        // Line 1 of the list's serialised text is its start tag, the last line its end tag;
        // every line between is an entry.
        size_t rows = 0;
        EntryLineParser parser;
        const qsizetype lines = lists.back().forEachInnerLine([&](const XmlNode::InnerLine& line) {
            if (rows == table.size())
                table.emplace_back();
            MaterialRow& row = table[rows++];
            if (line.plain) {
                parser.take(line.name, line.text, row);
                return true;
            }
            return parser.parse(line.line, row);
        });
        if (lines < 3) {
            table.clear();
            return false; // a line that is no entry (-1), or no entries at all
        }
        table.resize(rows);
        return true;
    } catch (const std::exception&) {
        if (reached)
            table.clear();
        return false;
    }
}

bool SetArrayNode(const QString& folder, const QString& fileName, const MaterialTable& table,
                  const QString& path, QString* reason)
{
    int step = 0;
    try {
        const QString fullPath = FormFullPath(folder, fileName);
        step = 1;
        XmlDocument document;
        document.load(fullPath);
        step = 2;
        XmlNode list = document.selectSingleNode(path);
        step = 3;
        if (list.isNull())
            throw Failure(QStringLiteral("no list element %1 in %2").arg(path, fullPath));
        CheckUsable(table);

        // Comparison, on the document as loaded. Only elements are entries; anything else
        // under the list element is dropped by the rewrite anyway.
        std::vector<XmlNode> entries;
        for (const XmlNode& child : list.childNodes())
            if (child.isElement())
                entries.push_back(child);
        std::vector<QByteArrayView> entryNames;
        entryNames.reserve(entries.size());
        for (const XmlNode& entry : entries)
            entryNames.push_back(entry.nodeNameUtf8());
        const Utf8Names rowNames(table);
        const NameMatch match = MatchNames(entryNames, rowNames.views());

        // Every entry whose name the table lacks goes. Removing "the first remaining entry
        // of that name" once for each such entry, in document order, removes exactly
        // these entries, so they are noted directly.
        std::vector<XmlNode> toRemove;
        for (size_t i : match.unmatchedEntries)
            toRemove.push_back(entries[i]);
        // Every row whose name the loaded file lacks is added, even twice under one name.
        std::vector<const MaterialRow*> toAdd;
        for (size_t i : match.unmatchedRows)
            toAdd.push_back(&table[i]);

        // Changes to the document only; the file is written in one piece afterwards.
        for (const XmlNode& entry : toRemove)
            list.removeChild(entry);
        for (const MaterialRow* row : toAdd) {
            XmlNode element = document.createElement(row->name);
            element.setText(row->resistivity);
            list.appendChild(element);
        }

        step = 4;
        WriteXmlFile(document, fullPath);
        step = 5;
        step = 6;
        return true;
    } catch (const std::exception& e) {
        const QString description = DescribeException(e);
        if (reason)
            *reason = description;
        if (App().bLog)
            WriteLogLine(QStringLiteral(" Error in SetArrayNode: ") + description +
                             QStringLiteral("Pos: ") + IntToText(step),
                         true);
        return false;
    } catch (...) {
        if (reason)
            *reason = QStringLiteral("unknown failure");
        if (App().bLog)
            WriteLogLine(QStringLiteral(" Error in SetArrayNode: unknown failure Pos: ") +
                             IntToText(step),
                         true);
        return false;
    }
}

void WriteXmlFile(const XmlDocument& document, const QString& fullPath)
{
    // The list is taken by position, as the layout puts it: the second node of the
    // document (after the declaration) is Config, and its second child (after PRG) is Res.
    const std::vector<XmlNode> top = document.childNodes();
    if (top.size() < 2)
        throw Failure(QStringLiteral("the data file has no root element after its declaration"));
    const std::vector<XmlNode> sections = top[1].childNodes();
    if (sections.size() < 2)
        throw Failure(QStringLiteral("<%1> has no second child where the list belongs")
                          .arg(top[1].nodeName()));
    const std::vector<XmlNode> entries = sections[1].childNodes();

    // The new content goes to a temporary file that takes the data file's place only once
    // it is complete: until then the old file stays whole, whatever fails. It is made in
    // pieces, so a long list needs no second copy of itself in memory.
    AtomicFileWriter file(fullPath);
    std::string out;
    constexpr size_t kPiece = 64 * 1024;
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
    QString text;
    for (const XmlNode& entry : entries) {
        if (!entry.isElement())
            continue;
        const QByteArrayView name = entry.nodeNameUtf8();
        out.append("       <");
        AppendNameLatin1(out, name);
        out.push_back('>');
        entry.textInto(text);
        AppendLatin1(out, ConvDecimal(text), true);
        out.append("</");
        AppendNameLatin1(out, name);
        out.append(">\r\n");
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
