// The document model under the data file: what loads and what is refused, path
// selection, text and serialised text, element names, encodings and the atomic write.

#include "DataFileTest.h"

#include "common/Failure.h"
#include "datafile/XmlDocument.h"

#include <QDir>

#include <string>

using namespace sverzo;
using namespace datafile_test;

namespace {

QStringList Names(const std::vector<XmlNode>& nodes)
{
    QStringList names;
    for (const XmlNode& n : nodes)
        names << n.nodeName();
    return names;
}

QStringList Texts(const std::vector<XmlNode>& nodes)
{
    QStringList texts;
    for (const XmlNode& n : nodes)
        texts << n.text();
    return texts;
}

QByteArray Deep(int levels, const QByteArray& innermost)
{
    QByteArray bytes = "<Config><PRG>";
    for (int i = 0; i < levels; ++i)
        bytes += "<a>";
    bytes += innermost;
    for (int i = 0; i < levels; ++i)
        bytes += "</a>";
    bytes += "</PRG></Config>";
    return bytes;
}

} // namespace

// ---------------------------------------------------------------------------------
// Loading

struct RefusedCase {
    const char* name;
    QByteArray bytes;
};

class LoadRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(LoadRefuses, LeavesAnEmptyDocument)
{
    XmlDocument doc;
    EXPECT_FALSE(doc.loadBytes(GetParam().bytes));
    EXPECT_TRUE(doc.childNodes().empty());
    EXPECT_TRUE(doc.selectSingleNode(QStringLiteral("Config")).isNull());
    EXPECT_TRUE(doc.selectNodes(QStringLiteral("Config/Res")).empty());
}

INSTANTIATE_TEST_SUITE_P(
    IllFormedOrUnsafe, LoadRefuses,
    ::testing::Values(RefusedCase{"Empty", QByteArray()},
                      RefusedCase{"NotXml", Fixture("not_xml.xml")},
                      RefusedCase{"DoctypeWithEntities", Fixture("doctype_entities.xml")},
                      RefusedCase{"BareDoctype",
                                  "<!DOCTYPE Config><Config><Res><A>1</A></Res></Config>"},
                      RefusedCase{"TwoRootElements", "<Config/><Config/>"},
                      RefusedCase{"DeclarationNotFirst", "<Config/><?xml version=\"1.0\"?>"},
                      RefusedCase{"MismatchedTags", "<Config><Res></PRG></Config>"},
                      RefusedCase{"Unclosed", "<Config><Res><A>1</A>"},
                      RefusedCase{"UnclosedDeepNesting", Deep(100000, "").left(100000 * 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XmlDocumentLoad, MissingFileLeavesAnEmptyDocument)
{
    QTemporaryDir dir;
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes("<Config/>"));
    EXPECT_FALSE(doc.load(dir.filePath(QStringLiteral("nothing.xml"))));
    EXPECT_TRUE(doc.childNodes().empty());
    EXPECT_FALSE(doc.load(dir.path())); // a folder is not a file
}

TEST(XmlDocumentLoad, RefusesMoreThanTheLargestFileSize)
{
    QByteArray small = "<Config><PRG><Decimal>2</Decimal></PRG></Config>";
    small += QByteArray(1000, ' ');
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes(small)); // the same content loads when it is small

    QByteArray big = small;
    big += QByteArray(XmlDocument::kMaxFileSize + 1 - big.size(), ' ');
    EXPECT_FALSE(doc.loadBytes(big));
    EXPECT_TRUE(doc.childNodes().empty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.xml"));
    WriteBytes(path, big);
    EXPECT_FALSE(doc.load(path));
    EXPECT_TRUE(doc.selectSingleNode(QStringLiteral("Config/PRG/Decimal")).isNull());
}

TEST(XmlDocumentLoad, KeepsTheDeclarationFirstAndDropsCommentsAndWhiteSpace)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes(Fixture("messy.xml")));
    const std::vector<XmlNode> top = doc.childNodes();
    EXPECT_EQ(Names(top), QStringList({"xml", "Config"}));
    ASSERT_EQ(top.size(), 2u);
    EXPECT_FALSE(top[0].isElement());
    EXPECT_TRUE(top[1].isElement());
    EXPECT_EQ(Names(top[1].childNodes()), QStringList({"PRG", "Res", "FatT", "Res"}));
    const XmlNode res = doc.selectSingleNode(QStringLiteral("Config/Res"));
    EXPECT_EQ(Names(res.childNodes()), QStringList({"NiCr_80_20", "Obsoleto", "#cdata-section",
                                                    "Strano", QString::fromUtf8("Resistività")}));
}

