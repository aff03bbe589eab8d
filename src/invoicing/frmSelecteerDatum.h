#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;

// "Selecteer datum": the modal month calendar of the invoice editor's date
// button. It opens on today (or on the date given with SetDatum) with the
// focus on the calendar. Its two buttons act as soon as they get the focus,
// so Tab from the calendar reaches "Annuleren" first and cancels. "OK", and
// Enter on the calendar's days, keep the calendar's day as the chosen date;
// "Annuleren", Esc and the close box choose nothing. The chosen date is a date, never a text: no regional
// reading can swap its day and month.
class frmSelecteerDatum : public QDialog {
    Q_OBJECT
public:
    explicit frmSelecteerDatum(QWidget* parent = nullptr);
    ~frmSelecteerDatum() override;

    // Sets the calendar's year, month and day to those of the date; an
    // invalid date leaves the calendar as it is.
    void SetDatum(const QDate& datDatum);
    // The day chosen with "OK"; a null date until then.
    QDate chosenDate() const { return mGeselecteerdeDatum; }

    // Shows the dialog modally on the date (today when it is not valid) and
    // returns the chosen day, or a null date when nothing was chosen.
    static QDate ask(const QDate& date, QWidget* parent = nullptr);

    QCalendarWidget* calCalender;
    QPushButton* cmdAnnuleren;
    QPushButton* cmdOK;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();
    void cmdAnnuleren_Click();

    QDate mGeselecteerdeDatum;
    bool mKlaar = false;
};
