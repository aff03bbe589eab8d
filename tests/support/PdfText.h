#pragma once

#include <QString>
#include <QStringList>

// The text of a PDF file as pdftotext reads it (with -layout), one entry
// per page.
QStringList pdfPages(const QString& fileName);
