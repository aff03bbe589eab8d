#pragma once

#include "platform/EntryGuard.h"
#include "ui/ChildWindow.h"
#include "ui/FilledFields.h"

#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The base of every editor window (article, customer, invoice): the picture
// and the bold title with a rule under them, "OK" (the default button: Enter)
// and "Annuleren" (the cancel button: Esc) at the bottom right, the font the
// editors are measured for, and controls placed in twips. The derived window
// places its fields once; its resize rule moves them.
class EditorWindow : public ChildWindow {
    Q_OBJECT
public:
    EditorWindow(const QString& logoName, const QString& title, QWidget* parent = nullptr);
    ~EditorWindow() override;

    QLabel* imgLogo;
    QLabel* lblTitel;
    // The rule under the title: a grey line and a white one under it.
    QFrame* ln1;
    QFrame* ln2;
    QPushButton* cmdOK;
    QPushButton* cmdAnnuleren;

    // Sizes in twips.
    static constexpr int BoxHeight = 315, Margin = 400;

    // The controller has filled the fields: what they hold now is nothing to lose.
    void keepFieldsAsFilled() { m_filledFields.keep(*this); }
    // Something was changed in the fields since they were filled.
    bool holdsUnsavedWork() const override { return m_filledFields.changed(); }

protected:
    QLabel* makeLabel(const QString& name, const QString& caption, int leftTwips, int topTwips);
    // A text box of one line; maxLength limits typing only (0: no limit).
    QLineEdit* makeBox(const QString& name, int leftTwips, int topTwips, int widthTwips, int maxLength);

    // The title, its rule and the two buttons for the current size: the
    // buttons buttonsGap twips above the bottom of the inner area.
    void layoutFrame(int buttonsGap);

private:
    FilledFields m_filledFields;
};

// Starts an editor as an entry point: start makes the window, makes the
// editor the window's child (the editor lives as long as its window), fills
// and shows it. When start fails, its error is shown and nothing of the
// editor stays: the window (and the editor with it), or the editor alone.
template <class Start> void startEditor(QObject& editor, Start start)
{
    if (catchAndShow(start)) return;
    if (auto* window = qobject_cast<EditorWindow*>(editor.parent()))
        window->deleteLater();
    else
        editor.deleteLater();
}
