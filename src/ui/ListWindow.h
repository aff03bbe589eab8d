#pragma once

#include "ui/ChildWindow.h"
#include "ui/MouseWheelWindow.h"

#include <QList>
#include <QString>

class FlexGrid;
class ListSearch;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

// The common part of the list windows (articles, customers, invoices): the
// title with its picture and rules, the grid (one fixed header row; every data
// row carries its entity key as row data), the shared search controls
// (ListSearch), a row of buttons from the left ("&Nieuw", "&Bewerk",
// "&Verwijder" and any the window adds), "OK" (the default button) on the
// right, the mouse wheel, and the layout rule the lists follow. The shape
// says what differs: the button width, and whether there is a print button
// under the grid and an "Annuleren" button beside OK (never a cancel button:
// Esc does nothing in a list).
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

    struct Shape {
        QString logoName;  // the picture beside the title
        QString gridName;
        Texts texts;
        int buttonWidth = ButtonWidth;
        bool printButton = true;  // cmdAfdrukken
        bool cancelButton = true; // cmdAnnuleren
    };

    explicit ListWindow(Shape shape, QWidget* parent = nullptr);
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
    // The row data of the current row; 0 when the header row is current.
    qint32 currentKey() const;
    // After the controller has filled the grid: the row whose row data is
    // the key becomes current again (the grid keeps its place), else the
    // first data row, scrolled into view; with only the header row nothing
    // is selected. So the row that looks current is the one that OK, Enter
    // and "&Bewerk" act on, from the moment the list opens.
    void selectAfterFill(qint32 key);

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
    QToolButton* cmdAfdrukken; // nullptr without a print button
    QPushButton* cmdNieuw;
    QPushButton* cmdBewerk;
    QPushButton* cmdVerwijder;
    QPushButton* cmdOK;
    QPushButton* cmdAnnuleren; // nullptr without a cancel button

    // Sizes of the controls, in twips.
    static constexpr int PictureButton = 375;
    static constexpr int GridTop = 1080, Margin = 400;

protected:
    // The operations behind the buttons; the selection is checked already.
    virtual void newItem() = 0;
    virtual void editSelected() = 0;
    virtual void removeItems(const QList<qint32>& keys) = 0;
    virtual void printList() {}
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
    // A button of the row from the left, after the ones made before.
    QPushButton* addRowButton(const QString& name, const QString& caption);
    // False, after an information box with the text and title, when nothing
    // is selected.
    bool checkSelection(const QString& text, const QString& title) const;
    QToolButton* makePictureButton(const QString& name, const QString& toolTip);
    QLabel* makeLabel(const QString& name, const QString& caption);

private:
    void cmdBewerk_Click();
    void cmdVerwijder_Click();
    void grid_DblClick();

    FlexGrid* m_grid;
    ListSearch* m_search;
    Texts m_texts;
    int m_buttonWidth;
    QList<QPushButton*> m_rowButtons;
    bool m_voorSelecteren = false;
};
