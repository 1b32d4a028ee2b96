#pragma once

// The names of the new files a save writes beside the file it replaces: ".<file name>.tmp-"
// and six random letters, so that a later save knows them for its own.

#include <QString>

namespace sverzo {

// A fresh temporary name for a new file that is to take fileName.
QString TemporaryName(const QString& fileName);

// Removes the temporaries that saves killed before their rename left in the folder, and
// nothing else.
void RemoveStaleTemporaries(const QString& folder, const QString& fileName);

} // namespace sverzo
