/*
 * Shows the single import help window through SingleChildWindow: the constructor places the bold
 * italic heading and the text label at fixed twip offsets turned into pixels by px. LabelTekst
 * fills the text and sizes the label to fit it. layoutControls, called by ChildWindow, puts
 * cmdClose near the bottom right from the frame's current size.
 */
#include "shell/frmHelpImport.h"

#include "platform/EntryGuard.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Positions in twips, turned into pixels by px or given to place.
constexpr int kMargin = 240;
constexpr int kTextTop = 720;
constexpr int kHelpWidth = 6975;
} // namespace

frmHelpImport* frmHelpImport::Toon()
{
    return SingleChildWindow<frmHelpImport>::show();
}

frmHelpImport* frmHelpImport::openWindow()
{
    return SingleChildWindow<frmHelpImport>::open();
}

frmHelpImport::frmHelpImport()
{
    setObjectName(QStringLiteral("frmHelpImport"));
    setWindowTitle(QStringLiteral("Help bij importeren"));
    setOuterSizeTwips(7755, 8055);

    lblHelp = new QLabel(QStringLiteral("Hulp bij import van bestanden"), this);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    QFont boldItalic = lblHelp->font();
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    lblHelp->setFont(boldItalic);
    // The height comes from sizeHint, so the bold italic font fits.
    lblHelp->setGeometry(px(kMargin), px(kMargin), px(kHelpWidth), lblHelp->sizeHint().height());

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Label1, kMargin, kTextTop);

    cmdClose = new QPushButton(QStringLiteral("&Sluiten"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    setSizeTwips(cmdClose, ButtonWidth, ButtonHeight);
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmHelpImport::LabelTekst(const QString& sTekst)
{
    QString shown = sTekst;
    // Windows line ends become single newlines before the text reaches the label.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Label1->setText(shown);
    // In full: the label takes the height its text needs at lblHelp's width.
    const int width = lblHelp->width();
    // With word wrap on, heightForWidth gives the height the whole text needs at that width, so
    // nothing is cut off.
    Label1->resize(width, Label1->heightForWidth(width));
}

QPoint frmHelpImport::closeButtonPosition(int outerWidth, int outerHeight, int buttonWidth, int buttonHeight)
{
    // For example, an outer size of 7755 x 8055 and a 1200 x 375 button give 7755 - 1400 - 150 =
    // 6205 and 8055 - 875 - 150 = 7030.
    return QPoint(outerWidth - (buttonWidth + 200) - 150, outerHeight - (buttonHeight + 500) - 150);
}

void frmHelpImport::layoutControls()
{
    // Pixel sizes are turned back into twips so the formula works in the same unit as place.
    const QPoint at = closeButtonPosition(twips(frame()->width()), twips(frame()->height()), twips(cmdClose->width()),
                                          twips(cmdClose->height()));
    place(cmdClose, at.x(), at.y());
}
