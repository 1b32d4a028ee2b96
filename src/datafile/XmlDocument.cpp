#include "datafile/XmlDocument.h"

#include "common/Failure.h"

#include <QFile>
#include <QSaveFile>
#include <QStringView>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <pugixml.hpp>

namespace sverzo {

namespace {

// Comments and processing instructions are not kept; the declaration and a DOCTYPE are,
// the first so that it is the document's first node, the second so that it can be refused.
constexpr unsigned kParseFlags =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype;

pugi::xml_node Node(void* impl)
{
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(impl));
}

void* Handle(pugi::xml_node node)
{
    return node.internal_object();
}

QString FromUtf8(const char* text)
{
    return QString::fromUtf8(text, static_cast<qsizetype>(std::strlen(text)));
}

// Nodes that belong to the document but not to its tree (created and not yet appended,
// or removed) live under one nameless element kept as the document's last child. A
// parsed element always has a name, so it cannot be mistaken for it; every document-level
// view skips it. Keeping them there, rather than destroying them, keeps every handle valid
// for the document's whole life.
bool IsHolder(pugi::xml_node node)
{
    return node.type() == pugi::node_element && node.name()[0] == '\0' && node.parent() &&
           node.parent().type() == pugi::node_document;
}

pugi::xml_node Holder(pugi::xml_node anyNode)
{
    pugi::xml_node document = anyNode.root();
    pugi::xml_node last = document.last_child();
    if (IsHolder(last))
        return last;
    pugi::xml_node holder = document.append_child(pugi::node_element);
    if (!holder)
        throw Failure(QStringLiteral("out of memory while building the document"));
    return holder;
}

// The next node after `current` in document order inside `top`'s subtree; a null node
// past the end. No recursion, so a deeply nested file cannot exhaust the stack.
pugi::xml_node NextInSubtree(pugi::xml_node current, pugi::xml_node top)
{
    if (current.first_child())
        return current.first_child();
    while (current != top) {
        if (current.next_sibling())
            return current.next_sibling();
        current = current.parent();
    }
    return pugi::xml_node();
}

// Appends element text with &, <, > escaped, and a carriage return as a character
// reference so that it cannot be taken for a line break of the serialised text.
void AppendEscapedText(std::string& out, const char* text)
{
    const char* run = text;
    for (const char* p = text;; ++p) {
        const char c = *p;
        const char* entity = nullptr;
        switch (c) {
        case '&':
            entity = "&amp;";
            break;
        case '<':
            entity = "&lt;";
            break;
        case '>':
            entity = "&gt;";
            break;
        case '\r':
            entity = "&#13;";
            break;
        case '\0':
            break;
        default:
            continue;
        }
        out.append(run, static_cast<size_t>(p - run));
        if (!entity)
            return;
        out.append(entity);
        run = p + 1;
    }
}

// A CDATA section; a carriage return (or a "]]>") in it closes the section around a
// character reference, so that no serialised form ever holds a line break of its own.
void AppendCdata(std::string& out, const char* text)
{
    out.append("<![CDATA[");
    for (const char* p = text; *p; ++p) {
        if (*p == '\r')
            out.append("]]>&#13;<![CDATA[");
        else if (p[0] == ']' && p[1] == ']' && p[2] == '>') {
            out.append("]]]]><![CDATA[>"); // "]]" ends one section, ">" starts the next
            p += 2;
        } else
            out.push_back(*p);
    }
    out.append("]]>");
}

void AppendEscapedAttribute(std::string& out, const char* text)
{
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '"':
            out.append("&quot;");
            break;
        case '\r':
            out.append("&#13;");
            break;
        case '\n':
            out.append("&#10;");
            break;
        case '\t':
            out.append("&#9;");
            break;
        default:
            out.push_back(*p);
        }
    }
}

void AppendAttributes(std::string& out, pugi::xml_node node)
{
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        out.push_back(' ');
        out.append(a.name());
        out.append("=\"");
        AppendEscapedAttribute(out, a.value());
        out.push_back('"');
    }
}

