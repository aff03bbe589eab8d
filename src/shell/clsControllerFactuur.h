#pragma once

#include "shell/AreaControllerSlot.h"

#include <QObject>

class clsControllerArtikel;
class clsControllerFacturen;
class clsControllerKlant;
class clsContrInstellingen;

// The controller behind the main window's menu: opens the four areas
// (articles, customers, invoices, settings) by starting their controllers,
// keeps at most one controller per area, forgets an area's controller when it
// reports its end (the next start builds a fresh one), opens the help
// introduction and ends the program. Catches no error: what an area start
// raises reaches the menu dispatch.
class clsControllerFactuur : public QObject {
    Q_OBJECT
public:
    explicit clsControllerFactuur(QObject* parent = nullptr);
    ~clsControllerFactuur() override;

    // The area controllers held now (nullptr when the area is closed).
    clsControllerArtikel* articleController() const;
    clsControllerKlant* customerController() const;
    clsControllerFacturen* FacturenController() const;
    clsContrInstellingen* settingsController() const;

public slots:
    // The article list, not in pick mode.
    virtual void StartArtikelen();
    virtual void StartFacturen();
    virtual void StartInstellingen();
    // The customer list, not in pick mode.
    virtual void StartKlanten();
    // Closes the main window.
    virtual void Afsluiten();
    // The help topic "Introductie.htm".
    virtual void StartHelp();

    // Lets go of every area controller (their windows are closed already,
    // as before a restore): the next start of an area builds a fresh one.
    void forgetAreaControllers();

    // The closing events of the area controllers this controller made. Each
    // forgets its area's controller; the arguments are not looked at.
    void mobjArtikelEvent_SluitArtikel(bool blnGeannuleerd, double dblKorting, double dblAantal);
    void mobjKlantEvent_SluitKlant(bool blnGeannuleerd);
    void mobjFactuurEvent_SluitFactuur(bool blnGeannuleerd);
    void mobjInstellingenEvent_SluitInstellingen();

private:
    // One slot per area; a Start operation obtains the area's controller from
    // its slot (with its closing signal and handler) and starts it.
    AreaControllerSlot<clsControllerArtikel> mobjArtikelEvent;
    AreaControllerSlot<clsControllerKlant> mobjKlantEvent;
    AreaControllerSlot<clsControllerFacturen> mobjFactuurEvent;
    AreaControllerSlot<clsContrInstellingen> mobjInstellingenEvent;
};
