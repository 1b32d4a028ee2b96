// The material-list rules: deleting, adding, judging a new name, and when the table is
// read and saved.

#include <cctype>
#include <functional>
#include <string>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "NotationScope.h"
#include "calc/MaterialBook.h"
#include "common/AppState.h"
#include "common/Failure.h"

using namespace sverzo;

namespace {

MaterialTable Three()
{
    return {{QStringLiteral("A"), QStringLiteral("1")},
            {QStringLiteral("B"), QStringLiteral("2")},
            {QStringLiteral("C"), QStringLiteral("3")}};
}

QStringList Names(const MaterialTable& table)
{
    QStringList names;
    for (const MaterialRow& row : table)
        names << row.name;
    return names;
}

// ---- deletion ----

struct DeleteCase {
    const char* name;
    MaterialTable table;
    int position;
    QStringList left; // empty: the deletion fails and changes nothing
};

class DeleteTable : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteTable, Delete)
{
    const DeleteCase& c = GetParam();
    MaterialBook book;
    book.aMaterials = c.table;
    if (c.left.isEmpty()) {
        EXPECT_THROW(book.Delete(c.position), Failure);
        EXPECT_EQ(book.aMaterials, c.table);
        EXPECT_FALSE(book.bChanged);
    } else {
        book.Delete(c.position);
        EXPECT_EQ(Names(book.aMaterials), c.left);
        EXPECT_TRUE(book.bChanged);
    }
}

// clang-format off
const DeleteCase kDeletes[] = {
    {"first row", Three(), 0, {"B", "C"}},
    {"middle row keeps the order", Three(), 1, {"A", "C"}},
    {"last row", Three(), 2, {"A", "B"}},
    {"the only material stays", {{"Solo", "1"}}, 0, {}},
    {"past the end", Three(), 3, {}},
    {"negative position", Three(), -1, {}},
    {"empty table", {}, 0, {}},
    {"a row without resistivity makes the table unusable", {{"A", "1"}, {"B", ""}}, 0, {}},
};
// clang-format on

