#pragma once

// A small document object model over pugixml, offering just what the data-file
// operations need. Loading never throws: a missing, ill-formed, oversized file, or one
// with a DOCTYPE, leaves an empty document. Nothing is ever fetched from outside.

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sverzo {

class XmlDocument;

// A handle on an element (or any node) of a document; null when nothing was found.
// Valid only while its document lives.
class XmlNode {
public:
    XmlNode() = default;

    bool isNull() const { return impl_ == nullptr; }
    explicit operator bool() const { return !isNull(); }

    // The element's name ("#text", "#comment"... for other kinds of node).
    QString nodeName() const;
    bool isElement() const;

    // The text content: every text below the node, concatenated.
    QString text() const;
    // Replaces the node's content by one text.
    void setText(const QString& value);

    // The child nodes in document order (elements, and text that is not white space).
    std::vector<XmlNode> childNodes() const;

    // The serialised text: for an element with children, its start tag on the first
    // line, each child on a line of its own (CR LF, a tab before it), its end tag on
    // the last line; an empty element in its short form.
    QString xml() const;
    // One line of xml() between its first and last: "\n\t" and a child's form (no form
    // holds a carriage return of its own). A plain entry, an element without attributes
    // holding one text, where neither holds "/", "&", "<", ">", a tab or a carriage
    // return, comes as name and text alone: its line is "\n\t<name>text</name>".
    struct InnerLine {
        bool plain = false;
        QByteArrayView line;   // when not plain
        QByteArrayView name;   // when plain
        QByteArrayView text;   // when plain
    };
    // xml() line by line without building it, for long lists: hands `take` each inner
    // line in order until it returns false; the number of lines of xml(), -1 when stopped.
    qsizetype forEachInnerLine(const std::function<bool(const InnerLine&)>& take) const;

    // The element's name as the document stores it (UTF-8), without a copy; valid while
    // the node lives.
    QByteArrayView nodeNameUtf8() const;
    // The text content put into `buffer`, reusing its storage (for long loops).
    void textInto(QString& buffer) const;

    // Appends child as the last child; throws Failure when that is not possible.
    void appendChild(const XmlNode& child);
    // Removes a direct child; throws Failure when it is not one.
    void removeChild(const XmlNode& child);

    bool operator==(const XmlNode& other) const { return impl_ == other.impl_; }

private:
    friend class XmlDocument;
    explicit XmlNode(void* impl) : impl_(impl) {}
    void* impl_ = nullptr;   // pugi::xml_node_struct*
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Loads the file. Returns whether it parsed; on failure the document is empty.
    bool load(const QString& path);
    // Loads from bytes, the same way (used by load and by the fuzz target).
    bool loadBytes(const QByteArray& bytes);

    // The document's own child nodes (the XML declaration first, when there is one).
    std::vector<XmlNode> childNodes() const;

    // First node matching a slash path from the root element ("Config/PRG/Decimal"),
    // or a null node.
    XmlNode selectSingleNode(const QString& path) const;
    // Every node matching the path, in document order.
    std::vector<XmlNode> selectNodes(const QString& path) const;

    // A new, unattached element; throws Failure for a name that XML does not allow.
    XmlNode createElement(const QString& name);

    // Saves the whole document atomically in the encoding its declaration names.
    // Throws Failure when it cannot (unwritable folder, full disk, a character that
    // encoding cannot hold); the previous file is then untouched.
    void save(const QString& path) const;

    // The encoding the declaration names, lower case ("iso-8859-1"; "utf-8" without one).
    QString declaredEncoding() const;

    // Largest file the program will read; larger ones load as an empty document.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// True when the text is an XML 1.0 element name without a colon.
bool IsValidElementName(const QString& name);

// Escapes &, < and > for element text.
QString EscapeXmlText(const QString& text);

// Encodes text as ISO-8859-1 bytes; throws Failure for a character it cannot hold.
QByteArray ToLatin1Strict(const QString& text);

// Writes bytes to path atomically (temporary file in the same folder, flushed, renamed
// over the old one). Throws Failure on any error; the old file is then untouched.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// The same, for content made piece by piece: the pieces go to a temporary file beside
// path, which replaces the old file only in commit(), in one step. Every failure throws
// Failure; until commit() has succeeded the old file stays as it was, also when the
// writer is destroyed uncommitted (which discards the temporary file).
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(QByteArrayView bytes);
    void commit();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace sverzo
