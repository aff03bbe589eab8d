#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class FlexGrid;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class QWidget;
class clsFlexgrid;

// The search contract the article, customer and invoice lists share: the
// search box txtZoek with its picture imgZoek, the buttons cmdVerder and
// cmdTerug, the 350 ms delay timer tmrZoek that every key released in the box
// starts over, and the sort on a mouse-up on the grid's header row. All of
// them use the window's one clsFlexgrid, made on first use. The controls are
// children of the window; the window places them.
class ListSearch : public QObject {
    Q_OBJECT
public:
    ListSearch(QWidget* window, FlexGrid* grid);
    ~ListSearch() override;

    QLineEdit* txtZoek() const { return m_txtZoek; }
    QLabel* imgZoek() const { return m_imgZoek; }
    QToolButton* cmdVerder() const { return m_cmdVerder; }
    QToolButton* cmdTerug() const { return m_cmdTerug; }
    QTimer* tmrZoek() const { return m_tmrZoek; }
    // The window's grid services (sort and search state).
    clsFlexgrid& Services();

    static constexpr int DelayMs = 350;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search(bool backwards);
    void headerMouseUp();

    QPointer<FlexGrid> m_grid;
    QLineEdit* m_txtZoek;
    QLabel* m_imgZoek;
    QToolButton* m_cmdVerder;
    QToolButton* m_cmdTerug;
    QTimer* m_tmrZoek;
    std::unique_ptr<clsFlexgrid> m_services;
};
