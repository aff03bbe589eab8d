#pragma once

// The regional settings of the run, set once at start-up.
namespace RegionalSettings {

// The default locale (QLocale()) becomes the system's locale, or Dutch
// (nl_NL) when the system has none (C/POSIX); then Qt's own texts follow
// its language (installQtTranslation).
void apply();

// Qt's own texts (question-box buttons, print and file dialogs) in the
// language of QLocale(): Qt's translation for it, read from Qt's
// translations folder, replaces the one installed before. False when Qt has
// no translation for that language; its texts then stay English.
bool installQtTranslation();

} // namespace RegionalSettings
