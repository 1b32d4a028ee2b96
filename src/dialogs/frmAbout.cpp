#include "dialogs/frmAbout.h"

#include "Version.h"
#include "common/NumberConv.h"
#include "common/Platform.h"
#include "common/widgets/Artwork.h"
#include "common/widgets/TwipLayout.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVariant>

namespace sverzo {

namespace {

// Where a label keeps the caption it was given, carriage returns and all.
constexpr char kCaptionProperty[] = "caption";

// The image shows the icon at 32 x 32; when the layout has grown, at the largest drawn
// size that fits its box, so that it grows with the window but is never blurred.
int ImageSide(int box)
{
    int side = 32;
    for (int drawn : kProgramIconSides) {
        if (drawn > side && drawn <= box)
            side = drawn;
    }
    return side;
}

// Gives the label its caption: kept as given, shown with line feeds, since a label
// shows a carriage return as a space.
void SetCaption(QLabel* label, const QString& caption)
{
    label->setProperty(kCaptionProperty, caption);
    QString shown = caption;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label->setText(shown);
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    CreateControls();
    Form_Load();
    // Captions and fonts are final only now, so the fit is measured after the load step.
    layout_ = std::make_unique<TwipLayout>(this, 3450, 2520, LayoutTable());
    layoutFactor_ = layout_->ApplyFitted();
    Img1->setPixmap(ProgramIconPixmap(ImageSide(Img1->width()), devicePixelRatioF()));
    CentreOnScreen();
}

frmAbout::~frmAbout() = default;

std::vector<TwipRow> frmAbout::LayoutTable()
{
    // clang-format off
    // control, left, top, width, height
    return {
        {lblAbout, 90, 90, 2250, 1185},
        {Img1, 2715, 225, 480, 480},
        {cmdOK, 2505, 960, 870, 345},
        {lblAbout_1, 45, 1470, 3330, 930},
    };
    // clang-format on
}

void frmAbout::CreateControls()
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Sverzo"));
    // Fixed border, title and close box only: no minimise, maximise or help button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());

    lblAbout = new QLabel(this);
    lblAbout->setObjectName(QStringLiteral("lblAbout"));
    lblAbout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAbout->setWordWrap(true);
    lblAbout->setTextFormat(Qt::PlainText);

    Img1 = new QLabel(this);
    Img1->setObjectName(QStringLiteral("Img1"));
    Img1->setAlignment(Qt::AlignCenter);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    lblAbout_1 = new QLabel(this);
    lblAbout_1->setObjectName(QStringLiteral("lblAbout_1"));
    lblAbout_1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAbout_1->setWordWrap(true);
    lblAbout_1->setTextFormat(Qt::PlainText);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    cmdOK->setFocus();
}

void frmAbout::Form_Load()
{
    // The numbers come from the version the build stamps into the executable.
    const VersionNumbers version = Platform().Version();
    SetCaption(lblAbout, QStringLiteral("Sverzo v.") + IntToText(version.major) +
                             QStringLiteral(".") + IntToText(version.minor) + QStringLiteral(".") +
                             IntToText(version.revision) + QStringLiteral("\r(Freeware)") +
                             QStringLiteral("\r\r") + QStringLiteral(SVERZO_CREDIT) +
                             QStringLiteral("\r" SVERZO_CONTACT));
    SetCaption(lblAbout_1,
               QStringLiteral("Programma con intenzioni puramente indicative, l'autore declina "
                              "ogni responsabilità in caso di errori ed eventuali problemi "
                              "durante il suo utilizzo o l'utilizzo dei risultati"));
    QFont italic = lblAbout_1->font();
    italic.setItalic(true);
    lblAbout_1->setFont(italic);
}

QString frmAbout::Caption(const QLabel& label)
{
    return label.property(kCaptionProperty).toString();
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::CentreOnScreen()
{
    // Centred on the screen, not over the owner. A window placed by hand keeps its
    // place when the dialog is shown. Its frame is not known before it is shown, so
    // the owner's frame stands in for it.
    QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (where == nullptr)
        return;
    QMargins frame;
    if (const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        owner != nullptr && owner->isVisible()) {
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    const QSize outerSize = size().grownBy(frame);
    const QRect desk = where->availableGeometry();
    move(desk.x() + (desk.width() - outerSize.width()) / 2,
         desk.y() + (desk.height() - outerSize.height()) / 2);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // The window has no cancel button, so Escape closes nothing; OK, Enter and the
    // close box do.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sverzo
