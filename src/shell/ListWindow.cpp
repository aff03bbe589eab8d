/*
 * Builds a list window of a logo, a title between rules, a FlexGrid, search controls under it and
 * a row of buttons, each sized and placed in twips that px() turns into pixels. The constructor
 * makes the controls and connects each button and the grid's double-click through connectGuarded,
 * so an error in a handler is shown and the window stays open. layoutControls() places everything
 * from the outer width and inner height, handing the grid's column widths and the rest of the row
 * under the grid to setColumnWidths and layoutRowUnderGrid. Editing and deleting first check
 * hasSelection(); a double-click edits, or confirms when m_voorSelecteren is set.
 */
#include "shell/ListWindow.h"

#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/MessageService.h"
#include "platform/ProgramIcons.h"
#include "shell/EntryPoint.h"
#include "shell/ListSearch.h"
#include "shell/ProductPicture.h"
#include "shell/clsFlexgrid.h"
#include "shell/clsPrinter.h"
#include "shell/modMouseHook.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

ListWindow::ListWindow(const QString& logoName, const QString& gridName, Texts texts, QWidget* parent)
    : ChildWindow(parent), m_texts(std::move(texts))
{
    // The lists' sizes are measured for an 8-point sans-serif font.
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPointSizeF(8.25);
    setFont(listFont);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(logoName);
    // The picture is drawn at 480 twips, the size the label is given next.
    imgLogo->setPixmap(ProductPicture::icon(px(480)));
    setSizeTwips(imgLogo, 480, 480);
    place(imgLogo, Margin, 240);

    lblTitel = makeLabel(QStringLiteral("lblTitel"), QString());
    QFont title(QStringLiteral("Arial"));
    title.setPointSizeF(9.75);
    title.setBold(true);
    lblTitel->setFont(title);
    // Two pairs of rules: a dark ln2 above a light ln1 under the title, and a dark ln3 above a
    // light ln4 over the buttons, which together look etched.
    ln1 = makeRule(QStringLiteral("ln1"), false);
    ln2 = makeRule(QStringLiteral("ln2"), true);
    ln3 = makeRule(QStringLiteral("ln3"), true);
    ln4 = makeRule(QStringLiteral("ln4"), false);

    m_grid = new FlexGrid(this);
    m_grid->setObjectName(gridName);
    place(m_grid, Margin, GridTop);

    cmdAfdrukken = makePictureButton(QStringLiteral("cmdAfdrukken"), QString());
    cmdAfdrukken->setIcon(ProgramIcons::print());
    // The search works on the grid; its controls are sized here and placed by layoutControls.
    m_search = new ListSearch(this, m_grid);
    setSizeTwips(m_search->txtZoek(), 1935, 315);
    setSizeTwips(m_search->cmdVerder(), PictureButton, PictureButton);
    setSizeTwips(m_search->cmdTerug(), PictureButton, PictureButton);

    cmdNieuw = makeButton(QStringLiteral("cmdNieuw"), QStringLiteral("&Nieuw"));
    cmdBewerk = makeButton(QStringLiteral("cmdBewerk"), QStringLiteral("&Bewerk"));
    cmdVerwijder = makeButton(QStringLiteral("cmdVerwijder"), QStringLiteral("&Verwijder"));
    cmdOK = makeButton(QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdAnnuleren = makeButton(QStringLiteral("cmdAnnuleren"), QStringLiteral("Annuleren"));
    // makeButton turns autoDefault off on each button, so focus on another button does not take
    // the default from OK.
    setDefaultButton(cmdOK);

    // The grid comes first in the tab order.
    setTabOrder(m_grid, m_search->txtZoek());
    m_grid->setFocus();

    connectGuarded(cmdAfdrukken, &QToolButton::clicked, this, [this] { printList(); });
    connectGuarded(cmdNieuw, &QPushButton::clicked, this, [this] { newItem(); });
    connectGuarded(cmdBewerk, &QPushButton::clicked, this, [this] { cmdBewerk_Click(); });
    connectGuarded(cmdVerwijder, &QPushButton::clicked, this, [this] { cmdVerwijder_Click(); });
    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { confirm(); });
    connectGuarded(cmdAnnuleren, &QPushButton::clicked, this, [this] { cancel(); });
    // A double-click goes through grid_DblClick, which edits or confirms depending on
    // m_voorSelecteren.
    connectGuarded(m_grid, &FlexGrid::DblClick, this, [this] { grid_DblClick(); });
}

