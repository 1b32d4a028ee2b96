#pragma once

// Window geometry from the twip tables: 1 px = 15 twips at 96 dpi (Qt scales logical
// pixels with the screen). When the font in use is wider than the tables assume, the
// whole layout, client area included, is scaled by one factor so that every caption
// stays fully visible; single controls are never squeezed or stretched on their own.

#include <vector>

#include <QSize>

class QWidget;

namespace sverzo {

constexpr int kTwipsPerPixel = 15;

// One row of a window's layout table: a control and its place, in twips relative to
// its parent (the client area, or the frame that holds it).
struct TwipRow {
    QWidget* control;
    int left;
    int top;
    int width;
    int height;
};

class TwipLayout {
public:
    TwipLayout(QWidget* client, int clientWidthTwips, int clientHeightTwips,
               std::vector<TwipRow> rows);

    // The factor (at least 1) by which the table must grow for every caption to fit in
    // its control in the control's current font.
    double FitFactor() const;

    // Places every control and sizes the client area, scaled by the factor.
    void Apply(double factor);
    // Apply(FitFactor()).
    double ApplyFitted();

    // The client area in pixels at a factor.
    QSize ClientSize(double factor) const;

    const std::vector<TwipRow>& Rows() const { return rows_; }

    // True when the control's caption (or, for a text box or list, one line of text)
    // is fully visible in a control of that size, in the control's current font.
    static bool CaptionFits(const QWidget* control, QSize size);

    // The controls whose captions do not fit at the factor (empty when all fit).
    std::vector<const QWidget*> Misfits(double factor) const;

private:
    QWidget* client_;
    int clientWidth_;
    int clientHeight_;
    std::vector<TwipRow> rows_;
};

// Twips to pixels at a factor, rounded to the nearest pixel.
int TwipsToPixels(int twips, double factor = 1.0);

} // namespace sverzo