// The node written out with no added white space: start tag, content, end tag; an
// element without content in its short form.
void AppendRaw(std::string& out, pugi::xml_node top)
{
    pugi::xml_node current = top;
    while (current) {
        bool descend = false;
        switch (current.type()) {
        case pugi::node_element:
            out.push_back('<');
            out.append(current.name());
            AppendAttributes(out, current);
            if (current.first_child()) {
                out.push_back('>');
                descend = true;
            } else {
                out.append("/>");
            }
            break;
        case pugi::node_pcdata:
            AppendEscapedText(out, current.value());
            break;
        case pugi::node_cdata:
            AppendCdata(out, current.value());
            break;
        case pugi::node_declaration:
            out.append("<?xml");
            AppendAttributes(out, current);
            out.append("?>");
            break;
        default:
            break;
        }
        if (descend) {
            current = current.first_child();
            continue;
        }
        // Close every element whose last child this was.
        while (current != top && !current.next_sibling()) {
            current = current.parent();
            out.append("</");
            out.append(current.name());
            out.push_back('>');
        }
        current = current == top ? pugi::xml_node() : current.next_sibling();
    }
}

bool HasElementChild(pugi::xml_node node)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            return true;
    return false;
}

// The serialised text of a node in pieces, each handed to `sink` as soon as it is made,
// until sink returns false. For an element with child elements: its start tag, then each
// child raw on a line of its own (CR LF and a tab before it), then its end tag on a line
// of its own; for anything else the raw form on one line.
template <typename Sink> void SerialiseInPieces(pugi::xml_node node, Sink&& sink)
{
    std::string piece;
    if (node.type() == pugi::node_element && HasElementChild(node)) {
        piece.push_back('<');
        piece.append(node.name());
        AppendAttributes(piece, node);
        piece.push_back('>');
        if (!sink(piece))
            return;
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            piece.assign("\r\n\t");
            AppendRaw(piece, c);
            if (!sink(piece))
                return;
        }
        piece.assign("\r\n</");
        piece.append(node.name());
        piece.push_back('>');
        sink(piece);
    } else if (node.type() == pugi::node_document) {
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            if (IsHolder(c))
                continue;
            piece.assign(c == node.first_child() ? "" : "\r\n");
            AppendRaw(piece, c);
            if (!sink(piece))
                return;
        }
    } else {
        AppendRaw(piece, node);
        sink(piece);
    }
}

// Appends UTF-8 text, widening plain ASCII (the usual case) in place, without a temporary.
void AppendUtf8(QString& out, const char* text, size_t size)
{
    size_t ascii = 0;
    while (ascii < size && static_cast<unsigned char>(text[ascii]) < 0x80)
        ++ascii;
    if (ascii < size) {
        out.append(QString::fromUtf8(text, static_cast<qsizetype>(size)));
        return;
    }
    const qsizetype old = out.size();
    out.resize(old + static_cast<qsizetype>(size));
    char16_t* dest = reinterpret_cast<char16_t*>(out.data()) + old;
    for (size_t i = 0; i < size; ++i)
        dest[i] = static_cast<unsigned char>(text[i]);
}

// The length of text, or -1 when it holds a byte that would make a child's line differ
// from "\n\t<name>text</name>".
qsizetype PlainLength(const char* text)
{
    const char* p = text;
    for (; *p; ++p)
        switch (*p) {
        case '/':
        case '&':
        case '<':
        case '>':
        case '\t':
        case '\r':
            return -1;
        default:
            break;
        }
    return p - text;
}

// The text of every text and CDATA node below `node`, in document order.
void AppendDescendantText(std::string& out, pugi::xml_node node)
{
    for (pugi::xml_node c = node.first_child(); c; c = NextInSubtree(c, node))
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out.append(c.value());
}