ListWindow::~ListWindow() = default;

QPushButton* ListWindow::makeButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    setSizeTwips(button, ButtonWidth, ButtonHeight);
    return button;
}

QToolButton* ListWindow::makePictureButton(const QString& name, const QString& toolTip)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    setSizeTwips(button, PictureButton, PictureButton);
    return button;
}

QLabel* ListWindow::makeLabel(const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->adjustSize();
    // The label keeps the width its text needs and takes the height of a text box.
    label->resize(label->width(), px(315)); // the height of a text box
    return label;
}

QFrame* ListWindow::makeRule(const QString& name, bool dark)
{
    auto* rule = new QFrame(this);
    rule->setObjectName(name);
    rule->setFrameShape(QFrame::NoFrame);
    // The rule is drawn by its filled background in the Window colour: gray for a dark rule, white
    // for a light one, one pixel high.
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, dark ? QColor(128, 128, 128) : QColor(255, 255, 255));
    rule->setPalette(palette);
    rule->setFixedHeight(1);
    return rule;
}

void ListWindow::place(QWidget* control, int leftTwips, int topTwips)
{
    control->move(px(leftTwips), px(topTwips));
}

void ListWindow::setSizeTwips(QWidget* control, int widthTwips, int heightTwips)
{
    control->resize(px(widthTwips), px(heightTwips));
}

void ListWindow::placeRule(QFrame* rule, int y, int outerWidth)
{
    // The rule spans the width less both margins, at least 0 in a window narrower than two
    // margins.
    rule->setGeometry(px(Margin), px(y), std::max(0, px(outerWidth - 2 * Margin)), 1);
}

bool ListWindow::hasSelection() const
{
    // Row 0 is the heading row, so a grid with only that row, or a current row of 0, has no
    // selection.
    return m_grid->Rows() > 1 && m_grid->Row() != 0;
}

QList<qint32> ListWindow::selectedKeys() const
{
    // Row and RowSel may lie either way round: Row 5 with RowSel 3 gives the keys of rows 3, 4 and
    // 5, top to bottom, from RowData.
    const int first = std::min(m_grid->Row(), m_grid->RowSel());
    const int last = std::max(m_grid->Row(), m_grid->RowSel());
    QList<qint32> keys;
    keys.reserve(last - first + 1);
    for (int row = first; row <= last; ++row) keys.append(m_grid->RowData(row));
    return keys;
}

void ListWindow::printGrid(const QString& title)
{
    // Nothing is printed when ShowPrinter returns false.
    if (!clsPrinter().ShowPrinter(this, 0)) return;
    clsFlexgrid().AfdrukkenGrid(*m_grid, 5, 5, 5, 5, title, currentDateTime().toString(QStringLiteral("dd-MM-yy")), 0);
}

void ListWindow::cmdBewerk_Click()
{
    // Without a selection a message with the window's own texts is shown instead of editing.
    if (!hasSelection()) msgBox(m_texts.noEditSelection, MessageService::Information, m_texts.editTitle);
    else editSelected();
}

void ListWindow::cmdVerwijder_Click()
{
    if (!hasSelection()) msgBox(m_texts.noDeleteSelection, MessageService::Information, m_texts.deleteTitle);
    else removeItems(selectedKeys());
}

void ListWindow::grid_DblClick()
{
    // Without preselection a double-click edits; with it, it confirms a selection or reports that
    // none was made.
    if (!m_voorSelecteren) cmdBewerk_Click();
    else if (hasSelection()) confirm();
    else msgBox(m_texts.noSelection, MessageService::Information, m_texts.noSelectionTitle);
}

