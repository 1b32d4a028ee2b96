#pragma once

// What a user does to a window's fields with the mouse and the keys: picks an entry of a
// drop-down list, and types over the text of a field. For use inside a Qt Test function
// (a failed step fails the test).

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace sverzo::test {

// Picks an entry of a drop-down list the way a user does: open it, go to the entry,
// press Enter.
inline void PickEntry(QComboBox* list, const QString& entry)
{
    const int row = list->findText(entry);
    QVERIFY2(row >= 0, qPrintable(entry));
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentText(), entry);
}

// Replaces a field's text by typing, as after a click that selects it; the keys pass the
// field's own filter.
inline void TypeOver(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace sverzo::test