bool IsLatin1Name(const QString& encoding)
{
    static const char* const names[] = {"iso-8859-1", "iso8859-1", "iso_8859-1",
                                        "latin1",     "latin-1",   "l1"};
    for (const char* name : names)
        if (encoding.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The encoding named by the declaration at the start of the raw bytes, if any; read
// before parsing so that every name of Latin-1 is honoured, not only those pugixml knows.
QString EncodingNamedIn(const QByteArray& bytes)
{
    const QByteArrayView head = QByteArrayView(bytes).first(qMin<qsizetype>(bytes.size(), 256));
    if (!head.startsWith("<?xml"))
        return QString();
    const qsizetype end = head.indexOf("?>");
    const QByteArrayView declaration = head.first(end < 0 ? head.size() : end);
    qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return QString();
    at += 8;
    const auto skipSpaces = [&] {
        while (at < declaration.size() && (declaration[at] == ' ' || declaration[at] == '\t' ||
                                           declaration[at] == '\r' || declaration[at] == '\n'))
            ++at;
    };
    skipSpaces();
    if (at >= declaration.size() || declaration[at] != '=')
        return QString();
    ++at;
    skipSpaces();
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return QString();
    const char quote = declaration[at++];
    const qsizetype close = declaration.indexOf(quote, at);
    if (close < 0)
        return QString();
    return QString::fromLatin1(declaration.sliced(at, close - at));
}

QString EncodingOf(const pugi::xml_document& doc)
{
    pugi::xml_node first = doc.first_child();
    if (first.type() == pugi::node_declaration) {
        QString name = FromUtf8(first.attribute("encoding").value()).trimmed().toLower();
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("utf-8");
}

// XML 1.0 (fifth edition) NameStartChar, without the colon.
bool IsNameStartChar(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c)
{
    return IsNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Deeper documents are saved without indentation.
constexpr int kMaxIndentedDepth = 64;

// A text sink for pugixml's own printer.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override
    {
        out_.append(static_cast<const char*>(data), size);
    }

private:
    std::string& out_;
};

} // namespace

// ---------------------------------------------------------------------------------
// XmlNode

QString XmlNode::nodeName() const
{
    const pugi::xml_node n = Node(impl_);
    switch (n.type()) {
    case pugi::node_element:
    case pugi::node_pi:
        return FromUtf8(n.name());
    case pugi::node_pcdata:
        return QStringLiteral("#text");
    case pugi::node_cdata:
        return QStringLiteral("#cdata-section");
    case pugi::node_comment:
        return QStringLiteral("#comment");
    case pugi::node_document:
        return QStringLiteral("#document");
    case pugi::node_declaration:
        return QStringLiteral("xml");
    case pugi::node_doctype:
        return QStringLiteral("#doctype");
    default:
        return QString();
    }
}

bool XmlNode::isElement() const
{
    return Node(impl_).type() == pugi::node_element;
}

QString XmlNode::text() const
{
    QString result;
    textInto(result);
    return result;
}

void XmlNode::textInto(QString& buffer) const
{
    buffer.resize(0);
    const pugi::xml_node n = Node(impl_);
    switch (n.type()) {
    case pugi::node_pcdata:
    case pugi::node_cdata:
        AppendUtf8(buffer, n.value(), std::strlen(n.value()));
        return;
    case pugi::node_element:
    case pugi::node_document:
        break;
    default:
        return;
    }
    // The usual entry: one text child and nothing else.
    const pugi::xml_node first = n.first_child();
    if (!first)
        return;
    if (!first.next_sibling() &&
        (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata)) {
        AppendUtf8(buffer, first.value(), std::strlen(first.value()));
        return;
    }
    std::string all;
    AppendDescendantText(all, n);
    AppendUtf8(buffer, all.data(), all.size());
}

QByteArrayView XmlNode::nodeNameUtf8() const
{
    return QByteArrayView(Node(impl_).name());
}

void XmlNode::setText(const QString& value)
{
    pugi::xml_node n = Node(impl_);
    const QByteArray utf8 = value.toUtf8();
    switch (n.type()) {
    case pugi::node_pcdata:
    case pugi::node_cdata:
        if (!n.set_value(utf8.constData()))
            throw Failure(QStringLiteral("cannot set the text of a node"));
        return;
    case pugi::node_element:
        break;
    default:
        throw Failure(QStringLiteral("this kind of node holds no text"));
    }
    if (n.first_child()) {
        pugi::xml_node holder = Holder(n);
        while (pugi::xml_node c = n.first_child())
            if (!holder.append_move(c))
                throw Failure(QStringLiteral("cannot replace the content of <%1>").arg(nodeName()));
    }
    if (utf8.isEmpty())
        return;
    pugi::xml_node t = n.append_child(pugi::node_pcdata);
    if (!t || !t.set_value(utf8.constData()))
        throw Failure(
            QStringLiteral("out of memory while setting the text of <%1>").arg(nodeName()));
}

std::vector<XmlNode> XmlNode::childNodes() const
{
    std::vector<XmlNode> result;
    const pugi::xml_node n = Node(impl_);
    const bool isDocument = n.type() == pugi::node_document; // only there can the holder be
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (!isDocument || !IsHolder(c))
            result.push_back(XmlNode(Handle(c)));
    return result;
}

QString XmlNode::xml() const
{
    const pugi::xml_node n = Node(impl_);
    if (!n)
        return QString();
    std::string out;
    SerialiseInPieces(n, [&](const std::string& piece) {
        out.append(piece);
        return true;
    });
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
}

qsizetype XmlNode::forEachInnerLine(const std::function<bool(const InnerLine&)>& take) const
{
    const pugi::xml_node n = Node(impl_);
    if (!n)
        return 0;
    if (n.type() != pugi::node_element || !HasElementChild(n))
        return 1; // xml() is the raw form on one line
    qsizetype lines = 2;
    std::string piece;
    InnerLine line;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling(), ++lines) {
        const pugi::xml_node text = c.first_child();
        qsizetype nameLength = -1;
        qsizetype textLength = -1;
        line.plain = c.type() == pugi::node_element && !c.first_attribute() &&
                     text.type() == pugi::node_pcdata && !text.next_sibling() &&
                     (nameLength = PlainLength(c.name())) >= 0 &&
                     (textLength = PlainLength(text.value())) >= 0;
        if (line.plain) {
            line.name = QByteArrayView(c.name(), nameLength);
            line.text = QByteArrayView(text.value(), textLength);
        } else {
            piece.assign("\n\t");
            AppendRaw(piece, c);
            line.line = QByteArrayView(piece.data(), static_cast<qsizetype>(piece.size()));
        }
        if (!take(line))
            return -1;
    }
    return lines;
}

void XmlNode::appendChild(const XmlNode& child)
{
    pugi::xml_node parent = Node(impl_);
    if (!parent || child.isNull() || parent.type() != pugi::node_element)
        throw Failure(QStringLiteral("a node can only be appended to an element"));
    if (!parent.append_move(Node(child.impl_)))
        throw Failure(
            QStringLiteral("cannot append <%1> to <%2>").arg(child.nodeName(), nodeName()));
}

void XmlNode::removeChild(const XmlNode& child)
{
    pugi::xml_node parent = Node(impl_);
    pugi::xml_node c = Node(child.impl_);
    if (!parent || !c || c.parent() != parent)
        throw Failure(
            QStringLiteral("<%1> is not a child of <%2>").arg(child.nodeName(), nodeName()));
    if (!Holder(parent).append_move(c))
        throw Failure(QStringLiteral("cannot remove <%1>").arg(child.nodeName()));
}

// ---------------------------------------------------------------------------------
// XmlDocument

struct XmlDocument::Impl {
    pugi::xml_document doc;
    QByteArray buffer; // the parsed bytes, which the document points into

    pugi::xml_node rootElement() const
    {
        for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element && !IsHolder(c))
                return c;
        return pugi::xml_node();
    }

    void clear()
    {
        doc.reset();
        buffer.clear();
    }

    // Parses the bytes in place (they become the document's own). False, and an empty
    // document, for anything that is not a well-formed document of at most kMaxFileSize.
    bool parse(QByteArray bytes)
    {
        clear();
        if (bytes.size() > kMaxFileSize)
            return false;
        const pugi::xml_encoding encoding =
            IsLatin1Name(EncodingNamedIn(bytes)) ? pugi::encoding_latin1 : pugi::encoding_auto;
        buffer = std::move(bytes);
        const pugi::xml_parse_result result = doc.load_buffer_inplace(
            buffer.data(), static_cast<size_t>(buffer.size()), kParseFlags, encoding);
        if (!result) {
            clear();
            return false;
        }

        // What pugixml lets through but a well-formed document cannot hold: a DOCTYPE
        // (refused outright, so no entity is ever expanded), a declaration anywhere but
        // first, more or less than one root element.
        int elements = 0;
        for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling()) {
            const bool bad = c.type() == pugi::node_doctype ||
                             (c.type() == pugi::node_declaration && c != doc.first_child()) ||
                             (c.type() == pugi::node_element && ++elements > 1);
            if (bad) {
                clear();
                return false;
            }
        }
        if (elements != 1) {
            clear();
            return false;
        }
        return true;
    }
};

