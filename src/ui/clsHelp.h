#pragma once

#include <QString>

// Opens a topic of the help file "Movrelta.chm" (program folder) in the
// external help viewer.
class clsHelp {
public:
    // "Helpbestand niet gevonden" when the file is missing. While a viewer
    // process runs, nothing happens: the topic is not shown and the viewer
    // is not brought forward. Always false.
    bool ToonHelpPagina(const QString& strPagina);

private:
    // True when a running process has the program file name.
    bool ProcesActief(const QString& strProgramma) const;
};
