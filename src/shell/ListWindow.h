#pragma once

#include "shell/ChildWindow.h"
#include "shell/MouseWheelWindow.h"

#include <QList>
#include <QString>

class FlexGrid;
class ListSearch;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

// The common part of the catalogue list windows (articles, customers): the
// title with its picture and rules, the grid (one fixed header row; every data
// row carries its entity key as row data), the print button, the shared
// search controls (ListSearch), the buttons "&Nieuw", "&Bewerk", "&Verwijder",
// "OK" (the default button) and "Annuleren" (no cancel button: Esc does
// nothing), the mouse wheel, and the layout rule both lists follow.
//
// Two modes, fixed when the controller starts the window: management
// (VoorSelecteren false) and pick mode (true). The handlers check the
// selection and then call the derived window's operations, which call the
// controller.
class ListWindow : public ChildWindow, public MouseWheelWindow {
    Q_OBJECT
public:
    // The window's texts for a missing selection.
    struct Texts {
        QString noSelection;       // double-click in pick mode
        QString noSelectionTitle;  // its title ("Artikel", "Klant")
        QString noEditSelection;   // "&Bewerk"
        QString editTitle;
        QString noDeleteSelection; // "&Verwijder"
        QString deleteTitle;
    };

    ListWindow(const QString& logoName, const QString& gridName, Texts texts, QWidget* parent = nullptr);
    ~ListWindow() override;

    FlexGrid* grid() const { return m_grid; }
    ListSearch* search() const { return m_search; }

    bool VoorSelecteren() const { return m_voorSelecteren; }
    void setVoorSelecteren(bool value) { m_voorSelecteren = value; }

    // Nothing is selected when the current row is the header row or the grid
    // holds only the header row.
    bool hasSelection() const;
    // The row data of the selected block, from the smaller to the larger of
    // the current row and the selection end, top-down.
    QList<qint32> selectedKeys() const;

    // The list print: the printer dialog (owned by this window); unless it
    // is cancelled, the grid on the chosen printer with margins of 5 mm, the
    // title and today's date ("dd-mm-yy") above it, every column.
    void printGrid(const QString& title);

    // The wheel over the window: the grid under the pointer scrolls one page,
    // an enabled text box under it gets the focus.
    void MouseWheel(qint32 MouseKeys, qint32 Rotation, qint32 Xpos, qint32 Ypos) override;

    QLabel* imgLogo;
    QLabel* lblTitel;
    QFrame* ln1;
    QFrame* ln2;
    QFrame* ln3;
    QFrame* ln4;
    QToolButton* cmdAfdrukken;
    QPushButton* cmdNieuw;
    QPushButton* cmdBewerk;
    QPushButton* cmdVerwijder;
    QPushButton* cmdOK;
    QPushButton* cmdAnnuleren;

    // Pixel sizes of the controls, in twips.
    static constexpr int ButtonWidth = 1215, ButtonHeight = 375, PictureButton = 375;
    static constexpr int GridTop = 1080, Margin = 400;

protected:
    // The operations behind the buttons; the selection is checked already.
    virtual void newItem() = 0;
    virtual void editSelected() = 0;
    virtual void removeItems(const QList<qint32>& keys) = 0;
    virtual void printList() = 0;
    // "OK" (and a double-click with a selection in pick mode).
    virtual void confirm() = 0;
    // "Annuleren" and the close box.
    virtual void cancel() = 0;

    // The grid's column widths for its width in twips.
    virtual void setColumnWidths(int gridWidthTwips) = 0;
    // The window's own controls of the row under the grid (top in twips).
    virtual void layoutRowUnderGrid(int topTwips) { Q_UNUSED(topTwips); }

    void closedByUser() override { cancel(); }
    void layoutControls() override;
    void placed() override;

    QPushButton* makeButton(const QString& name, const QString& caption);
    QToolButton* makePictureButton(const QString& name, const QString& toolTip);
    QLabel* makeLabel(const QString& name, const QString& caption);
    // Positions and sizes in twips.
    static void place(QWidget* control, int leftTwips, int topTwips);
    static void setSizeTwips(QWidget* control, int widthTwips, int heightTwips);
    static int leftTwips(const QWidget* control) { return twips(control->x()); }
    static int topTwips(const QWidget* control) { return twips(control->y()); }
    static int widthTwips(const QWidget* control) { return twips(control->width()); }

private:
    void cmdBewerk_Click();
    void cmdVerwijder_Click();
    void grid_DblClick();
    QFrame* makeRule(const QString& name, bool dark);
    static void placeRule(QFrame* rule, int y, int outerWidthTwips);

    FlexGrid* m_grid;
    ListSearch* m_search;
    Texts m_texts;
    bool m_voorSelecteren = false;
};