void ListWindow::MouseWheel(qint32 MouseKeys, qint32 Rotation, qint32 Xpos, qint32 Ypos)
{
    modMouseHook::MouseWheelOverControls(this, MouseKeys, Rotation, Xpos, Ypos);
}

void ListWindow::placed()
{
    modMouseHook::HookWhileActive(this);
}

// The layout rule, in twips: W the outer width, SH the inner height.
void ListWindow::layoutControls()
{
    const int W = outerWidthTwips();
    const int SH = innerHeightTwips();

    // Title and its rules.
    place(imgLogo, Margin, topTwips(imgLogo));
    // The title starts a margin right of the logo; adjustSize then fits it to its text.
    place(lblTitel, leftTwips(imgLogo) + widthTwips(imgLogo) + Margin, 420);
    lblTitel->adjustSize();
    placeRule(ln2, 840, W);
    placeRule(ln1, 855, W);

    // Bottom buttons.
    const int buttonsTop = SH - ButtonHeight - 200;
    place(cmdAnnuleren, W - Margin - ButtonWidth, buttonsTop);
    // With Annuleren hidden, OK takes its place at the right edge; otherwise OK sits 100 twips
    // left of it, at W - Margin - 2 * ButtonWidth - 100.
    const int okLeft = cmdAnnuleren->isHidden() ? W - Margin - ButtonWidth
                                                : leftTwips(cmdAnnuleren) - 100 - ButtonWidth;
    place(cmdOK, okLeft, buttonsTop);
    int left = Margin;
    // Nieuw, Bewerk and Verwijder run from the left margin, each ButtonWidth + 100 twips after the
    // one before.
    for (QPushButton* button : {cmdNieuw, cmdBewerk, cmdVerwijder}) {
        place(button, left, buttonsTop);
        left += ButtonWidth + 100;
    }

    // The grid, its drawing off meanwhile.
    const int gridWidth = W - 2 * Margin;
    // The grid reaches down to 1000 twips above the buttons, leaving room for the search row and
    // the rules; its height is never below 0.
    const int gridHeight = std::max(0, buttonsTop - 1000 - GridTop);
    const bool redraw = m_grid->Redraw();
    // Drawing is off while size and column widths change, then set back to what it was, so a
    // caller that had it off keeps it off.
    m_grid->setRedraw(false);
    m_grid->setGeometry(px(Margin), px(GridTop), std::max(0, px(gridWidth)), px(gridHeight));
    setColumnWidths(gridWidth);
    m_grid->setRedraw(redraw);

    // The row under the grid, the search controls from the right.
    const int rowTop = GridTop + gridHeight + 40;
    const int gridRight = Margin + gridWidth;
    QWidget* txtZoek = m_search->txtZoek();
    QWidget* cmdVerder = m_search->cmdVerder();
    QWidget* cmdTerug = m_search->cmdTerug();
    QWidget* imgZoek = m_search->imgZoek();
    // The search controls are placed right to left from the grid's right edge, 40 twips apart;
    // imgZoek sits 40 twips lower than the others.
    place(cmdTerug, gridRight - widthTwips(cmdTerug), rowTop);
    place(cmdVerder, leftTwips(cmdTerug) - widthTwips(cmdVerder) - 40, rowTop);
    place(txtZoek, leftTwips(cmdVerder) - 40 - widthTwips(txtZoek), rowTop);
    place(imgZoek, leftTwips(txtZoek) - 40 - widthTwips(imgZoek), rowTop + 40);
    // The print button takes the left margin of the same row.
    place(cmdAfdrukken, Margin, rowTop);
    layoutRowUnderGrid(rowTop);

    // Rules above the buttons.
    placeRule(ln3, buttonsTop - 200, W);
    placeRule(ln4, buttonsTop - 200 + 15, W);
}
