#pragma once

#include "common/AppState.h"

namespace sverzo::test {

// The user's notation for as long as it lives: a comma for decimals and a full stop for
// grouping, whatever the machine's locale; the state is put back afterwards.
class ItalianNotation {
public:
    ItalianNotation()
    {
        ResetAppState();
        App().DecimalSeparator = QStringLiteral(",");
        App().GroupSeparator = QStringLiteral(".");
    }
    ~ItalianNotation() { ResetAppState(); }
};

} // namespace sverzo::test