std::string CaseName(const char* text)
{
    std::string name;
    for (const char* p = text; *p != '\0'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteTable, ::testing::ValuesIn(kDeletes),
                         [](const auto& info) { return CaseName(info.param.name); });

// ---- names ----

struct NameCase {
    const char* name;
    const char* typed;
    MaterialBook::NameVerdict verdict;
};

using V = MaterialBook::NameVerdict;

// clang-format off
const NameCase kNames[] = {
    {"empty or cancelled", "", V::Empty},
    {"digits", "12", V::Number},
    {"digits with spaces around", " 12 ", V::Number},
    {"decimal with the user's separator", "1,5", V::Number},
    {"grouped thousands", "1.000", V::Number},
    {"negative", "-3", V::Number},
    {"exponent", "2E3", V::Number},
    {"plain name", "Kanthal", V::Accepted},
    {"underscores and digits inside", "NiCr_80_20", V::Accepted},
    {"full stop inside", "Ni.Cr", V::Accepted},
    {"Latin-1 letter", "Ottone_è", V::Accepted},
    {"inner space", "Filo Nuovo", V::NotStorable},
    {"spaces around a word", " Rame ", V::NotStorable},
    {"digits then letters", "1abc", V::NotStorable},
    {"leading full stop", ".Rame", V::NotStorable},
    {"leading hyphen", "-Rame", V::NotStorable},
    {"ampersand", "a&b", V::NotStorable},
    {"angle bracket", "a<b", V::NotStorable},
    {"colon", "ns:Rame", V::NotStorable},
    {"beyond ISO-8859-1", "Ωmega", V::NotStorable},
};
// clang-format on

class NameTable : public ::testing::TestWithParam<NameCase> {
protected:
    test::ItalianNotation notation_;
};

TEST_P(NameTable, Judge)
{
    EXPECT_EQ(MaterialBook::JudgeName(QString::fromUtf8(GetParam().typed)), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameTable, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return CaseName(info.param.name); });

// ---- addition ----

TEST(MaterialBookAdd, AppendsAsTypedAndMarksTheChange)
{
    MaterialBook book;
    book.aMaterials = Three();
    book.Add(QStringLiteral("FeCrAl"), QStringLiteral("-"));
    book.Add(QStringLiteral("A"), QStringLiteral("9"));
    EXPECT_EQ(Names(book.aMaterials), QStringList({"A", "B", "C", "FeCrAl", "A"}));
    EXPECT_EQ(book.aMaterials[3].resistivity, QStringLiteral("-"));
    EXPECT_TRUE(book.bChanged);
}

TEST(MaterialBookAdd, RefusedOnATableThatIsNotUsable)
{
    MaterialBook book;
    EXPECT_THROW(book.Add(QStringLiteral("A"), QStringLiteral("1")), Failure);
    EXPECT_TRUE(book.aMaterials.empty());
    EXPECT_FALSE(book.bChanged);
}

// ---- the changes a save applies ----

struct ChangesCase {
    const char* name;
    std::function<void(MaterialBook&)> edit; // on a book that read A, B, C
    QStringList added;
    QStringList deleted;
};

class ChangesTable : public ::testing::TestWithParam<ChangesCase> {};

TEST_P(ChangesTable, AreTheWindowsOwn)
{
    MaterialBook book;
    book.aMaterials = Three();
    GetParam().edit(book);
    const ListChanges changes = book.Changes();
    EXPECT_EQ(Names(changes.added), GetParam().added);
    EXPECT_EQ(QStringList(changes.deleted.begin(), changes.deleted.end()), GetParam().deleted);
}

const auto kAddX = [](MaterialBook& b) { b.Add(QStringLiteral("X"), QStringLiteral("9")); };
const auto kDeleteB = [](MaterialBook& b) { b.Delete(1); };

// clang-format off
const ChangesCase kChanges[] = {
    {"nothing", [](MaterialBook&) {}, {}, {}},
    {"an addition", kAddX, {"X"}, {}},
    {"a deletion", kDeleteB, {}, {"B"}},
    {"both", [](MaterialBook& b) { kDeleteB(b); kAddX(b); }, {"X"}, {"B"}},
    {"an addition deleted again is none",
     [](MaterialBook& b) { kAddX(b); b.Delete(3); }, {}, {}},
    {"a row read before the additions deleted",
     [](MaterialBook& b) { kAddX(b); b.Delete(0); }, {"X"}, {"A"}},
    {"deleted and added again under its name: the name stays",
     [](MaterialBook& b) { kDeleteB(b); b.Add(QStringLiteral("B"), QStringLiteral("7")); }, {"B"}, {}},
    {"one of two rows of a name deleted: the name stays",
     [](MaterialBook& b) { b.Add(QStringLiteral("A"), QStringLiteral("5")); b.Delete(0); }, {"A"}, {}},
    {"a name deleted twice is noted once",
     [](MaterialBook& b) { b.aMaterials.push_back({"B", "8"}); kDeleteB(b); b.Delete(2); }, {}, {"B"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, ChangesTable, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return CaseName(info.param.name); });

// ---- opening and saving, on a real data file ----

class MaterialBookFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        App().AppFolder = dir_.path();
        Write("<A>1</A><B>2</B>");
    }
    void TearDown() override { ResetAppState(); }

    void Write(const QByteArray& entries)
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<Config>\r\n   <PRG>\r\n"
                   "       <WriteLog>False</WriteLog>\r\n       <Decimal>2</Decimal>\r\n"
                   "   </PRG>\r\n   <Res>\r\n" +
                   entries + "\r\n   </Res>\r\n   <FatT>\r\n   </FatT>\r\n</Config>\r\n");
    }
    QString Path() const { return QDir(dir_.path()).filePath(QStringLiteral("Prog_Data.xml")); }
    QByteArray Bytes() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    test::ItalianNotation notation_;
    QTemporaryDir dir_;
};