XmlDocument::XmlDocument() : d_(std::make_unique<Impl>()) {}

XmlDocument::~XmlDocument() = default;

bool XmlDocument::load(const QString& path)
{
    d_->clear();
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        if (file.size() > kMaxFileSize)
            return false;
        // A device that reports no size is read up to one byte past the limit.
        QByteArray bytes = file.isSequential() ? file.read(kMaxFileSize + 1) : file.readAll();
        return d_->parse(std::move(bytes));
    } catch (...) {
        d_->clear();
        return false;
    }
}

bool XmlDocument::loadBytes(const QByteArray& bytes)
{
    try {
        return d_->parse(bytes);
    } catch (...) {
        d_->clear();
        return false;
    }
}

std::vector<XmlNode> XmlDocument::childNodes() const
{
    std::vector<XmlNode> result;
    for (pugi::xml_node c = d_->doc.first_child(); c; c = c.next_sibling())
        if (!IsHolder(c))
            result.push_back(XmlNode(Handle(c)));
    return result;
}

namespace {

// Walks a slash path level by level from the root element and calls `found` for every
// match in document order until it returns false. Each level looks only at the
// children of the matches of the level above, so the walk is linear in what it visits.
template <typename Found> void WalkPath(pugi::xml_node root, const QString& path, Found found)
{
    if (!root || path.isEmpty())
        return;
    std::vector<std::string> names;
    for (QStringView part : QStringView(path).split(u'/'))
        names.push_back(part.toUtf8().toStdString());
    if (names.front() != root.name())
        return;
    const size_t depth = names.size();
    if (depth == 1) {
        found(root);
        return;
    }
    // at[i]: the current candidate on level i (at[0] is the root element).
    std::vector<pugi::xml_node> at(depth);
    at[0] = root;
    size_t level = 1;
    at[1] = root.child(names[1].c_str());
    while (level >= 1) {
        if (!at[level]) {
            --level;
            if (level >= 1)
                at[level] = at[level].next_sibling(names[level].c_str());
            continue;
        }
        if (level == depth - 1) {
            if (!found(at[level]))
                return;
            at[level] = at[level].next_sibling(names[level].c_str());
            continue;
        }
        ++level;
        at[level] = at[level - 1].child(names[level].c_str());
    }
}

} // namespace

