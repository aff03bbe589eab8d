/*
 * Builds the parts every editor window shares and places them in twips: the logo picture, the bold
 * title, two rule lines, and the OK and Annuleren buttons. Those two buttons become the window's
 * default and cancel buttons. makeLabel and makeBox create a derived window's fields at fixed
 * spots. layoutFrame repositions the logo, title, rules and buttons for the current outer width
 * and inner height, with the derived window choosing the gap under the buttons.
 */
#include "ui/EditorWindow.h"

#include "ui/ProductPicture.h"
#include "ui/TypedInputFilter.h"
#include "ui/WindowStyle.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

EditorWindow::EditorWindow(const QString& logoName, const QString& title, QWidget* parent)
    : ChildWindow(parent)
{
    // Measured, like the lists, for an 8-point sans-serif font.
    setFont(WindowStyle::listFont());
    setWindowTitle(title);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(logoName);
    imgLogo->setPixmap(ProductPicture::icon(px(465)));
    setSizeTwips(imgLogo, 480, 465);
    place(imgLogo, Margin, 240);
    lblTitel = makeLabel(QStringLiteral("lblTitel"), title, 0, 420);
    lblTitel->setFont(WindowStyle::titleFont());
    ln1 = WindowStyle::ruleLine(this, QStringLiteral("ln1"), WindowStyle::Shade::White);
    ln2 = WindowStyle::ruleLine(this, QStringLiteral("ln2"), WindowStyle::Shade::Grey);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    for (QPushButton* button : {cmdOK, cmdAnnuleren}) {
        // With auto-default off, a focused button does not take the default role; Enter reaches
        // cmdOK through setDefaultButton.
        button->setAutoDefault(false);
        setSizeTwips(button, ButtonWidth, ButtonHeight);
    }
    setDefaultButton(cmdOK);
    setCancelButton(cmdAnnuleren);
}

EditorWindow::~EditorWindow() = default;

QLabel* EditorWindow::makeLabel(const QString& name, const QString& caption, int leftTwips, int topTwips)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->adjustSize();
    // The width follows the caption. The height is BoxHeight, so the vertically centred caption
    // lines up with a text box placed at the same top.
    label->resize(label->width(), px(BoxHeight));
    place(label, leftTwips, topTwips);
    return label;
}

QLineEdit* EditorWindow::makeBox(const QString& name, int leftTwips, int topTwips, int widthTwips, int maxLength)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    setSizeTwips(box, widthTwips, BoxHeight);
    place(box, leftTwips, topTwips);
    // A maxLength of 0 or less installs no filter at all, so typing is unlimited.
    if (maxLength > 0) new TypedInputFilter(box, TypedInputFilter::anyCharacter, maxLength);
    return box;
}

void EditorWindow::layoutFrame(int buttonsGap)
{
    const int W = outerWidthTwips();
    // Only the logo's left is reapplied; its top stays as set in the constructor.
    place(imgLogo, Margin, topTwips(imgLogo));
    lblTitel->adjustSize();
    place(lblTitel, leftTwips(imgLogo) + widthTwips(imgLogo) + Margin, topTwips(lblTitel));
    placeRule(ln2, 840, W, Margin);
    placeRule(ln1, 855, W, Margin);
    // Annuleren sits Margin from the outer right edge. For W 6000, it is placed at 6000-400-1215 =
    // 4385, and OK 100 twips further left at 4385-1215-100 = 3070.
    place(cmdAnnuleren, W - Margin - ButtonWidth, innerHeightTwips() - ButtonHeight - buttonsGap);
    place(cmdOK, leftTwips(cmdAnnuleren) - ButtonWidth - 100, topTwips(cmdAnnuleren));
}
