/*
 * Builds the frame that editor windows share: a logo, a bold title, an etched line, and OK and
 * Annuleren buttons, all sized in twips through px. The constructor creates these controls, and
 * makeLabel and makeBox add fields at twip positions. layoutFrame places the frame against the
 * window's current outer width and inner height, putting the title beside the logo and the buttons
 * at the bottom right.
 */
#include "catalogue/EditorWindow.h"

#include "shell/EtchedLine.h"
#include "shell/ProductPicture.h"
#include "shell/TypedInputFilter.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

EditorWindow::EditorWindow(const QString& logoName, const QString& title, QWidget* parent)
    : ChildWindow(parent)
{
    // Measured, like the lists, for an 8-point sans-serif font.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    setWindowTitle(title);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(logoName);
    imgLogo->setPixmap(ProductPicture::icon(px(465)));
    // The logo is 480 by 465 twips, at the left margin and 240 twips down.
    setSizeTwips(imgLogo, 480, 465);
    place(imgLogo, Margin, 240);
    // The title starts at left 0; layoutFrame moves it beside the logo.
    lblTitel = makeLabel(QStringLiteral("lblTitel"), title, 0, 420);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    lblTitel->setFont(bold);
    ln1 = etchedLine(this, QStringLiteral("ln1"));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    for (QPushButton* button : {cmdOK, cmdAnnuleren}) {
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
    // adjustSize fits the width to the caption. The height is then forced to BoxHeight so the
    // centred text lines up with a box placed at the same top.
    label->adjustSize();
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
    // A length limit is set only when maxLength is positive; 0 or less adds no filter.
    if (maxLength > 0) new TypedInputFilter(box, TypedInputFilter::anyCharacter, maxLength);
    return box;
}

void EditorWindow::layoutFrame(int buttonsGap)
{
    const int W = outerWidthTwips();
    // The logo keeps its current top and goes back to the left margin.
    place(imgLogo, Margin, topTwips(imgLogo));
    lblTitel->adjustSize();
    // The title is resized to its current text and placed one Margin right of the logo's right
    // edge.
    place(lblTitel, leftTwips(imgLogo) + widthTwips(imgLogo) + Margin, topTwips(lblTitel));
    // The line runs the width less both margins at 840 twips down. max(0) keeps its width from
    // going negative in a window narrower than two margins.
    ln1->setGeometry(px(Margin), px(840), std::max(0, px(W - 2 * Margin)), ln1->sizeHint().height());
    // Annuleren is right-aligned within the margin, buttonsGap above the inner bottom, and OK sits
    // 100 twips left of it at the same top.
    place(cmdAnnuleren, W - Margin - ButtonWidth, innerHeightTwips() - ButtonHeight - buttonsGap);
    place(cmdOK, leftTwips(cmdAnnuleren) - ButtonWidth - 100, topTwips(cmdAnnuleren));
}

void EditorWindow::place(QWidget* control, int leftTwips, int topTwips)
{
    control->move(px(leftTwips), px(topTwips));
}

void EditorWindow::setSizeTwips(QWidget* control, int widthTwips, int heightTwips)
{
    control->resize(px(widthTwips), px(heightTwips));
}