XmlNode XmlDocument::selectSingleNode(const QString& path) const
{
    XmlNode result;
    WalkPath(d_->rootElement(), path, [&](pugi::xml_node n) {
        result = XmlNode(Handle(n));
        return false;
    });
    return result;
}

std::vector<XmlNode> XmlDocument::selectNodes(const QString& path) const
{
    std::vector<XmlNode> result;
    WalkPath(d_->rootElement(), path, [&](pugi::xml_node n) {
        result.push_back(XmlNode(Handle(n)));
        return true;
    });
    return result;
}

XmlNode XmlDocument::createElement(const QString& name)
{
    if (!IsValidElementName(name))
        throw Failure(QStringLiteral("'%1' is not a valid element name").arg(name));
    pugi::xml_node holder = Holder(d_->doc);
    pugi::xml_node element = holder.append_child(name.toUtf8().constData());
    if (!element)
        throw Failure(QStringLiteral("out of memory while creating <%1>").arg(name));
    return XmlNode(Handle(element));
}

void XmlDocument::save(const QString& path) const
{
    // Indented for a person to read, unless the nesting is so deep that the indentation
    // alone would grow with the square of the depth.
    int depth = 0;
    int deepest = 0;
    for (pugi::xml_node c = d_->doc.first_child(); c && deepest <= kMaxIndentedDepth;) {
        if (c.first_child()) {
            c = c.first_child();
            deepest = std::max(deepest, ++depth);
            continue;
        }
        while (c && !c.next_sibling()) {
            c = c.parent();
            --depth;
        }
        if (c)
            c = c.next_sibling();
    }
    const unsigned flags = deepest <= kMaxIndentedDepth ? pugi::format_indent : pugi::format_raw;

    std::string out;
    StringWriter writer(out);
    for (pugi::xml_node c = d_->doc.first_child(); c; c = c.next_sibling())
        if (!IsHolder(c))
            c.print(writer, "\t", flags, pugi::encoding_utf8);
    const QString text = QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
    const QByteArray bytes =
        IsLatin1Name(declaredEncoding()) ? ToLatin1Strict(text) : text.toUtf8();
    WriteFileAtomically(path, bytes);
}

