/*
 * Places controls given in twips and finds the scale at which their captions fit in the current
 * fonts. FitFactor raises the factor from 1.0, Misfits scales each row and lets CaptionFits pick
 * the test for the control's class, and Apply sets the geometry. Measuring works on proposed
 * sizes, so no widget moves before Apply.
 */
#include "common/widgets/TwipLayout.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace sverzo {

namespace {

// Largest factor tried; a font that needs more is not a font anyone reads a form in.
constexpr double kMaxFactor = 4.0;
constexpr double kFactorStep = 0.01;

QSize Scaled(const TwipRow& row, double factor)
{
    return {TwipsToPixels(row.width, factor), TwipsToPixels(row.height, factor)};
}

bool LabelFits(const QLabel* label, QSize size)
{
    if (label->text().isEmpty())
        return true;
    const QMargins m = label->contentsMargins();
    // QLabel keeps its margin on both sides, besides the contents margins.
    const int extra = 2 * label->margin();
    const QRect room(0, 0, size.width() - m.left() - m.right() - extra,
                     size.height() - m.top() - m.bottom() - extra);
    const QFontMetrics fm(label->font());
    // A carriage return breaks the line the way the label shows it.
    QString text = label->text();
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    int flags = Qt::TextExpandTabs;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // The great height leaves the text free to run down as far as it needs, so the result tells
    // the true height. The width still has to be checked when wrapping, since a single word wider
    // than the room is not broken.
    const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
    return need.width() <= room.width() && need.height() <= room.height();
}

bool ButtonFits(const QPushButton* button, QSize size)
{
    const QFontMetrics fm(button->font());
    QString text = button->text();
    // The ampersand marks the shortcut letter and takes no room on the button.
    text.remove(QLatin1Char('&'));
    const QStyle* style = button->style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return fm.horizontalAdvance(text) + 2 * margin <= size.width()
        && fm.height() + 2 * frame <= size.height();
}

bool CheckBoxFits(const QCheckBox* box, QSize size)
{
    const QFontMetrics fm(box->font());
    const QStyle* style = box->style();
    const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
    const int spacing = style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
    QString text = box->text();
    text.remove(QLatin1Char('&'));
    return indicator + spacing + fm.horizontalAdvance(text) <= size.width()
        && fm.height() <= size.height();
}

bool GroupBoxFits(const QGroupBox* frame, QSize size)
{
    const QFontMetrics fm(frame->font());
    // The title sits on the frame line, with a little room on either side.
    const int titleRoom = size.width() - 2 * fm.averageCharWidth() - 8;
    return fm.horizontalAdvance(frame->title()) <= titleRoom && fm.height() <= size.height();
}

// A text box or list must show one full line of text inside its frame.
bool OneLineFits(const QWidget* box, QSize size)
{
    const QFontMetrics fm(box->font());
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    return fm.height() + 2 * frame <= size.height();
}

} // namespace

// Rounds to the nearest pixel. Position and size are rounded separately, so a control's right edge
// can lie a pixel away from its own rounded twip position.
int TwipsToPixels(int twips, double factor)
{
    return static_cast<int>(std::lround(twips * factor / kTwipsPerPixel));
}

// The rows point to their controls without owning them, so the controls must still exist whenever
// the layout measures or applies. The client may be null, in which case only the controls are
// placed.
TwipLayout::TwipLayout(QWidget* client, int clientWidthTwips, int clientHeightTwips,
                       std::vector<TwipRow> rows)
    : client_(client), clientWidth_(clientWidthTwips), clientHeight_(clientHeightTwips),
      rows_(std::move(rows))
{
}

bool TwipLayout::CaptionFits(const QWidget* control, QSize size)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return LabelFits(label, size);
    if (auto* button = qobject_cast<const QPushButton*>(control))
        return ButtonFits(button, size);
    if (auto* box = qobject_cast<const QCheckBox*>(control))
        return CheckBoxFits(box, size);
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return GroupBoxFits(frame, size);
    // Only the height counts here, because the text in such a box can change and be longer than
    // the box.
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control))
        return OneLineFits(control, size);
    // Other kinds of widget count as fitting, so they never raise the factor.
    return true;
}

std::vector<const QWidget*> TwipLayout::Misfits(double factor) const
{
    std::vector<const QWidget*> misfits;
    for (const TwipRow& row : rows_) {
        if (!CaptionFits(row.control, Scaled(row, factor)))
            misfits.push_back(row.control);
    }
    return misfits;
}

double TwipLayout::FitFactor() const
{
    // Grow in small steps until every caption fits: captions that wrap do not grow
    // in proportion, so no single ratio would do.
    double factor = 1.0;
    // If the last caption needs 1.255, the loop stops at about 1.26. Each step measures the rows
    // again, up to some 300 times before the cap.
    while (factor < kMaxFactor && !Misfits(factor).empty())
        factor += kFactorStep;
    // Added steps of 0.01 are not exact in binary and may pass the cap slightly. At the cap some
    // captions may still not fit; Misfits tells which.
    return std::min(factor, kMaxFactor);
}

QSize TwipLayout::ClientSize(double factor) const
{
    return {TwipsToPixels(clientWidth_, factor), TwipsToPixels(clientHeight_, factor)};
}

void TwipLayout::Apply(double factor)
{
    for (const TwipRow& row : rows_) {
        // The position is relative to the control's parent, so the twips in a row must be measured
        // from that parent's corner.
        row.control->setGeometry(TwipsToPixels(row.left, factor), TwipsToPixels(row.top, factor),
                                 TwipsToPixels(row.width, factor),
                                 TwipsToPixels(row.height, factor));
    }
    // A fixed size also keeps the user from resizing the client, whose controls would not follow.
    if (client_ != nullptr)
        client_->setFixedSize(ClientSize(factor));
}

// Fonts and captions are read during the call, so set them first and call again after a change.
// The search starts from 1.0 each time, so the layout can shrink back as well as grow.
double TwipLayout::ApplyFitted()
{
    const double factor = FitFactor();
    Apply(factor);
    return factor;
}

} // namespace sverzo
