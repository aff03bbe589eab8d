/*
 * Builds the common list window: logo and title with rule lines, and a FlexGrid in the middle.
 * Under the grid are ListSearch's search controls and an optional print button. The row buttons
 * Nieuw, Bewerk and Verwijder sit at bottom left, OK and an optional Annuleren at bottom right.
 * Clicks and the grid's double-click go through connectGuarded to handlers that check the
 * selection first, then call newItem, editSelected, removeItems, confirm or cancel. layoutControls
 * places everything again from the outer width and inner height in twips.
 */
#include "ui/ListWindow.h"

#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/MessageService.h"
#include "platform/EntryGuard.h"
#include "platform/ProgramIcons.h"
#include "ui/ListSearch.h"
#include "ui/ProductPicture.h"
#include "ui/clsFlexgrid.h"
#include "ui/clsPrinter.h"
#include "ui/WindowStyle.h"
#include "ui/modMouseHook.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

ListWindow::ListWindow(Shape shape, QWidget* parent)
    : ChildWindow(parent), m_texts(std::move(shape.texts)), m_buttonWidth(shape.buttonWidth)
{
    setFont(WindowStyle::listFont());

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(shape.logoName);
    imgLogo->setPixmap(ProductPicture::icon(px(480)));
    setSizeTwips(imgLogo, 480, 480);
    place(imgLogo, Margin, 240);

    lblTitel = makeLabel(QStringLiteral("lblTitel"), QString());
    lblTitel->setFont(WindowStyle::titleFont());
    using WindowStyle::Shade;
    ln1 = WindowStyle::ruleLine(this, QStringLiteral("ln1"), Shade::White);
    ln2 = WindowStyle::ruleLine(this, QStringLiteral("ln2"), Shade::Grey);
    ln3 = WindowStyle::ruleLine(this, QStringLiteral("ln3"), Shade::Grey);
    ln4 = WindowStyle::ruleLine(this, QStringLiteral("ln4"), Shade::White);

    m_grid = new FlexGrid(this);
    m_grid->setObjectName(shape.gridName);
    place(m_grid, Margin, GridTop);

    // Null without a print button; layoutControls then places nothing at that spot.
    cmdAfdrukken = nullptr;
    if (shape.printButton) {
        cmdAfdrukken = makePictureButton(QStringLiteral("cmdAfdrukken"), QString());
        cmdAfdrukken->setIcon(ProgramIcons::print());
        connectGuarded(cmdAfdrukken, &QToolButton::clicked, this, [this] { printList(); });
    }
    // ListSearch makes the search controls as this window's children. Only their sizes are set
    // here; layoutControls places them.
    m_search = new ListSearch(this, m_grid);
    setSizeTwips(m_search->txtZoek(), 1935, 315);
    setSizeTwips(m_search->cmdVerder(), PictureButton, PictureButton);
    setSizeTwips(m_search->cmdTerug(), PictureButton, PictureButton);

    cmdNieuw = addRowButton(QStringLiteral("cmdNieuw"), QStringLiteral("&Nieuw"));
    cmdBewerk = addRowButton(QStringLiteral("cmdBewerk"), QStringLiteral("&Bewerk"));
    cmdVerwijder = addRowButton(QStringLiteral("cmdVerwijder"), QStringLiteral("&Verwijder"));
    cmdOK = makeButton(QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // Annuleren exists only when the shape asks for it, and it is not made the cancel button here.
    // Esc therefore does nothing unless a derived window sets one.
    cmdAnnuleren = shape.cancelButton ? makeButton(QStringLiteral("cmdAnnuleren"), QStringLiteral("Annuleren")) : nullptr;
    setDefaultButton(cmdOK);

    // The grid comes first in the tab order.
    setTabOrder(m_grid, m_search->txtZoek());
    // The focus starts in the grid, so the arrow keys and Enter act on the list at once.
    m_grid->setFocus();

    connectGuarded(cmdNieuw, &QPushButton::clicked, this, [this] { newItem(); });
    connectGuarded(cmdBewerk, &QPushButton::clicked, this, [this] { cmdBewerk_Click(); });
    connectGuarded(cmdVerwijder, &QPushButton::clicked, this, [this] { cmdVerwijder_Click(); });
    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { confirm(); });
    if (cmdAnnuleren) connectGuarded(cmdAnnuleren, &QPushButton::clicked, this, [this] { cancel(); });
    connectGuarded(m_grid, &FlexGrid::DblClick, this, [this] { grid_DblClick(); });
}

ListWindow::~ListWindow() = default;

QPushButton* ListWindow::makeButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    setSizeTwips(button, m_buttonWidth, ButtonHeight);
    return button;
}

QPushButton* ListWindow::addRowButton(const QString& name, const QString& caption)
{
    QPushButton* button = makeButton(name, caption);
    // Only the row buttons are kept in m_rowButtons; layoutControls lines them up left to right in
    // this order.
    m_rowButtons.append(button);
    return button;
}

bool ListWindow::checkSelection(const QString& text, const QString& title) const
{
    // A selected data row passes silently. Otherwise the caller's own text is shown as an
    // information box and false is returned.
    if (hasSelection()) return true;
    msgBox(text, MessageService::Information, title);
    return false;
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
    label->resize(label->width(), px(315)); // the height of a text box
    return label;
}

bool ListWindow::hasSelection() const
{
    return m_grid->hasDataRowSelected();
}

QList<qint32> ListWindow::selectedKeys() const
{
    return m_grid->selectedRowData();
}