QString XmlDocument::declaredEncoding() const
{
    return EncodingOf(d_->doc);
}

// ---------------------------------------------------------------------------------
// Free functions

bool IsValidElementName(const QString& name)
{
    if (name.isEmpty())
        return false;
    const qsizetype size = name.size();
    bool first = true;
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = name.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= size || !name.at(i + 1).isLowSurrogate())
                return false;
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
        if (first ? !IsNameStartChar(c) : !IsNameChar(c))
            return false;
        first = false;
    }
    return true;
}

QString EscapeXmlText(const QString& text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    const QChar* data = text.constData();
    while (i < size && data[i] != u'&' && data[i] != u'<' && data[i] != u'>')
        ++i;
    if (i == size)
        return text; // nothing to escape: shares the text given
    QString out;
    out.reserve(size + 16);
    out.append(data, i);
    for (; i < size; ++i) {
        switch (data[i].unicode()) {
        case u'&':
            out.append(QLatin1String("&amp;"));
            break;
        case u'<':
            out.append(QLatin1String("&lt;"));
            break;
        case u'>':
            out.append(QLatin1String("&gt;"));
            break;
        default:
            out.append(data[i]);
        }
    }
    return out;
}

QByteArray ToLatin1Strict(const QString& text)
{
    const qsizetype size = text.size();
    const char16_t* data = reinterpret_cast<const char16_t*>(text.utf16());
    QByteArray out(size, Qt::Uninitialized);
    char* dest = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        if (c > 0xFF) {
            const qsizetype length = QChar::isHighSurrogate(c) && i + 1 < size ? 2 : 1;
            throw Failure(QStringLiteral("the character %1 (U+%2) cannot be written as ISO-8859-1")
                              .arg(text.mid(i, length))
                              .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')));
        }
        dest[i] = static_cast<char>(c);
    }
    return out;
}

struct AtomicFileWriter::Impl {
    explicit Impl(const QString& p) : path(p), file(p) {}

    [[noreturn]] void fail(const QString& reason)
    {
        file.cancelWriting();
        throw Failure(QStringLiteral("cannot write %1: %2").arg(path, reason));
    }

    QString path;
    QSaveFile file;
    qint64 written = 0;
};

AtomicFileWriter::AtomicFileWriter(const QString& path) : d_(std::make_unique<Impl>(path))
{
    // Never fall back to writing over the file in place: that is exactly what must not happen.
    d_->file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a full disk) shows in write() itself: a failure
    // of the flush inside commit() would go unnoticed and a cut file would be renamed
    // into place.
    if (!d_->file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Failure(QStringLiteral("cannot create a new file beside %1: %2")
                          .arg(path, d_->file.errorString()));
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (d_->file.isOpen())
        d_->file.cancelWriting();
}

void AtomicFileWriter::write(QByteArrayView bytes)
{
    if (!d_->file.isOpen())
        throw Failure(QStringLiteral("%1 is already closed").arg(d_->path));
    if (d_->file.write(bytes.data(), bytes.size()) != bytes.size())
        d_->fail(d_->file.errorString());
    d_->written += bytes.size();
}

void AtomicFileWriter::commit()
{
    QSaveFile& file = d_->file;
    if (!file.isOpen())
        throw Failure(QStringLiteral("%1 is already closed").arg(d_->path));
    if (!file.flush() || file.size() != d_->written)
        d_->fail(file.errorString());
#ifndef _WIN32
    // The content must be on the disk before the new name points at it.
    if (::fsync(file.handle()) != 0)
        d_->fail(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    if (!file.commit())
        throw Failure(QStringLiteral("cannot write %1: %2").arg(d_->path, file.errorString()));
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    AtomicFileWriter writer(path);
    writer.write(bytes);
    writer.commit();
}

} // namespace sverzo