TEST(XmlDocumentLoad, DeepNestingNeitherCrashesNorLosesText)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes(Deep(100000, "x")));
    const XmlNode prg = doc.selectSingleNode(QStringLiteral("Config/PRG"));
    ASSERT_FALSE(prg.isNull());
    EXPECT_EQ(prg.text(), QStringLiteral("x"));
    // "<a>" and "</a>" per level, the x, and "<PRG>\r\n\t" ... "\r\n</PRG>" around them.
    EXPECT_EQ(prg.xml().size(), 100000 * 7 + 1 + 16);
    EXPECT_TRUE(doc.selectSingleNode(QStringLiteral("Config/PRG/Decimal")).isNull());
}

// ---------------------------------------------------------------------------------
// Paths

TEST(XmlDocumentPath, SelectsEveryMatchInDocumentOrder)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes("<a><b><c>1</c><d>x</d></b><e><c>no</c></e>"
                              "<b><c>2</c><c>3</c></b><b/><b><c>4</c></b></a>"));
    EXPECT_EQ(Texts(doc.selectNodes(QStringLiteral("a/b/c"))), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(doc.selectSingleNode(QStringLiteral("a/b/c")).text(), QStringLiteral("1"));
    EXPECT_EQ(doc.selectNodes(QStringLiteral("a/b")).size(), 4u);
    EXPECT_EQ(doc.selectSingleNode(QStringLiteral("a")).nodeName(), QStringLiteral("a"));
}

TEST(XmlDocumentPath, StartsAtTheRootElementAndMatchesNamesExactly)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes(Fixture("three_entries.xml")));
    EXPECT_FALSE(doc.selectSingleNode(QStringLiteral("Config/Res/FeCrAl")).isNull());
    for (const char* path :
         {"Res", "Res/FeCrAl", "config/Res", "Config/res", "Config/Res/fecral", "", "Config/",
          "/Config/Res", "Config//Res", "Config/Res/FeCrAl/x", "Config/PRG/Res"})
        EXPECT_TRUE(doc.selectSingleNode(QString::fromUtf8(path)).isNull()) << path;
}

// ---------------------------------------------------------------------------------
// Text and serialised text

TEST(XmlNodeText, ConcatenatesEveryTextBelow)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes("<a>x<b>y<c>z</c></b><![CDATA[w&]]><d/>&amp;</a>"));
    EXPECT_EQ(doc.selectSingleNode(QStringLiteral("a")).text(), QStringLiteral("xyzw&&"));
    EXPECT_EQ(doc.selectSingleNode(QStringLiteral("a/d")).text(), QString());
}

TEST(XmlNodeText, SetTextReplacesTheWholeContent)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes("<a>x<b>y</b><c/></a>"));
    XmlNode a = doc.selectSingleNode(QStringLiteral("a"));
    const XmlNode b = doc.selectSingleNode(QStringLiteral("a/b"));
    a.setText(QStringLiteral("1<2"));
    EXPECT_EQ(a.text(), QStringLiteral("1<2"));
    EXPECT_EQ(a.xml(), QStringLiteral("<a>1&lt;2</a>"));
    EXPECT_EQ(b.nodeName(), QStringLiteral("b")); // a replaced child is still a valid handle
    a.setText(QString());
    EXPECT_EQ(a.xml(), QStringLiteral("<a/>"));
}