qint32 ListWindow::currentKey() const
{
    // 0 stands for no selection. selectAfterFill also treats key 0 as nothing to look for.
    return m_grid->hasDataRowSelected() ? m_grid->RowData(m_grid->Row()) : 0;
}

void ListWindow::selectAfterFill(qint32 key)
{
    FlexGrid& grid = *m_grid;
    // With only the header row, the row is set to 0 and no data row is selected.
    if (grid.Rows() <= 1) {
        grid.setRow(0);
        return;
    }
    int row = 0;
    // Stops at the first data row whose RowData equals key. For rows 1–3 holding keys 7, 9 and 12,
    // key 9 selects row 2 and leaves the scroll position as is. A key not found, or key 0, selects
    // row 1 and scrolls it into view.
    for (int r = 1; key != 0 && row == 0 && r < grid.Rows(); ++r)
        if (grid.RowData(r) == key) row = r;
    const bool kept = row != 0;
    if (!kept) row = 1;
    grid.selectWholeRow(row);
    if (!kept) grid.scrollToRow(row);
}

void ListWindow::printGrid(const QString& title)
{
    // Nothing is printed unless the printer dialog is confirmed. The list's title and the current
    // date, formatted dd-MM-yy, go with the grid.
    if (!clsPrinter().ShowPrinter(this, 0)) return;
    clsFlexgrid().AfdrukkenGrid(*m_grid, 5, 5, 5, 5, title, currentDateTime().toString(QStringLiteral("dd-MM-yy")), 0);
}

void ListWindow::cmdBewerk_Click()
{
    if (checkSelection(m_texts.noEditSelection, m_texts.editTitle)) editSelected();
}

void ListWindow::cmdVerwijder_Click()
{
    if (checkSelection(m_texts.noDeleteSelection, m_texts.deleteTitle)) removeItems(selectedKeys());
}

void ListWindow::grid_DblClick()
{
    // When m_voorSelecteren is set, a double-click confirms the selected row, or explains that
    // none is selected. Otherwise it acts as the Bewerk button.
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
    // The wheel hook is set up once the window has been placed, not while it is built.
    modMouseHook::HookWhileActive(this);
}

// The layout rule, in twips: W the outer width, SH the inner height.
void ListWindow::layoutControls()
{
    const int W = outerWidthTwips();
    const int SH = innerHeightTwips();

    // Title and its rules.
    place(imgLogo, Margin, topTwips(imgLogo));
    place(lblTitel, leftTwips(imgLogo) + widthTwips(imgLogo) + Margin, 420);
    lblTitel->adjustSize();
    placeRule(ln2, 840, W, Margin);
    placeRule(ln1, 855, W, Margin);

    // Bottom buttons.
    const int buttonsTop = SH - ButtonHeight - 200;
    const int rightmost = W - Margin - m_buttonWidth;
    if (cmdAnnuleren) place(cmdAnnuleren, rightmost, buttonsTop);
    const bool cancelShown = cmdAnnuleren && !cmdAnnuleren->isHidden();
    // A hidden Annuleren frees its spot for OK. For W 9000 and a button width of 1215, rightmost
    // is 9000-400-1215 = 7385. OK goes to 7385-100-1215 = 6070 while Annuleren shows, and to 7385
    // otherwise.
    place(cmdOK, cancelShown ? leftTwips(cmdAnnuleren) - 100 - m_buttonWidth : rightmost, buttonsTop);
    int left = Margin;
    for (QPushButton* button : m_rowButtons) {
        place(button, left, buttonsTop);
        // Row buttons stand 100 twips apart, starting at Margin.
        left += m_buttonWidth + 100;
    }

    // The grid, its drawing off meanwhile.
    const int gridWidth = W - 2 * Margin;
    // 1000 twips stay free between the grid and the buttons for the row under the grid and the
    // lower rules. The height is clamped at 0 in a small window.
    const int gridHeight = std::max(0, buttonsTop - 1000 - GridTop);
    {
        // Drawing stays off for the life of redraw, across both the resize and the column widths,
        // so the grid is not redrawn between them.
        const FlexGrid::RedrawOff redraw(*m_grid);
        m_grid->setGeometry(px(Margin), px(GridTop), std::max(0, px(gridWidth)), px(gridHeight));
        setColumnWidths(gridWidth);
    }

    // The row under the grid, the search controls from the right.
    const int rowTop = GridTop + gridHeight + 40;
    const int gridRight = Margin + gridWidth;
    QWidget* txtZoek = m_search->txtZoek();
    QWidget* cmdVerder = m_search->cmdVerder();
    QWidget* cmdTerug = m_search->cmdTerug();
    QWidget* imgZoek = m_search->imgZoek();
    place(cmdTerug, gridRight - widthTwips(cmdTerug), rowTop);
    place(cmdVerder, leftTwips(cmdTerug) - widthTwips(cmdVerder) - 40, rowTop);
    place(txtZoek, leftTwips(cmdVerder) - 40 - widthTwips(txtZoek), rowTop);
    place(imgZoek, leftTwips(txtZoek) - 40 - widthTwips(imgZoek), rowTop + 40);
    if (cmdAfdrukken) place(cmdAfdrukken, Margin, rowTop);
    // The derived window's own part of this row gets the same top.
    layoutRowUnderGrid(rowTop);

    // Rules above the buttons.
    placeRule(ln3, buttonsTop - 200, W, Margin);
    placeRule(ln4, buttonsTop - 200 + 15, W, Margin);
}
