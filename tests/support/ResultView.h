#pragma once

// What a result box shows: a long number must be read from its first digits, so the box
// must show its text from the start however long it is.

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QString>
#include <QStyle>

#include <algorithm>

namespace sverzo::test {

// True when the box's text is wider than the room the box gives it (inside the frame and
// the line edit's two pixels of margin on each side).
inline bool TextOverflows(const QLineEdit* box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins margins = box->textMargins();
    const int room = box->width() - 2 * frame - 2 * 2 - margins.left() - margins.right();
    return box->fontMetrics().horizontalAdvance(box->text()) > room;
}

// True when the box's text is too long for it and the box shows it from its first
// character: its picture equals, over the first three characters, the picture of a twin
// box that holds only those three (which fit, so they cannot be scrolled away).
inline bool ShowsItsTextFromTheStart(QLineEdit* box)
{
    const QString text = box->text();
    const QFontMetrics metrics = box->fontMetrics();
    if (text.size() < 4 || !TextOverflows(box))
        return false; // the case proves nothing: the whole text fits
    QLineEdit twin(box->parentWidget());
    twin.setGeometry(box->geometry());
    twin.setFont(box->font());
    twin.setPalette(box->palette());
    twin.setFrame(box->hasFrame());
    twin.setAlignment(box->alignment());
    twin.setTextMargins(box->textMargins());
    twin.setReadOnly(box->isReadOnly());
    twin.setEnabled(box->isEnabled());
    twin.setText(text.left(3));
    twin.setCursorPosition(0);
    const QImage seen = box->grab().toImage();
    const QImage head = twin.grab().toImage();
    // Up to the third character's end less the margin, so the fourth is never in it.
    const int columns = std::min(metrics.horizontalAdvance(text.left(3)), seen.width());
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < columns; ++x) {
            if (seen.pixel(x, y) != head.pixel(x, y))
                return false;
        }
    }
    return true;
}

} // namespace sverzo::test