struct XmlCase {
    const char* name;
    QByteArray document;
    const char* path;
    QString expected;
};

class SerialisedText : public ::testing::TestWithParam<XmlCase> {};

TEST_P(SerialisedText, HasTheLineLayoutTheListReaderNeeds)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes(GetParam().document));
    const XmlNode node = doc.selectSingleNode(QString::fromUtf8(GetParam().path));
    ASSERT_FALSE(node.isNull());
    EXPECT_EQ(node.xml(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SerialisedText,
    ::testing::Values(
        XmlCase{
            "ChildrenOnLinesOfTheirOwn",
            "<Config><Res>\n  <A>1.5</A>\n  <B x=\"q&quot;\">2</B>\n  <C/><D></D>\n</Res></Config>",
            "Config/Res",
            "<Res>\r\n\t<A>1.5</A>\r\n\t<B x=\"q&quot;\">2</B>\r\n\t<C/>\r\n\t<D/>\r\n</Res>"},
        XmlCase{"EmptyElementInShortForm", "<Config><Res>\r\n   </Res></Config>", "Config/Res",
                "<Res/>"},
        XmlCase{"TextOnlyOnOneLine", "<Config><Res>abc</Res></Config>", "Config/Res",
                "<Res>abc</Res>"},
        XmlCase{"TextEscaped", "<Config><Res><A>&amp;&lt;&gt;\"'</A></Res></Config>", "Config/Res",
                "<Res>\r\n\t<A>&amp;&lt;&gt;\"'</A>\r\n</Res>"},
        XmlCase{"CarriageReturnKeptOffTheLineBreaks",
                "<Config><Res><A>1&#13;2</A><B>3</B></Res></Config>", "Config/Res",
                "<Res>\r\n\t<A>1&#13;2</A>\r\n\t<B>3</B>\r\n</Res>"},
        XmlCase{"NestedChildRaw", "<Config><Res><A> <B>1</B> <C>2</C> </A></Res></Config>",
                "Config/Res", "<Res>\r\n\t<A><B>1</B><C>2</C></A>\r\n</Res>"},
        XmlCase{"MixedContentEachChildOnItsLine", "<Config><Res>t<A>1</A></Res></Config>",
                "Config/Res", "<Res>\r\n\tt\r\n\t<A>1</A>\r\n</Res>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The line-by-line form must give exactly the lines of xml(): the list reader relies on it.
class InnerLines : public ::testing::TestWithParam<XmlCase> {};

TEST_P(InnerLines, AreTheLinesOfTheSerialisedText)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes(GetParam().document));
    const XmlNode node = doc.selectSingleNode(QString::fromUtf8(GetParam().path));
    ASSERT_FALSE(node.isNull());
    const QStringList lines = node.xml().split(QLatin1Char('\r'));
    QStringList inner;
    int plain = 0;
    const qsizetype count = node.forEachInnerLine([&](const XmlNode::InnerLine& line) {
        if (line.plain) {
            ++plain;
            const QString name = QString::fromUtf8(line.name);
            inner << "\n\t<" + name + ">" + QString::fromUtf8(line.text) + "</" + name + ">";
        } else {
            inner << QString::fromUtf8(line.line);
        }
        return true;
    });
    EXPECT_EQ(count, lines.size());
    EXPECT_EQ(inner, lines.mid(1, lines.size() - 2));
    EXPECT_EQ(plain, GetParam().expected.toInt()) << "entries handed over as name and text";
}

INSTANTIATE_TEST_SUITE_P(
    Documents, InnerLines,
    ::testing::Values(
        XmlCase{"PlainEntries", Fixture("three_entries.xml"), "Config/Res", "3"},
        XmlCase{"Latin1Names", Fixture("latin1_name.xml"), "Config/Res", "2"},
        XmlCase{"WhatIsNotPlain",
                "<Config><Res><A>1</A><B x=\"1\">2</B><C/><D>1/D</D><E>&amp;</E><F>\t1</F>"
                "<G><H>1</H></G><I>1<![CDATA[2]]></I><J><![CDATA[3]]></J>t</Res></Config>",
                "Config/Res", "1"},
        XmlCase{"CarriageReturnInText", "<Config><Res><A>1&#13;2</A></Res></Config>", "Config/Res",
                "0"},
        XmlCase{"NoChildElement", "<Config><Res>text</Res></Config>", "Config/Res", "0"},
        XmlCase{"NoChildAtAll", "<Config><Res/></Config>", "Config/Res", "0"},
        XmlCase{"NotAnElement", "<Config><Res><![CDATA[x]]></Res></Config>", "Config/Res", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SerialisedText, ACdataSectionNeverBreaksTheLine)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes("<Config><Res><A><![CDATA[x]]></A></Res></Config>"));
    XmlNode cdata = doc.selectSingleNode(QStringLiteral("Config/Res/A")).childNodes().at(0);
    cdata.setText(QStringLiteral("x\ry]]>z"));
    const QString xml = doc.selectSingleNode(QStringLiteral("Config/Res")).xml();
    EXPECT_EQ(xml,
              QStringLiteral("<Res>\r\n\t<A><![CDATA[x]]>&#13;<![CDATA[y]]]]><![CDATA[>z]]></A>"
                             "\r\n</Res>"));
    // Read back, the sections give the same text.
    XmlDocument again;
    ASSERT_TRUE(again.loadBytes(xml.toUtf8()));
    EXPECT_EQ(again.selectSingleNode(QStringLiteral("Res/A")).text(), QStringLiteral("x\ry]]>z"));
}

// ---------------------------------------------------------------------------------
// Element names, creating, appending, removing

struct NameCase {
    const char* name;
    QString text;
    bool valid;
};

class ElementName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ElementName, FollowsXmlNamesWithoutColon)
{
    EXPECT_EQ(IsValidElementName(GetParam().text), GetParam().valid);
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes("<Config/>"));
    if (GetParam().valid)
        EXPECT_EQ(doc.createElement(GetParam().text).nodeName(), GetParam().text);
    else
        EXPECT_THROW(doc.createElement(GetParam().text), Failure);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ElementName,
    ::testing::Values(NameCase{"Letters", "NiCr", true},
                      NameCase{"UnderscoreDigitsHyphenDot", "_Ni-Cr.80_20", true},
                      NameCase{"Latin1Letter", QString::fromUtf8("Resistività"), true},
                      NameCase{"Greek", QString::fromUtf8("Ωmega"), true},
                      NameCase{"MiddleDotInside", QString::fromUtf8("a·b"), true},
                      NameCase{"CombiningMarkInside", QString::fromUtf8("a\u0301"), true},
                      NameCase{"OutsideTheBasicPlane", QString::fromUtf8("\U00010000x"), true},
                      NameCase{"Empty", "", false}, NameCase{"Space", "NiCr 80", false},
                      NameCase{"Tab", "Ni\tCr", false}, NameCase{"LeadingDigit", "80NiCr", false},
                      NameCase{"LeadingHyphen", "-NiCr", false},
                      NameCase{"LeadingDot", ".NiCr", false},
                      NameCase{"LeadingMiddleDot", QString::fromUtf8("·a"), false},
                      NameCase{"Colon", "ni:Cr", false}, NameCase{"LeadingColon", ":a", false},
                      NameCase{"Markup", "a<b", false}, NameCase{"Ampersand", "a&b", false},
                      NameCase{"Slash", "Res/A", false},
                      NameCase{"MultiplicationSign", QString::fromUtf8("a×b"), false},
                      NameCase{"DivisionSign", QString::fromUtf8("a÷b"), false},
                      NameCase{"LoneSurrogate", QString(QChar(0xD800)) + "a", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XmlNodeTree, AppendsLastAndRemovesOnlyItsOwnChildren)
{
    XmlDocument doc;
    ASSERT_TRUE(
        doc.loadBytes("<Config><Res><A>1</A><B>2</B></Res><Other><C>3</C></Other></Config>"));
    XmlNode res = doc.selectSingleNode(QStringLiteral("Config/Res"));
    XmlNode other = doc.selectSingleNode(QStringLiteral("Config/Other"));
    XmlNode a = doc.selectSingleNode(QStringLiteral("Config/Res/A"));
    const XmlNode c = doc.selectSingleNode(QStringLiteral("Config/Other/C"));

    XmlNode n = doc.createElement(QStringLiteral("N"));
    n.setText(QStringLiteral("9"));
    res.appendChild(n);
    EXPECT_EQ(Names(res.childNodes()), QStringList({"A", "B", "N"}));

    EXPECT_THROW(res.removeChild(c), Failure);
    res.removeChild(a);
    EXPECT_EQ(Names(res.childNodes()), QStringList({"B", "N"}));
    EXPECT_THROW(res.removeChild(a), Failure); // no longer a child
    EXPECT_EQ(a.text(), QStringLiteral("1"));  // but still a valid handle
    other.appendChild(a);
    EXPECT_EQ(Names(other.childNodes()), QStringList({"C", "A"}));

    XmlNode config = doc.selectSingleNode(QStringLiteral("Config"));
    EXPECT_THROW(res.appendChild(config), Failure); // an ancestor cannot become a child
    EXPECT_THROW(XmlNode().appendChild(n), Failure);
}

TEST(XmlNodeTree, UnattachedElementsAreNotPartOfTheDocument)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes(Fixture("three_entries.xml")));
    XmlNode res = doc.selectSingleNode(QStringLiteral("Config/Res"));
    doc.createElement(QStringLiteral("Loose")).setText(QStringLiteral("1"));
    res.removeChild(doc.selectSingleNode(QStringLiteral("Config/Res/FeCrAl")));
    EXPECT_EQ(Names(doc.childNodes()), QStringList({"xml", "Config"}));
    doc.save(path);
    const QByteArray saved = ReadBytes(path);
    EXPECT_FALSE(saved.contains("Loose"));
    EXPECT_FALSE(saved.contains("FeCrAl"));
    XmlDocument again;
    ASSERT_TRUE(again.load(path));
    EXPECT_EQ(Names(again.childNodes()), QStringList({"xml", "Config"}));
    EXPECT_EQ(Names(again.selectSingleNode(QStringLiteral("Config/Res")).childNodes()),
              QStringList({"NiCr_80_20", "Constantana"}));
}

