#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// The font-sample texts that the settings window writes before it opens the
// sample: the font name and the size as typed.
extern QString gTekstLettertype;
extern QString gTekstLettergrootte;

// "Tekstvoorbeeld": a modal window of its own that shows twenty sample lines
// in the font gTekstLettertype at 10 or 12 points. The size is read from
// gTekstLettergrootte when that is a number ("," or "." as the decimal
// separator, made whole with halves to even) and otherwise kept from the
// previous opening; 12 at the first. A mouse click on a size box makes it the
// only ticked box and shows the sample in its size; the space bar only
// toggles the tick mark.
class frmTekst : public QDialog {
    Q_OBJECT
public:
    explicit frmTekst(QWidget* parent = nullptr);
    ~frmTekst() override;

    // Opens the sample modally (a fresh window; the size lives on in giFontSize).
    static void Toon();

    // The size of the sample for the text of the size box, given the size of
    // the previous opening (0 before the first).
    static qint16 sizeFor(const QString& text, qint16 previous);

    // The point size of the sample, kept from one opening to the next.
    static qint16 giFontSize;

    QLabel* Label1;
    QCheckBox* Check1[2];
    QLabel* Label2;
    QLabel* Label3;
    QListWidget* lstTekst;
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ToonVoorbeeld();
    void ZetGrootte(qint16 size);
    void KiesGrootte(int index);

    int mListHeight = 0;
};
