#pragma once

#include "data/clsObjBTW.h"
#include "data/clsObjInstellingen.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class frmInstellingen;

// The settings accessor: loads the current settings (the first Instellingen
// row) and the current VAT rate pair (the visible BTW row). It hands out its
// own objects, not copies. The same class is the settings window's controller:
// it opens frmInstellingen, fills it, runs the margins dialog and the logo
// choice, and saves (a changed VAT rate makes a new visible pair and hides the
// old one, so stored invoices keep their rates) or cancels. Everything the
// user changes stays in the window and in this object until OK; the end of the
// window is reported with SluitInstellingen.
class clsContrInstellingen : public QObject {
    Q_OBJECT
public:
    // The window's values as the save reads them (texts as typed).
    struct Invoer {
        QString Bedrijfsnaam, Adres, Postcode, Plaats, Land, Telefoonnummer, Faxnummer;
        QString Banknaam, Banknummer, BTWNummer, KVKNummer, Opmerking, Logo, Email, WebSite;
        int Sjabloon = -1; // the selected layout, -1 when none is selected
        QString BetaalTermijn;
        QString BTWTarief1, BTWTarief2;
        QString FontSize;
        QString FontName; // the selected entry of the font list
        bool NoSound = false;
    };

    explicit clsContrInstellingen(QObject* parent = nullptr);
    ~clsContrInstellingen() override;

    // The settings loaded by the last Ophalen; empty before the first.
    std::shared_ptr<clsObjInstellingen> Instellingen() const { return mobjInstellingen; }
    // The VAT rate pair loaded by the last Ophalen; empty before the first.
    std::shared_ptr<clsObjBTW> BTW() const { return mobjBTW; }

    // The same, raising error 91 where the object is missing (Ophalen failed).
    clsObjInstellingen& requiredSettings() const;
    clsObjBTW& requiredBTW() const;

    // Loads both rows afresh. Shows any error (titled with the product title)
    // and returns normally; the members then keep what they held.
    void Ophalen();

    // Opens the window (made and filled once per controller) or brings it to
    // the front with the user's edits. Shows its errors.
    void StartInstellingen();
    // Reloads the settings and fills the window. Shows its errors.
    void RefreshScherm();
    // The margins dialog on the settings object; a dialog closed otherwise
    // than with OK changes nothing. Nothing is written here.
    void ToonMarges();
    // The logo file dialog, then InstellenLogo; cancelling does nothing.
    void OphalenLogo();
    // Puts a logo path into the window and shows the picture, or "Afbeelding
    // niet gevonden" when the file is missing or no picture.
    void InstellenLogo(const QString& sLogo);
    // Checks the window, stores it (Bewaar) and closes it with
    // SluitInstellingen. On any error nothing is written, the message titled
    // "Movrelta" is shown and the window stays open.
    void Opslaan();
    // Closes without storing anything.
    void Annuleren();
    // Whether the margins dialog changed the margins since the window was
    // filled (they are stored with the rest on OK).
    bool marginsChanged() const;

    // Checks every number of the values first, then in one transaction writes
    // the settings row and, when a rate differs from the current pair, hides
    // that pair and inserts a new visible one; the no-sound switch follows
    // once committed. On any error nothing is written and the objects are
    // kept as they were.
    void Bewaar(const Invoer& invoer);

    // The window of this controller (nullptr before StartInstellingen and
    // once it has closed).
    frmInstellingen* Scherm() const;

signals:
    // The window closed after a save or a cancel.
    void SluitInstellingen();

private:
    void VulScherm();
    frmInstellingen& settingsWindow(const char* source) const;
    Invoer readScreen() const;
    void closeScreen();

    // The margins held now: top, left, invoice top, invoice bottom.
    std::array<qint16, 4> margins() const;

    QPointer<frmInstellingen> mfrmInstellingen;
    // The margins the window was filled with.
    std::array<qint16, 4> mMargesBijVullen {};

    std::shared_ptr<clsObjInstellingen> mobjInstellingen;
    std::shared_ptr<clsObjBTW> mobjBTW;
};