// ---------------------------------------------------------------------------------
// Encodings and saving

TEST(XmlDocumentEncoding, NamesTheDeclaredEncodingInLowerCase)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes(Fixture("latin1_name.xml")));
    EXPECT_EQ(doc.declaredEncoding(), QStringLiteral("iso-8859-1"));
    ASSERT_TRUE(doc.loadBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE0</a>"));
    EXPECT_EQ(doc.declaredEncoding(), QStringLiteral("iso-8859-1"));
    EXPECT_EQ(doc.selectSingleNode(QStringLiteral("a")).text(), QString::fromUtf8("à"));
    ASSERT_TRUE(doc.loadBytes("<a>\xC3\xA0</a>"));
    EXPECT_EQ(doc.declaredEncoding(), QStringLiteral("utf-8"));
    EXPECT_EQ(doc.selectSingleNode(QStringLiteral("a")).text(), QString::fromUtf8("à"));
}

TEST(XmlDocumentSave, Latin1StaysLatin1)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes(Fixture("latin1_name.xml")));
    ASSERT_FALSE(doc.selectSingleNode(QString::fromUtf8("Config/Res/Resistività")).isNull());
    doc.save(path);
    const QByteArray saved = ReadBytes(path);
    EXPECT_TRUE(saved.contains("<Resistivit\xE0>"));
    EXPECT_FALSE(saved.contains("\xC3\xA0"));
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"));
    XmlDocument again;
    ASSERT_TRUE(again.load(path));
    EXPECT_FALSE(again.selectSingleNode(QString::fromUtf8("Config/Res/Resistività")).isNull());
}

