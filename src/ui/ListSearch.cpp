/*
 * Creates a list window's search box, its picture and the next and previous buttons as children of
 * the window, and wires them to the grid. Each key released in the box restarts a single-shot
 * timer. Its timeout and the next button search forward, the previous button backward. A mouse-up
 * on the grid's header row sorts on that column. Searching and sorting share one clsFlexgrid made
 * on first use, and each runs inside catchAndShow, so its errors are shown, not passed on.
 */
#include "ui/ListSearch.h"

#include "platform/EntryGuard.h"
#include "platform/FlexGrid.h"
#include "platform/ProgramIcons.h"
#include "ui/clsFlexgrid.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

// The ListSearch is itself a child of the window and owns the timer. The grid is held through a
// QPointer and checked with requireObject before each use.
ListSearch::ListSearch(QWidget* window, FlexGrid* grid)
    : QObject(window),
      m_grid(grid),
      m_txtZoek(new QLineEdit(window)),
      m_imgZoek(new QLabel(window)),
      m_cmdVerder(new QToolButton(window)),
      m_cmdTerug(new QToolButton(window)),
      m_tmrZoek(new QTimer(this))
{
    m_txtZoek->setObjectName(QStringLiteral("txtZoek"));
    m_txtZoek->setToolTip(QStringLiteral("Geef zoekterm"));
    m_txtZoek->installEventFilter(this);

    m_imgZoek->setObjectName(QStringLiteral("imgZoek"));
    m_imgZoek->setFixedSize(16, 16);
    m_imgZoek->setPixmap(ProgramIcons::search().pixmap(16, 16));

    m_cmdVerder->setObjectName(QStringLiteral("cmdVerder"));
    m_cmdVerder->setToolTip(QStringLiteral("Volgende zoeken"));
    m_cmdVerder->setIcon(ProgramIcons::next());
    m_cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    m_cmdTerug->setToolTip(QStringLiteral("Vorige zoeken"));
    m_cmdTerug->setIcon(ProgramIcons::previous());

    m_tmrZoek->setObjectName(QStringLiteral("tmrZoek"));
    m_tmrZoek->setInterval(DelayMs);
    m_tmrZoek->setSingleShot(true);

    connect(m_tmrZoek, &QTimer::timeout, this, [this] { search(false); });
    connect(m_cmdVerder, &QToolButton::clicked, this, [this] { search(false); });
    connect(m_cmdTerug, &QToolButton::clicked, this, [this] { search(true); });
    // Without a grid, no sort is connected.
    if (grid) connect(grid, &FlexGrid::MouseUp, this, [this] { headerMouseUp(); });
}

ListSearch::~ListSearch() = default;

clsFlexgrid& ListSearch::Services()
{
    // Made lazily, so the sort and search state lasts from the first search or sort until the
    // ListSearch goes.
    if (!m_services) m_services = std::make_unique<clsFlexgrid>();
    return *m_services;
}

bool ListSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Every key released in the box starts the delay over.
    if (watched == m_txtZoek && event->type() == QEvent::KeyRelease) m_tmrZoek->start();
    // The event is passed on unchanged, so the box still receives every key.
    return QObject::eventFilter(watched, event);
}

void ListSearch::search(bool backwards)
{
    catchAndShow([&] {
        FlexGrid* grid = m_grid.data();
        requireObject(grid, "ListSearch");
        Services().ZoekInGrid(m_txtZoek->text(), *grid, *m_txtZoek, backwards);
    });
}

void ListSearch::headerMouseUp()
{
    catchAndShow([&] {
        FlexGrid* grid = m_grid.data();
        requireObject(grid, "ListSearch");
        // A release right of the last column has no column to sort on.
        if (grid->MouseRow() == 0 && grid->MouseCol() >= 0)
            Services().SorteerKolom(static_cast<qint16>(grid->MouseCol()), *grid);
    });
}
