// The grid's mouse and keyboard: the cell under the pointer, the selection
// the user makes, and the grid's events to its listeners.
#include "platform/FlexGrid.h"

#include "platform/EntryGuard.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

// Maps a Qt button to the listeners' codes 1, 2 or 4; any other button, such as a side button,
// gives 0.
int FlexGrid::toButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Combines the modifiers bitwise, so Shift with Ctrl gives 3 and all three give 7.
int FlexGrid::toShift(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

// On the header the row is 0 and the column is whatever the header reports, -1 past the last
// column. Model row r is grid row r + 1, so the pointer on model row 2 gives MouseRow 3; below the
// last row, or on a model row the grid no longer holds, it gives -1.
void FlexGrid::updateMouseCell(const QPoint& pos, bool onHeader)
{
    if (onHeader) {
        m_mouseRow = 0;
        m_mouseCol = horizontalHeader()->logicalIndexAt(pos.x());
        return;
    }
    const int modelRow = rowAt(pos.y());
    m_mouseRow = modelRow < 0 || modelRow + 1 >= m_rows ? -1 : modelRow + 1;
    m_mouseCol = columnAt(pos.x());
}

// Does nothing while only the header row exists, and clamps the target to the data rows 1..Rows-1.
// Extending moves only RowSel and needs a data row as the anchor; otherwise anchor and end both
// move and the columns span the whole row.
void FlexGrid::moveSelectionTo(int row, bool extend)
{
    if (m_rows <= 1) return;
    row = std::clamp(row, 1, m_rows - 1);
    if (extend && m_row > 0) m_rowSel = row;
    else {
        m_row = m_rowSel = row;
        m_col = 0;
        m_colSel = m_cols - 1;
    }
    scrollToRow(row);
    viewport()->update();
}

// Header rows need no scrolling. full is at least 1 so a grid too short for one whole row still
// scrolls. Example: with TopRow 5 and 10 whole rows showing, row 20 sets TopRow 11, which shows
// rows 11 to 20.
void FlexGrid::scrollToRow(int row)
{
    checkRow(row);
    if (row == 0) return;
    const int full = std::max(1, fullyVisibleDataRows());
    if (row < m_topRow) setTopRow(row);
    else if (row >= m_topRow + full)
        setTopRow(std::min(m_rows - 1, row - full + 1));
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    updateMouseCell(pos, false);
    // The focus is taken before the selection moves, so the focus frame shows on the new current
    // cell.
    setFocus(Qt::MouseFocusReason);
    // Only a left press on a data row selects and starts a drag; a Shift press extends from the
    // anchor.
    if (event->button() == Qt::LeftButton && m_mouseRow > 0) {
        moveSelectionTo(m_mouseRow, event->modifiers() & Qt::ShiftModifier);
        m_dragging = true;
    }
    event->accept();
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    updateMouseCell(pos, false);
    if (m_dragging && (event->buttons() & Qt::LeftButton) && m_rows > 1) {
        int row = m_mouseRow;
        // Above the viewport the end moves to the row before TopRow (at least 1), so each move
        // scrolls one row up; below the rows it moves to the last row.
        if (row < 0) row = pos.y() < 0 ? std::max(1, m_topRow - 1) : m_rows - 1;
        if (row != m_rowSel) moveSelectionTo(row, true);
    }
    event->accept();
}

void FlexGrid::emitMouseUp(QMouseEvent* event, QWidget* source)
{
    // The position is mapped from the viewport or the header viewport into grid coordinates, so X
    // and Y share one origin; 10 pixels become 150 twips at 15 twips per pixel.
    const QPoint inGrid = source->mapTo(this, event->position().toPoint());
    const int button = toButton(event->button());
    const int shift = toShift(event->modifiers());
    catchAndShow([&] { emit MouseUp(button, shift, inGrid.x() * double(Twips::PerPixel), inGrid.y() * double(Twips::PerPixel)); });
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    updateMouseCell(event->position().toPoint(), false);
    if (event->button() == Qt::LeftButton) m_dragging = false;
    // Every button's release reaches the listeners, not only the left one.
    emitMouseUp(event, viewport());
    event->accept();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    updateMouseCell(event->position().toPoint(), false);
    catchAndShow([&] { emit DblClick(); });
    event->accept();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != horizontalHeader()->viewport()) return QTableView::eventFilter(watched, event);
    // The header itself sees presses, moves and releases, so the user can
    // drag a column's border; a release sorts (MouseUp) only after a click.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Each case returns false so the header still handles the press and can resize a column.
        updateMouseCell(mouse->position().toPoint(), true);
        m_headerPressed = true;
        m_headerDragged = false;
        m_headerPressPos = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        updateMouseCell(mouse->position().toPoint(), true);
        if (m_headerPressed
            && (mouse->position().toPoint() - m_headerPressPos).manhattanLength() >= QApplication::startDragDistance())
            m_headerDragged = true;
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        updateMouseCell(mouse->position().toPoint(), true);
        // The drag state is read before it is cleared, because the clearing below can reset it
        // before the check that decides on MouseUp.
        const bool dragged = m_headerDragged;
        // buttons() at a release holds the buttons still down, so the press state ends only once
        // all three are up.
        if (!(mouse->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))) {
            m_headerPressed = false;
            m_headerDragged = false;
        }
        if (!dragged) emitMouseUp(mouse, horizontalHeader()->viewport());
        return false; // the header ends a resize
    }
    case QEvent::MouseButtonDblClick:
        updateMouseCell(static_cast<QMouseEvent*>(event)->position().toPoint(), true);
        catchAndShow([&] { emit DblClick(); });
        // Consumed so the header does not act on the double click itself.
        return true;
    case QEvent::Wheel:
        event->accept();
        // The wheel is swallowed so the header does not scroll on its own.
        return true;
    default:
        return QTableView::eventFilter(watched, event);
    }
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // One row less than the whole rows showing keeps a row in view: with 20 rows showing, PageDown
    // moves 19.
    const int page = std::max(1, fullyVisibleDataRows() - 1);
    // With the header current, Down goes to row 1 and Up is clamped to row 1.
    const int from = m_rowSel > 0 ? m_rowSel : 0;
    switch (event->key()) {
    case Qt::Key_Up: moveSelectionTo(from - 1, extend); break;
    case Qt::Key_Down: moveSelectionTo(from + 1, extend); break;
    case Qt::Key_PageUp: moveSelectionTo(from - page, extend); break;
    case Qt::Key_PageDown: moveSelectionTo(from + page, extend); break;
    case Qt::Key_Home: moveSelectionTo(1, extend); break;
    case Qt::Key_End: moveSelectionTo(m_rows - 1, extend); break;
    // Other keys are ignored so the parent window can handle them.
    default: event->ignore(); return;
    }
    event->accept();
}

void FlexGrid::wheelEvent(QWheelEvent* event)
{
    // The grid does not scroll by itself; the window's wheel support does.
    event->accept();
}

// The focus frame around the current cell (and the highlight, where it
// shows with the focus only) follows the focus.
void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}
