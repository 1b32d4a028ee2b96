/*
 * Keeps the list of wire materials in memory between the data file and whoever edits it: Open
 * fills the table, Add and Delete change it, SaveChanges writes it back. The flag bChanged ties
 * them together: an edit sets it, a successful save clears it, and while it is set Open leaves the
 * table alone. Add does not consult JudgeName, so the caller has to do so first.
 */
#include "calc/MaterialBook.h"

#include "common/AppState.h"
#include "common/Failure.h"
#include "common/NumberConv.h"
#include "common/modFunction.h"
#include "datafile/XmlDocument.h"
#include "datafile/Xml_Function.h"

namespace sverzo {

namespace {

bool IsNumber(const QString& text)
{
    try {
        TextToDouble(text);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// The data file is ISO-8859-1: a name with a character beyond it cannot be written.
bool FitsLatin1(const QString& text)
{
    for (QChar c : text) {
        // A character beyond the 16-bit range arrives as two surrogates, both above 0xFF, so it is
        // refused too.
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

QString MaterialListPath()
{
    return QStringLiteral("Config/Res");
}

MaterialBook::Opening MaterialBook::Open(const QString& folder)
{
    // Reading now would replace edits that are not on disk yet.
    if (bChanged)
        return Opening::KeptUnsaved;
    if (GetArrayNode(folder, DataFileName(), MaterialListPath(), aMaterials))
        return Opening::Read;
    return Opening::ReadFailed;
}

void MaterialBook::RequireUsable(const MaterialTable& table)
{
    if (table.empty())
        throw Failure(QStringLiteral("la tabella dei materiali è vuota"));
    for (const MaterialRow& row : table) {
        if (row.resistivity.isEmpty())
            throw Failure(QStringLiteral("il materiale ") + row.name +
                          QStringLiteral(" non ha resistività"));
    }
}

void MaterialBook::Delete(int position)
{
    RequireUsable(aMaterials);
    const auto row = static_cast<std::size_t>(position);
    if (position < 0 || row >= aMaterials.size())
        throw Failure(QStringLiteral("nessun materiale alla posizione ") + IntToText(position));
    // RequireUsable refuses an empty table, so once the last row was gone neither Add nor Delete
    // could work again.
    if (aMaterials.size() == 1)
        throw Failure(QStringLiteral("l'ultimo materiale della lista non può essere eliminato"));

    // Built aside and moved in at the end, so that running out of memory leaves the table and the
    // flag as they were.
    MaterialTable rebuilt;
    rebuilt.reserve(aMaterials.size() - 1);
    for (std::size_t i = 0; i < aMaterials.size(); ++i) {
        if (i != row)
            rebuilt.push_back(aMaterials[i]);
    }
    aMaterials = std::move(rebuilt);
    bChanged = true;
}

MaterialBook::NameVerdict MaterialBook::JudgeName(const QString& name) const
{
    if (name.isEmpty())
        return NameVerdict::Empty;
    // A number would be taken for a value, not for a name.
    if (IsNumber(name))
        return NameVerdict::Number;
    // Refused now rather than at the save, where it would sink every other change.
    if (!IsValidElementName(name) || !FitsLatin1(name))
        return NameVerdict::NotStorable;
    // The comparison is exact: names that differ only in case count as two.
    for (const MaterialRow& row : aMaterials) {
        if (row.name == name)
            return NameVerdict::Duplicate;
    }
    return NameVerdict::Accepted;
}

void MaterialBook::Add(const QString& name, const QString& resistivity)
{
    RequireUsable(aMaterials);
    MaterialTable grown = aMaterials;
    grown.push_back({name, resistivity});
    aMaterials = std::move(grown);
    bChanged = true;
}

bool MaterialBook::SaveChanges(const QString& folder, QString* reason)
{
    if (!bChanged)
        return true;
    if (App().bLog)
        WriteLogLine(QStringLiteral("Salvataggio configurazione"), true);
    if (!SetArrayNode(folder, DataFileName(), aMaterials, MaterialListPath(), reason))
        return false;
    // Reached only after a successful write; after a failed one the flag stays set and the next
    // call tries again.
    bChanged = false;
    return true;
}

} // namespace sverzo
