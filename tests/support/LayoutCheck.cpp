#include "LayoutCheck.h"

#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QWidget>

namespace sverzo::test {

namespace {

// Qt keeps this much room between a line edit's frame and its text on either side.
constexpr int kLineEditTextMargin = 2;

QString NameOf(const QWidget* control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

QString Shown(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString WithoutMnemonic(QString text)
{
    text.remove(QLatin1Char('&'));
    return text;
}

// A frame that holds controls of its own: a group box, or a plain widget such as a main
// window's central one.
bool HoldsControls(const QWidget* widget)
{
    return qobject_cast<const QGroupBox*>(widget) != nullptr ||
           widget->metaObject() == &QWidget::staticMetaObject;
}

// The controls shown directly in `parent`.
std::vector<const QWidget*> ShownChildren(const QWidget& parent, const QWidget& window)
{
    std::vector<const QWidget*> shown;
    for (const QObject* child : parent.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget != nullptr && !widget->isWindow() && widget->isVisibleTo(&window))
            shown.push_back(widget);
    }
    return shown;
}

// The room inside a label's frame and margin.
QRect LabelRoom(const QLabel* label)
{
    const int m = label->margin();
    return label->contentsRect().adjusted(m, m, -m, -m);
}

// Where a label draws its text or picture, in its own coordinates; empty when it draws
// nothing. The text's box may be larger than the room the label has.
QRect LabelInk(const QLabel* label)
{
    const QRect room = LabelRoom(label);
    const Qt::Alignment align =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const QPixmap picture = label->pixmap();
    if (!picture.isNull())
        return QStyle::alignedRect(label->layoutDirection(), align,
                                   picture.deviceIndependentSize().toSize(), room);
    if (label->text().isEmpty())
        return {};
    QString text = label->text();
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    int flags = int(align) | Qt::TextExpandTabs;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return QFontMetrics(label->font()).boundingRect(room, flags, text);
}

// The title a frame draws over its top edge, in its own coordinates.
QRect FrameTitle(const QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = frame->alignment();
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          frame);
}

// Adds a fault when one line of text does not fit the room: "<name>: <what> ...".
void CheckLine(QStringList& faults, const QString& name, const char* what, const QString& text,
               const QFontMetrics& fm, QSize room)
{
    const QSize need(fm.horizontalAdvance(text), fm.height());
    if (need.width() > room.width() || need.height() > room.height())
        faults << QStringLiteral("%1: %2 \"%3\" of %4x%5 in %6x%7")
                      .arg(name, QLatin1String(what), text)
                      .arg(need.width())
                      .arg(need.height())
                      .arg(room.width())
                      .arg(room.height());
}

QStyleOptionButton ButtonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return option;
}

// What the user sees of the control, in its parent's coordinates; `faults` gets what
// does not fit inside the control itself.
QRect Ink(const QWidget* control, QStringList& faults)
{
    const QString name = NameOf(control);
    const QFontMetrics fm(control->font());
    const QStyle* style = control->style();

    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QRect ink = LabelInk(label);
        if (!ink.isEmpty() && !LabelRoom(label).contains(ink))
            faults << name + QStringLiteral(": caption ") + Shown(ink) +
                          QStringLiteral(" cut by its box ") + Shown(LabelRoom(label));
        return ink.isEmpty() ? QRect() : ink.translated(control->pos());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyleOptionButton option = ButtonOption(button);
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        CheckLine(faults, name, "caption", WithoutMnemonic(button->text()), fm, room.size());
        return control->geometry();
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        const QStyleOptionButton option = ButtonOption(box);
        const QRect mark = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const QString text = WithoutMnemonic(box->text());
        CheckLine(faults, name, "caption", text, fm, room.size());
        const QRect caption =
            QStyle::alignedRect(box->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                QSize(fm.horizontalAdvance(text), fm.height()), room);
        return mark.united(caption).translated(control->pos());
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        const QRect title = FrameTitle(frame);
        if (fm.horizontalAdvance(frame->title()) > title.width() || !frame->rect().contains(title))
            faults << name + QStringLiteral(": title ") + Shown(title) +
                          QStringLiteral(" cut by the frame ") + Shown(frame->rect());
        return control->geometry();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) {
        QStyleOptionFrame option;
        option.initFrom(line);
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line);
        const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, line);
        CheckLine(faults, name, "text", line->text(), fm,
                  room.size() - QSize(2 * kLineEditTextMargin, 0));
        return control->geometry();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.currentText = list->currentText();
        const QRect room =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        CheckLine(faults, name, "entry", list->currentText(), fm, room.size());
        return control->geometry();
    }
    return control->geometry();
}

void CheckChildren(const QWidget& parent, const QWidget& window, QStringList& faults)
{
    const std::vector<const QWidget*> children = ShownChildren(parent, window);
    std::vector<QRect> inks;
    inks.reserve(children.size());
    for (const QWidget* child : children)
        inks.push_back(Ink(child, faults));

    const QString where = &parent == &window ? QStringLiteral("the window") : NameOf(&parent);
    const auto* frame = qobject_cast<const QGroupBox*>(&parent);
    const QRect title = frame != nullptr ? FrameTitle(frame) : QRect();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const QString name = NameOf(children[i]);
        if (inks[i].isEmpty())
            continue;
        if (!parent.rect().contains(inks[i]))
            faults << name + QStringLiteral(" ") + Shown(inks[i]) +
                          QStringLiteral(" reaches outside ") + where + QStringLiteral(" ") +
                          Shown(parent.rect());
        if (inks[i].intersects(title))
            faults << name + QStringLiteral(" covers the title of ") + where;
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            if (inks[i].intersects(inks[j]))
                faults << name + QStringLiteral(" ") + Shown(inks[i]) +
                              QStringLiteral(" overlaps ") + NameOf(children[j]) +
                              QStringLiteral(" ") + Shown(inks[j]);
        }
    }
    for (const QWidget* child : children) {
        if (HoldsControls(child))
            CheckChildren(*child, window, faults);
    }
}

} // namespace

QStringList LayoutFaults(const QWidget& window)
{
    QStringList faults;
    if (qEnvironmentVariableIntValue("SVERZO_EXPECT_DENSE") != 0 &&
        window.devicePixelRatioF() != 2.0)
        faults << QStringLiteral("drawn at %1 device pixels to the logical one, not 2")
                      .arg(window.devicePixelRatioF());
    CheckChildren(window, window, faults);
    return faults;
}

void AddFontRows()
{
    QTest::addColumn<bool>("wideFont");
    QTest::newRow("default font") << false;
    QTest::newRow("DejaVu Sans 14pt") << true;
}

WideFontScope::WideFontScope(bool wide) : saved_(QApplication::font())
{
    if (!wide)
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(14);
    QApplication::setFont(font);
}

WideFontScope::~WideFontScope()
{
    QApplication::setFont(saved_);
}

} // namespace sverzo::test