TEST(XmlDocumentSave, Utf8StaysUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    XmlDocument doc;
    ASSERT_TRUE(doc.loadBytes(Fixture("utf8_names.xml")));
    doc.save(path);
    const QByteArray saved = ReadBytes(path);
    EXPECT_TRUE(saved.contains("<\xCE\xA9mega>"));
    EXPECT_TRUE(saved.contains("<Resistivit\xC3\xA0>"));
}

TEST(XmlDocumentSave, ACharacterLatin1CannotHoldLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    const QByteArray old = Fixture("three_entries.xml");
    WriteBytes(path, old);
    XmlDocument doc;
    ASSERT_TRUE(doc.load(path));
    doc.selectSingleNode(QStringLiteral("Config/PRG/Decimal")).setText(QString::fromUtf8("Ω"));
    EXPECT_THROW(doc.save(path), Failure);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"out.xml"}));
}

TEST(XmlText, EscapesAmpersandAndAngleBracketsOnly)
{
    EXPECT_EQ(EscapeXmlText(QStringLiteral("a&b<c>d\"e'")),
              QStringLiteral("a&amp;b&lt;c&gt;d\"e'"));
    EXPECT_EQ(EscapeXmlText(QStringLiteral("&&")), QStringLiteral("&amp;&amp;"));
    EXPECT_EQ(EscapeXmlText(QStringLiteral("0,0000011")), QStringLiteral("0,0000011"));
    EXPECT_EQ(EscapeXmlText(QString()), QString());
}