TEST_F(MaterialBookFile, OpeningReadsTheListAfresh)
{
    MaterialBook book;
    EXPECT_EQ(book.Open(dir_.path()), MaterialBook::Opening::Read);
    EXPECT_EQ(Names(book.aMaterials), QStringList({"A", "B"}));
    Write("<C>3</C>");
    EXPECT_EQ(book.Open(dir_.path()), MaterialBook::Opening::Read);
    EXPECT_EQ(Names(book.aMaterials), QStringList({"C"}));
}

TEST_F(MaterialBookFile, SaveWritesOnlyWhenChanged)
{
    MaterialBook book;
    book.Open(dir_.path());
    const QByteArray before = Bytes();
    EXPECT_TRUE(book.SaveChanges(dir_.path()));
    EXPECT_EQ(Bytes(), before);

    book.Add(QStringLiteral("Kanthal"), QStringLiteral("0,0000014"));
    book.Delete(0);
    EXPECT_TRUE(book.SaveChanges(dir_.path()));
    EXPECT_FALSE(book.bChanged);
    EXPECT_TRUE(Bytes().contains("<Kanthal>0,0000014</Kanthal>"));
    EXPECT_FALSE(Bytes().contains("<A>"));
}

TEST_F(MaterialBookFile, DeletedAndAddedAgainUnderTheSameNameKeepsTheOldValue)
{
    MaterialBook book;
    book.Open(dir_.path());
    book.Delete(1);
    book.Add(QStringLiteral("B"), QStringLiteral("7"));
    EXPECT_TRUE(book.SaveChanges(dir_.path()));
    EXPECT_TRUE(Bytes().contains("<B>2</B>"));
    EXPECT_FALSE(Bytes().contains("<B>7</B>"));
}

// After a save, the next one applies only what changed since.
TEST_F(MaterialBookFile, ASavedChangeIsNotAppliedAgain)
{
    MaterialBook book;
    book.Open(dir_.path());
    book.Add(QStringLiteral("Kanthal"), QStringLiteral("0,0000014"));
    ASSERT_TRUE(book.SaveChanges(dir_.path()));
    Write("<A>1</A><B>2</B>"); // the user removes Kanthal by hand
    book.Delete(0);
    ASSERT_TRUE(book.SaveChanges(dir_.path()));
    EXPECT_FALSE(Bytes().contains("Kanthal"));
    EXPECT_FALSE(Bytes().contains("<A>"));
    EXPECT_TRUE(Bytes().contains("<B>2</B>"));
}

TEST_F(MaterialBookFile, FailedSaveKeepsTheChangesAndTheNextOpeningKeepsTheTable)
{
    MaterialBook book;
    book.Open(dir_.path());
    book.Add(QStringLiteral("Kanthal"), QStringLiteral("0,0000014"));
    ASSERT_TRUE(QFile::remove(Path()));

    QString reason;
    EXPECT_FALSE(book.SaveChanges(dir_.path(), &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(book.bChanged);

    // The file comes back with other content: the unsaved table is what stays, and the
    // save applies its change to what the file now holds.
    Write("<Z>9</Z>");
    EXPECT_EQ(book.Open(dir_.path()), MaterialBook::Opening::KeptUnsaved);
    EXPECT_EQ(Names(book.aMaterials), QStringList({"A", "B", "Kanthal"}));
    EXPECT_TRUE(book.SaveChanges(dir_.path()));
    EXPECT_FALSE(book.bChanged);
    EXPECT_TRUE(Bytes().contains("<Z>9</Z>"));
    EXPECT_TRUE(Bytes().contains("<Kanthal>0,0000014</Kanthal>"));
    EXPECT_EQ(book.Open(dir_.path()), MaterialBook::Opening::Read);
}

TEST_F(MaterialBookFile, UnreadableListIsReported)
{
    ASSERT_TRUE(QFile::remove(Path()));
    MaterialBook book;
    EXPECT_EQ(book.Open(dir_.path()), MaterialBook::Opening::ReadFailed);
}

} // namespace