TEST(XmlText, Latin1StrictRefusesWhatLatin1CannotHold)
{
    EXPECT_EQ(ToLatin1Strict(QString::fromUtf8("Resistività ÿ")),
              QByteArray("Resistivit\xE0 \xFF"));
    EXPECT_EQ(ToLatin1Strict(QString()), QByteArray());
    EXPECT_THROW(ToLatin1Strict(QString::fromUtf8("0,1 Ω")), Failure);
    EXPECT_THROW(ToLatin1Strict(QString::fromUtf8("€")), Failure);
    EXPECT_THROW(ToLatin1Strict(QString::fromUtf8("\U0001F600")), Failure);
}

// ---------------------------------------------------------------------------------
// Atomic write

TEST(AtomicWrite, ReplacesTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    WriteBytes(path, QByteArray(5000, 'x'));
    WriteFileAtomically(path, "short");
    EXPECT_EQ(ReadBytes(path), QByteArray("short"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"f.xml"}));
}

TEST(AtomicWrite, AFolderThatCannotBeWrittenThrows)
{
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    WriteBytes(notAFolder, "x");
    EXPECT_THROW(WriteFileAtomically(notAFolder + QStringLiteral("/f.xml"), "data"), Failure);
    EXPECT_EQ(ReadBytes(notAFolder), QByteArray("x"));
}

TEST(AtomicWrite, AWriterLeftUncommittedLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    WriteBytes(path, "old");
    {
        AtomicFileWriter writer(path);
        writer.write("new content");
    }
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"f.xml"}));

    AtomicFileWriter writer(path);
    writer.write("new ");
    writer.write("content");
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
    writer.commit();
    EXPECT_EQ(ReadBytes(path), QByteArray("new content"));
    EXPECT_THROW(writer.write("more"), Failure);
}

#ifndef _WIN32
TEST(AtomicWrite, AFullDiskThrowsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    const QByteArray old(300, 'o');
    WriteBytes(path, old);
    {
        FileSizeLimit full(100);
        ASSERT_TRUE(full.ok());
        EXPECT_THROW(WriteFileAtomically(path, QByteArray(1000, 'n')), Failure);
    }
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"f.xml"}));
}
#endif
